// The car list file's text: key texts, names, line ends, and what becomes of odd lines.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "format/car_list_parser.h"
#include "support/car_tables.h"
#include "support/printers.h"

namespace kolbenhub {
namespace {

using namespace std::string_view_literals;

// One file text and the entries it must give, in line order. An entry whose key is nullopt had a
// key text that is not hexadecimal; it still takes a place in the table. That differs from an
// empty key, which has a value of no bytes. The view refers to a string literal, so it stays valid
// for the whole run.
struct ParseCase {
    std::string name;
    std::string_view file;
    std::vector<CarTableEntry> entries;
};

class ParseCarListTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCarListTest, GivesTheEntriesInLineOrder) {
    EXPECT_EQ(test::EntriesOf(ParseCarList(GetParam().file)), GetParam().entries);
}

// Feeds all pieces to a single parser, which has to carry an unfinished key or name from one piece
// to the next. Finish is called on a moved parser, so it comes last and the parser is not used
// afterwards.
std::vector<CarTableEntry> ParsedInPieces(const std::vector<std::string_view>& pieces) {
    CarListParser parser;
    for (const std::string_view piece : pieces) {
        parser.Feed(piece);
    }
    return test::EntriesOf(std::move(parser).Finish());
}

// The file is read in pieces, which may end inside a separator, a line end or a name.
TEST_P(ParseCarListTest, GivesTheSameEntriesWhereverThePiecesEnd) {
    const std::string_view file = GetParam().file;
    // Starts at 0 and includes the full size, so an empty first and an empty last piece are tried
    // too. In "01 = A\r\n" a cut after 3 bytes splits the separator, and one after 7 bytes parts
    // the carriage return from the line feed.
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        EXPECT_EQ(ParsedInPieces({file.substr(0, cut), file.substr(cut)}), GetParam().entries)
            << "cut after " << cut << " bytes";
    }
    // The separator is three characters long, so pieces of one byte spread it over three pieces,
    // which a single cut cannot do.
    for (std::size_t size = 1; size <= 3; ++size) {
        std::vector<std::string_view> pieces;
        for (std::size_t at = 0; at < file.size(); at += size) {
            // substr shortens the last piece by itself where the file's length is no multiple of
            // the size. An empty file gives no piece at all, so the parser is finished without
            // having been fed.
            pieces.push_back(file.substr(at, size));
        }
        EXPECT_EQ(ParsedInPieces(pieces), GetParam().entries) << "pieces of " << size << " bytes";
    }
}

// A key that is present but has no bytes, as opposed to std::nullopt for a key text that cannot be
// read.
const Bytes kNone{};

