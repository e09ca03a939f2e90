// Tests of the pure field, line and number rules of the configuration files. No Windows calls,
// so this suite also builds and runs natively.
#include "config/Parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ReaderCases.h"

namespace {

using config_test::kLastFieldCases;
using config_test::kListCases;

TEST(ParseLastField, ReadsTheLastFieldOfAValueFile) {
  for (const auto& c : kLastFieldCases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(config::ParseLastField(c.bytes), c.value);
  }
}

TEST(ParseListLines, ReadsEveryLineWhole) {
  for (const auto& c : kListCases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(config::ParseListLines(c.bytes), c.entries);
  }
}

struct NumberCase {
  std::string text;
  std::optional<int32_t> result;
};

TEST(ColorFromText, ConvertsColourTexts) {
  const NumberCase cases[] = {
      {"12632256", 12632256},
      {"0,0,0", 0},
      {"000000", 0},
      {"255,0,255", 2550255},
      {"50,255,5", 502555},
      {"8454143", 8454143},
      {"&HC0C0C0", 12632256},
      {"&O17", 15},
      {"-1", -1},
      {"2.5", 2},
      {"3.5", 4},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"\"0,0,0\"", std::nullopt},
      {"", std::nullopt},
      // Blanks around the number, and a sign.
      {"  12632256  ", 12632256},
      {"+7", 7},
      {"-2147483648", INT32_MIN},
      {"-2147483649", std::nullopt},
      // Hexadecimal and octal are bit patterns of at most 32 bits, taken as signed.
      {"&hc0c0c0", 12632256},
      {"&HFFFFFFFF", -1},
      {"&H80000000", INT32_MIN},
      {"&H000000000FF", 255},
      {"&H100000000", std::nullopt},
      {"&o37777777777", -1},
      {"&O40000000000", std::nullopt},
      {"&O8", std::nullopt},
      {"&HG", std::nullopt},
      {"&H", std::nullopt},
      {"&H 1", std::nullopt},
      {"&X1", std::nullopt},
      {"&", std::nullopt},
      // Fractions round to the nearest whole number, a half to the even neighbour.
      {"0.5", 0},
      {"1.5", 2},
      {"-2.5", -2},
      {"-3.5", -4},
      {"2.50001", 3},
      {"2.4999", 2},
      {"2147483646.5", 2147483646},
      {"2147483647.5", std::nullopt},
      {"-2147483648.5", INT32_MIN},
      {"1,000.5", 1000},
      // Commas only between digits.
      {"1,000", 1000},
      {",1", std::nullopt},
      {"1,", std::nullopt},
      {"1,,0", std::nullopt},
      {"-,1", std::nullopt},
      {"1.5,0", std::nullopt},
      // Everything else does not convert.
      {"2.", std::nullopt},
      {".5", std::nullopt},
      {"-", std::nullopt},
      {"- 1", std::nullopt},
      {"1 2", std::nullopt},
      {"12\"", std::nullopt},
      {"   ", std::nullopt},
      {"Black", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      // Long digit runs must neither overflow nor wrap round into range.
      {std::string(60, '0') + "1", 1},
      {std::string(40, '9'), std::nullopt},
      {"-" + std::string(40, '9'), std::nullopt},
      {"18446744073709551616", std::nullopt},
      {"4294967296", std::nullopt},
      {std::string(40, '9') + ".5", std::nullopt},
      {"&H" + std::string(40, '0') + "1", 1},
      {"&H" + std::string(40, 'F'), std::nullopt},
      // A text longer than any colour anyone writes does not convert, whatever it holds; up to
      // that length, blanks count too.
      {std::string(config::kMaxColorText - 1, '0') + "1", 1},
      {std::string(config::kMaxColorText, '0') + "1", std::nullopt},
      {std::string(config::kMaxColorText - 3, ' ') + "255", 255},
      {std::string(config::kMaxColorText, ' ') + "255", std::nullopt},
      {"12632256" + std::string(200, ' '), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text <" + c.text + ">");
    EXPECT_EQ(config::ColorFromText(c.text), c.result);
  }
}

TEST(ParsePosition, ReadsAWindowEdge) {
  const NumberCase cases[] = {
      {" 13110 ", 13110},
      {"-150 ", -150},
      {"1000", 1000},
      {"+5", 5},
      {"0", 0},
      {"-2147483648", INT32_MIN},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {std::string(40, '9'), std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"12abc", std::nullopt},
      {"1.5", std::nullopt},
      {"1 000", std::nullopt},
      {"\"1000\"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text <" + c.text + ">");
    EXPECT_EQ(config::ParsePosition(c.text), c.result);
  }
}

TEST(PositionText, ReadsBackAsTheSameEdge) {
  for (const int32_t edge : {0, 1, -1, 13110, -150, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(edge);
    EXPECT_EQ(config::ParsePosition(config::PositionText(edge)), edge);
    // The value file reader hands a window the same text without its blanks.
    EXPECT_EQ(config::ParsePosition(config::ParseLastField(config::PositionText(edge) + "\r\n")),
              edge);
  }
  EXPECT_EQ(config::PositionText(INT32_MIN), "-2147483648 ");
}

}  // namespace
