// The reader cases that must hold both for the pure parsers and for the real files read from
// disk: the file's exact bytes and what the program reads from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace config_test {

using namespace std::string_literals;
using namespace std::string_view_literals;

// Holds views only, so each initialiser must be something that outlives the table, as string
// literals do. A temporary std::string here would leave a dangling view.
struct LastFieldCase {
  // Goes to SCOPED_TRACE, so a failed expectation inside the loop names its case.
  std::string_view label;
  // A view made from a plain literal stops at the first NUL, so a case with a NUL inside needs the
  // sv suffix here and on its value. Literals are split after an escape because the next
  // characters could join it: "\xBF" followed directly by "20" would be read as one longer hex
  // escape.
  std::string_view bytes;
  std::string_view value;
};

// A line end closes the last line without opening another: "1\r\n" gives "1", but "1\r\n\r\n"
// gives "". Commas separate fields too, unless the field opens with a quote: 0,0,0 gives "0",
// while the same text in quotes comes back whole.
inline const LastFieldCase kLastFieldCases[] = {
    {"one value", "1\r\n", "1"},
    {"empty line is a switch that is off", "\r\n", ""},
    {"zero bytes", "", ""},
    {"font default keeps its commas", "\"0,0,0\"\r\n", "0,0,0"},
    {"unquoted triple gives its last part", "0,0,0\r\n", "0"},
    {"off switch after an appended default", "\r\n1\r\n", "1"},
    {"on switch after an appended default", "1\r\n1\r\n", "1"},
    {"last line empty", "1\r\n\r\n", ""},
    {"no line end", "20", "20"},
    {"leading blanks", "   20\r\n", "20"},
    {"unquoted path with a comma", "C:\\Sounds\\a,b.wav\r\n", "b.wav"},
    {"quoted path with a comma", "\"C:\\Sounds\\a,b.wav\"\r\n", "C:\\Sounds\\a,b.wav"},
    {"zero is a value like any other", "0\r\n", "0"},
    // Decisions of our own beyond those above.
    {"trailing blanks are not part of the value", "20 \r\n", "20"},
    {"position as a window writes it", " 13110 \r\n", "13110"},
    {"negative position", "-150 \r\n", "-150"},
    {"lone CR ends a line", "1\r\r", ""},
    {"lone LF ends a line", "2\n3", "3"},
    {"LF line ends only", "1\n2\n3\n", "3"},
    {"CR line ends only", "1\r2\r3\r", "3"},
    {"a byte-order mark is no part of the first line",
     "\xEF\xBB\xBF"
     "20\r\n",
     "20"},
    {"a byte-order mark before a quoted value", "\xEF\xBB\xBF\"0,0,0\"\r\n", "0,0,0"},
    {"a byte-order mark alone", "\xEF\xBB\xBF", ""},
    {"a byte-order mark is dropped only at the start",
     "1,\xEF\xBB\xBF"
     "2\r\n",
     "\xEF\xBB\xBF"
     "2"},
    {"a NUL in the middle is an ordinary byte",
     "2\0"
     "0\r\n"sv,
     "2\0"
     "0"sv},
    {"quoted field spans line ends", "\"a\r\nb\"\r\n", "a\r\nb"},
    {"text after a closing quote is skipped", "\"ab\"cd\r\n", "ab"},
    {"text after a closing quote up to a comma", "\"ab\"cd,ef\r\n", "ef"},
    {"blanks before a quote", "  \"x y\"\r\n", "x y"},
    {"quote without its closing quote runs to the end", "\"abc\r\n", "abc\r\n"},
    {"quote inside an unquoted field is kept", "a\"b\r\n", "a\"b"},
    {"blanks only", "   \r\n", ""},
    {"comma at the end gives an empty field", "1,\r\n", ""},
};

// Entries own their text, unlike the views beside them, so they compare directly with the parser's
// result.
struct ListCase {
  std::string_view label;
  std::string_view bytes;
  // In file order, empty lines included. An entry with a NUL inside needs the s suffix, or it
  // would be cut there.
  std::vector<std::string> entries;
};

// No case expects an empty list: zero bytes and a single line end both give one empty entry. CR LF
// counts as one line end but LF CR as two, so "1\n\r2" gives "1", "" and "2".
inline const ListCase kListCases[] = {
    {"lines with line ends", "1\r\n2\r\n", {"1", "2"}},
    {"last line without line end", "1\r\n2", {"1", "2"}},
    {"empty last line", "1\r\n2\r\n\r\n", {"1", "2", ""}},
    {"zero bytes", "", {""}},
    {"one empty line", "\r\n", {""}},
    {"commas do not split", "10,15\r\n", {"10,15"}},
    {"quotes are kept", "\"10\"\r\n", {"\"10\""}},
    // Decisions of our own beyond those above.
    {"lone CR ends a line", "1\r2", {"1", "2"}},
    {"lone LF ends a line", "1\n2\r\n", {"1", "2"}},
    {"LF line ends only", "1\n2\n3\n", {"1", "2", "3"}},
    {"CR line ends only", "1\r2\r3\r", {"1", "2", "3"}},
    {"CR LF line ends", "1\r\n2\r\n3\r\n", {"1", "2", "3"}},
    {"LF CR is two line ends", "1\n\r2", {"1", "", "2"}},
    {"mixed line ends", "1\r\n2\n3\r4", {"1", "2", "3", "4"}},
    {"empty LF lines", "\n\n", {"", ""}},
    {"a byte-order mark is no part of the first line",
     "\xEF\xBB\xBF"
     "1\r\n2\r\n",
     {"1", "2"}},
    {"a byte-order mark alone", "\xEF\xBB\xBF", {""}},
    {"a byte-order mark is dropped only at the start",
     "1\r\n\xEF\xBB\xBF"
     "2\r\n",
     {"1",
      "\xEF\xBB\xBF"
      "2"}},
    {"a NUL in the middle stays in its line",
     "1\r\n2\0"
     "5\r\n3\r\n"sv,
     {"1",
      "2\0"
      "5"s,
      "3"}},
    {"blanks are kept", " 5 \r\n", {" 5 "}},
};

}  // namespace config_test