// A key text runs from the end of the previous entry to the next " = ", line ends included.
// "Kommentar\r\n0102" is therefore one key text and not hexadecimal, which costs Alpha its key,
// and even "12\r\n34" fails. A name runs to the next CR LF, so it may contain a further separator
// or a lone line feed; without that line end the entry keeps its key and gets an empty name. The
// literal "K\xE4" is closed before "fer" because the escape would otherwise take in the
// hexadecimal letters f and e.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCarListTest,
    ::testing::Values(
        ParseCase{"TwoLines",
                  "0A1B = Alpha\r\nff = Beta\r\n",
                  {{"Alpha", Bytes{0x0A, 0x1B}}, {"Beta", Bytes{0xFF}}}},
        ParseCase{"LastLineWithoutLineEndKeepsItsKeyAndNoName",
                  "11 = Alpha\r\n22 = Beta",
                  {{"Alpha", Bytes{0x11}}, {"", Bytes{0x22}}}},
        ParseCase{"OddKeyTextGainsLeadingZero", "ABC = Odd\r\n", {{"Odd", Bytes{0x0A, 0xBC}}}},
        ParseCase{"FiveDigitKey", "1a2B3 = Five\r\n", {{"Five", Bytes{0x01, 0xA2, 0xB3}}}},
        ParseCase{"BothCases",
                  "ff = Klein\r\nFF = Gross\r\n",
                  {{"Klein", Bytes{0xFF}}, {"Gross", Bytes{0xFF}}}},
        ParseCase{"NameHoldingTheSeparator",
                  "01 = Name = Mehr\r\n02 = Weiter\r\n",
                  {{"Name = Mehr", Bytes{0x01}}, {"Weiter", Bytes{0x02}}}},
        ParseCase{"SpacesAroundKeyAndNameTrimmed",
                  "  0102  =   Alfa Romeo  \r\n",
                  {{"Alfa Romeo", Bytes{0x01, 0x02}}}},
        ParseCase{"TabBeforeKeyTextMakesItNoKey", "\t0102 = Tab\r\n", {{"Tab", std::nullopt}}},
        ParseCase{"TabAfterKeyTextMakesItNoKey", "0102\t = Tab\r\n", {{"Tab", std::nullopt}}},
        ParseCase{"TabAroundNameKept", "01 = \tName\t\r\n", {{"\tName\t", Bytes{0x01}}}},
        ParseCase{"EmptyKeyText", " = Leer\r\n", {{"Leer", kNone}}},
        ParseCase{"BlankKeyText", "    = Leer\r\n", {{"Leer", kNone}}},
        ParseCase{"EmptyName", "01 = \r\n02 = B\r\n", {{"", Bytes{0x01}}, {"B", Bytes{0x02}}}},
        ParseCase{"KeyWithZeroBytes", "000100 = Null\r\n", {{"Null", Bytes{0x00, 0x01, 0x00}}}},
        ParseCase{"NonHexKeyKeepsItsPlace",
                  "0G = Falsch\r\n04 = Richtig\r\n",
                  {{"Falsch", std::nullopt}, {"Richtig", Bytes{0x04}}}},
        ParseCase{"SpaceInsideKeyText", "12 34 = Luecke\r\n", {{"Luecke", std::nullopt}}},
        ParseCase{"LineWithoutSeparatorJoinsTheNextKeyText",
                  "Kommentar\r\n0102 = Alpha\r\n03 = Beta\r\n",
                  {{"Alpha", std::nullopt}, {"Beta", Bytes{0x03}}}},
        ParseCase{"HexLineWithoutSeparatorStillSpoilsTheNextKey",
                  "12\r\n34 = Alpha\r\n",
                  {{"Alpha", std::nullopt}}},
        ParseCase{"EmptyLineSpoilsTheNextKey",
                  "01 = A\r\n\r\n02 = B\r\n",
                  {{"A", Bytes{0x01}}, {"B", std::nullopt}}},
        ParseCase{"NoSeparatorNoEntry", "nur Text\r\n", {}}, ParseCase{"EmptyFile", "", {}},
        ParseCase{"SeparatorNeedsBothSpaces", "01=A\r\n02 =B\r\n03= C\r\n", {}},
        ParseCase{
            "TextAfterTheLastEntryIgnored", "01 = A\r\nRest ohne Trenner", {{"A", Bytes{0x01}}}},
        ParseCase{"LoneLineFeedIsNoLineEnd", "01 = A\n02 = B\r\n", {{"A\n02 = B", Bytes{0x01}}}},
        ParseCase{"WindowsCodePageNames",
                  "01 = K\xE4"
                  "fer \x80\r\n02 = \x8A\x9F\r\n",
                  {{"K\u00E4fer \u20AC", Bytes{0x01}}, {"\u0160\u0178", Bytes{0x02}}}},
        ParseCase{"CodePageGapsKeepTheirByteValue",
                  "01 = \x81\x8D\x8F\x90\x9D\r\n",
                  {{"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", Bytes{0x01}}}},
        ParseCase{"ZeroByteInName", "01 = A\0B\r\n"sv, {{std::string("A\0B", 3), Bytes{0x01}}}}),
    [](const auto& info) { return info.param.name; });

