// How the lines of a text end, and the text with its line ends written as a car list's.

#include "format/line_ends.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kolbenhub {
namespace {

struct LineEndCase {
    std::string_view name;
    std::string_view text;
    LineEnds ends;
    std::string_view withCrLf;
};

class LineEndsTest : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEndsTest, AreTold) {
    EXPECT_EQ(LineEndsOf(GetParam().text), GetParam().ends);
}

TEST_P(LineEndsTest, BecomeCrLf) {
    EXPECT_EQ(WithCrLf(GetParam().text), GetParam().withCrLf);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineEndsTest,
    ::testing::Values(
        LineEndCase{"Empty", "", LineEnds::None, ""},
        LineEndCase{"OneLineWithoutEnd", "01 = A", LineEnds::None, "01 = A"},
        LineEndCase{"CrLf", "01 = A\r\n02 = B\r\n", LineEnds::CrLf, "01 = A\r\n02 = B\r\n"},
        LineEndCase{"CrLfLastLineOpen", "01 = A\r\n02 = B", LineEnds::CrLf, "01 = A\r\n02 = B"},
        LineEndCase{"Lf", "01 = A\n02 = B\n", LineEnds::Lf, "01 = A\r\n02 = B\r\n"},
        LineEndCase{"Cr", "01 = A\r02 = B\r", LineEnds::Cr, "01 = A\r\n02 = B\r\n"},
        LineEndCase{"CrLfAndLf", "01 = A\r\n02 = B\n", LineEnds::Mixed, "01 = A\r\n02 = B\r\n"},
        LineEndCase{"LfAndCr", "01 = A\n02 = B\r", LineEnds::Mixed, "01 = A\r\n02 = B\r\n"},
        // LF CR is two line ends, the second an empty line: no CR LF read backwards.
        LineEndCase{"LfCr", "01 = A\n\r", LineEnds::Mixed, "01 = A\r\n\r\n"},
        LineEndCase{"EmptyLinesLf", "\n\n", LineEnds::Lf, "\r\n\r\n"},
        LineEndCase{"CrAtTheVeryEnd", "01 = A\r\n02 = B\r", LineEnds::Mixed,
                    "01 = A\r\n02 = B\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolbenhub
