// The names of the lists the program ships, written from UTF-8 into the players' code page
// (Windows-1252): every letter it has gets its byte, wherever in the name it stands, and text
// that is no valid UTF-8 is refused rather than read as some other letter.

#include "format/code_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace kolbenhub {
namespace {

struct Conversion {
    const char* name;
    std::string utf8;
    std::optional<std::string> cp1252;  // nothing: refused
};

void PrintTo(const Conversion& conversion, std::ostream* out) {
    *out << conversion.name;
}

class Cp1252Conversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(Cp1252Conversion, GivesTheCodePagesBytes) {
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Cp1252Conversion,
    ::testing::Values(Conversion{"Ascii", "Alster 2.0", "Alster 2.0"},
                      Conversion{"LetterFirst", "\xC3\x89toile", "\xC9toile"},
                      Conversion{"LetterInside", "Murci\xC3\xA9lago", "Murci\xE9lago"},
                      Conversion{"TwoByteLetterLast", "Alster Coup\xC3\xA9", "Alster Coup\xE9"},
                      Conversion{"ThreeByteLetterLast", "Preis 20\xE2\x82\xAC", "Preis 20\x80"},
                      Conversion{"NothingButALetter", "\xC3\x9F", "\xDF"},
                      Conversion{"CutShortAtTheEnd", "Coup\xC3", std::nullopt},
                      Conversion{"ThreeByteLetterCutShort", "Preis \xE2\x82", std::nullopt},
                      Conversion{"FollowingByteMissing", "Coup\xC3x", std::nullopt},
                      Conversion{"FollowingByteAlone", "Coup\xA9", std::nullopt},
                      // "i" in two bytes, and in three: a longer form than UTF-8 allows.
                      Conversion{"OverlongTwoBytes", "Alst\xC1\xA9", std::nullopt},
                      Conversion{"OverlongThreeBytes", "Alst\xE0\x81\xA9", std::nullopt},
                      Conversion{"OverlongEuroSign", "\xF0\x82\x82\xAC", std::nullopt},
                      Conversion{"LetterNotInTheCodePage",
                                 "\xC4\x8C"
                                 "esko",
                                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolbenhub
