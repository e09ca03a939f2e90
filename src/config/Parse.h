// How the configuration files' text is read and how numbers in it are converted. Pure functions
// over bytes, with no Windows headers, so that they also build and run natively.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// A UTF-8 byte-order mark, which some editors put at the start of every file they save. It is no
// part of the first line: the readers below drop it there, and only there.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The value of a value file: the last of its fields. Fields end at a comma or a line end (CR LF,
// a lone CR or a lone LF); leading and trailing blanks of an unquoted field are not part of it.
// A field that opens with a double quote runs to the next double quote, commas and line ends
// included, and whatever follows the closing quote up to the next comma or line end is skipped;
// without a closing quote it runs to the end of the bytes. No bytes give the empty string.
std::string ParseLastField(std::string_view bytes);

// Every line of a list file, without its line end. A line ends at CR LF, a lone CR or a lone LF,
// so that a list saved by any editor reads as its lines. There is always at least one entry, so
// no bytes give one empty entry.
std::vector<std::string> ParseListLines(std::string_view bytes);

// The longest colour text that can convert. The longest number that fits, signed, with its
// digit-group commas and a fraction, is some twenty characters; a longer text is no colour
// anyone wrote, so it does not convert, whatever it holds.
inline constexpr size_t kMaxColorText = 64;

// A colour number from its text, at most kMaxColorText characters: blanks around it ignored; "&H"
// or "&O" (either case) followed by hexadecimal or octal digits of at most 32 bits, taken as
// signed; or a decimal number with an optional sign, commas between digits dropped, and an optional
// fraction rounded half to even. Anything else, or a result outside the signed 32-bit range, gives
// nullopt.
std::optional<int32_t> ColorFromText(std::string_view text);

// A window edge in twips from a position file's value: optional blanks, an optional sign,
// decimal digits, optional blanks. Empty text, anything else or a number outside the signed
// 32-bit range gives nullopt, and the window then keeps its design position.
std::optional<int32_t> ParsePosition(std::string_view text);

// The number form a window saves its edge in: a blank for zero or more, else a minus sign, then
// the digits and one blank, without the line end. 13110 gives " 13110 ", -150 gives "-150 ".
std::string PositionText(int32_t edge);

}  // namespace config