// All lines share the key 01, so equal keys are not merged and each line takes a place. The
// 32,768th line is the first one too many.
TEST(ParseCarListCap, KeepsAtMost32767Entries) {
    std::string file;
    for (int line = 1; line <= 32'768; ++line) {
        file += "01 = Wagen " + std::to_string(line) + "\r\n";
    }
    const CarTable cars = ParseCarList(file);
    // Stops the test on a wrong size, since back() on an empty list would be undefined.
    ASSERT_EQ(cars.size(), 32'767u);
    EXPECT_EQ(test::EntriesOf(cars).back(), (CarTableEntry{"Wagen 32767", Bytes{0x01}}));
}

struct HexCase {
    std::string_view text;
    // nullopt where the text is not hexadecimal; an empty text is valid and gives no bytes.
    std::optional<Bytes> bytes;
};

class HexToBytesTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexToBytesTest, ReadsPairsFromTheStart) {
    // The buffer holds the bytes of an earlier key, as it does while a list is read.
    Bytes buffer{0xEE, 0xEE, 0xEE};
    // For "0" the result must be the single byte 00, with none of the three old EE bytes behind
    // it. The longest text gives eleven bytes, more than the buffer holds at the start.
    const auto bytes = HexToBytes(GetParam().text, buffer);
    // Copied into Bytes so that both sides have the same type; without a result there is nothing
    // to copy, and nullopt is compared.
    EXPECT_EQ(bytes ? std::optional(Bytes(bytes->begin(), bytes->end())) : std::nullopt,
              GetParam().bytes);
}

// An odd number of digits is read as if a zero stood in front: "1a2B3" becomes 01 A2 B3, not 1A 2B
// 03. The sign, the "0x" and the leading tab are forms that strtol would accept in base 16, so
// these cases fail if the digits are ever handed to such a function.
INSTANTIATE_TEST_SUITE_P(
    Texts, HexToBytesTest,
    ::testing::Values(HexCase{"", Bytes{}}, HexCase{"0", Bytes{0x00}}, HexCase{"f", Bytes{0x0F}},
                      HexCase{"ABC", Bytes{0x0A, 0xBC}}, HexCase{"1a2B3", Bytes{0x01, 0xA2, 0xB3}},
                      HexCase{"00ff00", Bytes{0x00, 0xFF, 0x00}},
                      HexCase{"0123456789abcdefABCDEF", Bytes{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB,
                                                              0xCD, 0xEF, 0xAB, 0xCD, 0xEF}},
                      HexCase{"0g", std::nullopt}, HexCase{"G", std::nullopt},
                      HexCase{"12 34", std::nullopt}, HexCase{"+1", std::nullopt},
                      HexCase{"0x12", std::nullopt}, HexCase{"\t1", std::nullopt},
                      HexCase{"12\r\n34", std::nullopt}));

struct PairCase {
    std::string_view pair;
    // nullopt as soon as one of the two characters is no hexadecimal digit, whichever place it
    // has.
    std::optional<std::uint8_t> value;
};

class HexPairValueTest : public ::testing::TestWithParam<PairCase> {};

// For "7e" that is 7 * 16 + 14 = 126, and for "a0" 10 * 16 + 0 = 160; upper and lower case count
// the same, even mixed within a pair.
TEST_P(HexPairValueTest, CountsSixteenTimesTheFirstDigit) {
    EXPECT_EQ(HexPairValue(GetParam().pair), GetParam().value);
}

// Each digit range with its neighbours in the character table, which are no digits.
INSTANTIATE_TEST_SUITE_P(
    Pairs, HexPairValueTest,
    ::testing::Values(PairCase{"00", 0}, PairCase{"09", 9}, PairCase{"0a", 10}, PairCase{"0F", 15},
                      PairCase{"10", 16}, PairCase{"a0", 160}, PairCase{"A0", 160},
                      PairCase{"fF", 255}, PairCase{"Ff", 255}, PairCase{"7e", 126},
                      PairCase{"/0", std::nullopt}, PairCase{"0:", std::nullopt},
                      PairCase{"@0", std::nullopt}, PairCase{"0G", std::nullopt},
                      PairCase{"`0", std::nullopt}, PairCase{"0g", std::nullopt},
                      PairCase{" 1", std::nullopt}));

}  // namespace
}  // namespace kolbenhub
