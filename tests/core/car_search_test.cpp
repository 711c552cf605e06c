// The car search over a save game in memory: which records it finds, and the texts the car
// list shows for them.

#include "format/car_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/car_row.h"
#include "format/categories.h"
#include "support/printers.h"
#include "support/save_builder.h"

namespace kolbenhub {
namespace {

using test::KeyBytes;
using test::SaveBuilder;
using Levels = std::array<std::string, kCategoryCount>;

// The fourteen texts of a row as the list shows them.
struct Texts {
    // Indexed by the numeric value of Column, so the cells stand in column order and a loop over
    // the numbers fills the same places that the named access reads.
    std::array<std::string, kColumnCount> cells;

    std::string& operator[](Column column) { return cells[static_cast<std::size_t>(column)]; }
    const std::string& operator[](Column column) const {
        return cells[static_cast<std::size_t>(column)];
    }
    bool operator==(const Texts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The brackets
// keep empty cells visible, which matters for cars held twice.
void PrintTo(const Texts& texts, std::ostream* out) {
    for (const std::string& cell : texts.cells) {
        *out << '[' << cell << ']';
    }
}

using Rows = std::vector<Texts>;

// What the car list shows for the records the search finds.
std::optional<Rows> ListedTexts(const CarTable& table, std::span<const std::uint8_t> save,
                                std::uint8_t filter) {
    // Runs the search and then formats each record through CellText, so the cases check both
    // together. A failed search stays nullopt and is not turned into an empty list.
    const std::optional<std::vector<CarRecord>> records = FindCarRecords(table, save, filter);
    if (!records) {
        return std::nullopt;
    }
    Rows rows;
    // Slots count from 1 over the whole result, not per car, hence the - 1 for the vector index.
    // The name is looked up by the record's car index, which also counts from 1.
    for (std::size_t slot = 1; slot <= records->size(); ++slot) {
        const CarRecord& record = (*records)[slot - 1];
        const CarRow row{std::string(table.at(record.carIndex).name), record};
        Texts& texts = rows.emplace_back();
        for (std::size_t column = 0; column < kColumnCount; ++column) {
            texts.cells[column] = CellText(row, slot, static_cast<Column>(column));
        }
    }
    return rows;
}

// The byte that closes a search pattern: 2 for career cars, 4 for My Cars. Some cases below rely
// on the 2 turning up as a data set or as part of a key.
constexpr std::uint8_t kCareer = layout::kFilterCareerCars;
constexpr std::uint8_t kMine = layout::kFilterMyCars;

const KeyBytes kAlphaKey{0x11};
const KeyBytes kBetaKey{0x22};
const CarTableEntry kAlpha{"Alpha", kAlphaKey};
const CarTableEntry kBeta{"Beta", kBetaKey};

// Name, slot, position, data set, the seven levels (engine first), block start, car index, Junkman.
Texts Row(std::string name, std::string slot, std::string position, std::string dataSet,
          Levels levels, std::string datenStart, std::string carIndex, std::string junkman) {
    Texts row;
    row[Column::Name] = std::move(name);
    row[Column::Slot] = std::move(slot);
    row[Column::Position] = std::move(position);
    row[Column::DataSet] = std::move(dataSet);
    // LevelColumn maps the category number to its column, so the levels must be given in category
    // order.
    for (int category = 0; category < kCategoryCount; ++category) {
        row[LevelColumn(category)] = levels[category];
    }
    row[Column::BlockStart] = std::move(datenStart);
    row[Column::CarIndex] = std::move(carIndex);
    row[Column::Junkman] = std::move(junkman);
    return row;
}

// A car whose data block holds nothing but zero bytes.
Texts ZeroRow(std::string name, std::string slot, std::string position, std::string dataSet,
              std::string datenStart, std::string carIndex) {
    // The levels and the Junkman value read as "0", not as empty text: the block exists and its
    // bytes are zero.
    return Row(std::move(name), std::move(slot), std::move(position), std::move(dataSet),
               {"0", "0", "0", "0", "0", "0", "0"}, std::move(datenStart), std::move(carIndex),
               "0");
}

// A car held twice: the columns of the data block stay empty.
Texts DuplicateRow(std::string name, std::string slot, std::string position, std::string dataSet,
                   std::string carIndex) {
    // The empty braces give seven empty level texts. Slot, position, data set and car index are
    // still shown, since they do not come from the data block.
    return Row(std::move(name), std::move(slot), std::move(position), std::move(dataSet), {}, "",
               std::move(carIndex), "");
}

// The inputs of one search and the rows expected from it. The order of cars matters: it fixes the
// car indexes, counted from 1, and the order of the rows. An empty Rows means that the search
// worked and found nothing, which differs from no value at all.
struct SearchCase {
    std::string name;
    std::vector<CarTableEntry> cars;
    SaveBuilder save;
    std::uint8_t filter;
    std::optional<Rows> rows;  // nothing: the search fails as a whole
};

class FindCarRecordsTest : public ::testing::TestWithParam<SearchCase> {};

// Compares the optionals as wholes, so a failed search does not pass for an empty one, and a wrong
// record or a badly formatted cell both show up as differing texts.
TEST_P(FindCarRecordsTest, ListsTheRecordsFound) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(ListedTexts(CarTable(c.cars), c.save.Bytes(), c.filter), c.rows);
}

// The block start shown is 27486 + 408 * data set: 27486 for 0, 27894 for 1, 28302 for 2 and 62982
// for 87. Data sets 88 and 255 have no block and are listed like a car held twice, without failing
// the search.
std::vector<SearchCase> RowTextCases() {
    // Positions count from 1, and a record's position lies three bytes before its search pattern.
    // The pattern is three zero bytes, the key and the filter byte; the data set stands 15 bytes
    // after the pattern's start. The record at 412 thus has its pattern at 415 and its data set at
    // 430.
    return {
        {"OneRecordFillsEveryColumn",
         {kAlpha},
         SaveBuilder()
             .Record(412, kAlphaKey, kCareer, 1)
             .Levels(1, {3, 2, 1, 0, 4, 5, 6})
             .Junkman(1, 64),
         kCareer,
         Rows{Row("Alpha", "001", "00412", "1", {"3", "2", "1", "0", "4", "5", "6"}, "27894", "1",
                  "64")}},
        {"DataSetZero",
         {kAlpha},
         SaveBuilder()
             .Record(412, kAlphaKey, kCareer, 0)
             .Levels(0, {1, 2, 3, 4, 5, 6, 7})
             .Junkman(0, 9),
         kCareer,
         Rows{Row("Alpha", "001", "00412", "0", {"1", "2", "3", "4", "5", "6", "7"}, "27486", "1",
                  "9")}},
        {"DataSet87IsTheLastBlock",
         {kAlpha},
         SaveBuilder()
             .Record(412, kAlphaKey, kCareer, 87)
             .Levels(87, {255, 1, 2, 3, 4, 5, 6})
             .Junkman(87, 127),
         kCareer,
         Rows{Row("Alpha", "001", "00412", "87", {"255", "1", "2", "3", "4", "5", "6"}, "62982",
                  "1", "127")}},
        {"DataSet88HasNoBlock",
         {kAlpha},
         SaveBuilder().Record(412, kAlphaKey, kCareer, 88),
         kCareer,
         Rows{DuplicateRow("Alpha", "001", "00412", "88", "1")}},
        {"DataSet255HasNoBlock",
         {kAlpha},
         SaveBuilder().Record(412, kAlphaKey, kCareer, 255),
         kCareer,
         Rows{DuplicateRow("Alpha", "001", "00412", "255", "1")}},
        {"PositionWithFiveDigits",
         {kAlpha},
         SaveBuilder().Record(63000, kAlphaKey, kCareer, 2),
         kCareer,
         Rows{ZeroRow("Alpha", "001", "63000", "2", "28302", "1")}},
        {"PatternAtPosition4IsARecordAtPosition1",
         {kAlpha},
         SaveBuilder().Record(1, kAlphaKey, kCareer, 5),
         kCareer,
         Rows{ZeroRow("Alpha", "001", "00001", "5", "29526", "1")}},
    };
}

// Rows are grouped by car in table order and rise by position within a car, whatever order the
// records were written in. Slots run on across cars, so Beta gets 003 after Alpha's two rows.
std::vector<SearchCase> OrderCases() {
    // After a hit, the search for that car resumes 15 bytes past the pattern's start, on the data
    // set byte. With a pattern at 1003 it resumes at 1018: a pattern at 1017 (record 1014) is
    // missed, one at 1018 (record 1015) is found. The first record needs data set 0 there, because
    // that byte is also one of the zeros opening the second pattern. A pattern at 1 to 3 would
    // give a position of -2 to 0; it ends the search for that car only, so Alpha's record at 1000
    // is not listed but Beta's is.
    return {
        {"CarsInTableOrderEachInRecordOrder",
         {kAlpha, kBeta},
         SaveBuilder()
             .Record(5000, kBetaKey, kCareer, 3)
             .Record(3000, kAlphaKey, kCareer, 2)
             .Record(1000, kAlphaKey, kCareer, 1),
         kCareer,
         Rows{ZeroRow("Alpha", "001", "01000", "1", "27894", "1"),
              ZeroRow("Alpha", "002", "03000", "2", "28302", "1"),
              ZeroRow("Beta", "003", "05000", "3", "28710", "2")}},
        {"SecondRecord14BytesLaterIsMissed",
         {kAlpha},
         SaveBuilder().Record(1000, kAlphaKey, kCareer, 0).Record(1014, kAlphaKey, kCareer, 7),
         kCareer,
         Rows{ZeroRow("Alpha", "001", "01000", "0", "27486", "1")}},
        {"SecondRecord15BytesLaterIsFound",
         {kAlpha},
         SaveBuilder().Record(1000, kAlphaKey, kCareer, 0).Record(1015, kAlphaKey, kCareer, 7),
         kCareer,
         Rows{ZeroRow("Alpha", "001", "01000", "0", "27486", "1"),
              ZeroRow("Alpha", "002", "01015", "7", "30342", "1")}},
        {"PatternAtPosition1StopsThatCar",
         {kAlpha, kBeta},
         SaveBuilder()
             .Pattern(1, kAlphaKey, kCareer)
             .Record(1000, kAlphaKey, kCareer, 1)
             .Record(2000, kBetaKey, kCareer, 2),
         kCareer,
         Rows{ZeroRow("Beta", "001", "02000", "2", "28302", "2")}},
        {"PatternAtPosition2StopsThatCar",
         {kAlpha, kBeta},
         SaveBuilder()
             .Pattern(2, kAlphaKey, kCareer)
             .Record(1000, kAlphaKey, kCareer, 1)
             .Record(2000, kBetaKey, kCareer, 2),
         kCareer,
         Rows{ZeroRow("Beta", "001", "02000", "2", "28302", "2")}},
        {"PatternAtPosition3StopsThatCar",
         {kAlpha, kBeta},
         SaveBuilder()
             .Pattern(3, kAlphaKey, kCareer)
             .Record(1000, kAlphaKey, kCareer, 1)
             .Record(2000, kBetaKey, kCareer, 2),
         kCareer,
         Rows{ZeroRow("Beta", "001", "02000", "2", "28302", "2")}},
        {"EmptyTableFindsNothing",
         {},
         SaveBuilder().Record(1000, kAlphaKey, kCareer, 1),
         kCareer,
         Rows{}},
        {"SaveWithoutRecordsFindsNothing", {kAlpha, kBeta}, SaveBuilder(), kCareer, Rows{}},
    };
}

std::vector<SearchCase> KeyCases() {
    // Has a zero at either end. Each of the two decoy patterns differs in just one of those bytes,
    // so a search that skipped or trimmed zeros would list them too.
    const KeyBytes zeroKey{0x00, 0x11, 0x00};
    // With the three zeros in front, a key of 12 bytes puts the filter byte 15 bytes after the
    // pattern's start, at 1003 + 15 = 1018. The data set is read from that same byte, hence 2.
    const KeyBytes twelve{0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C};
    // One key byte more moves the filter on to 1019, so the key's last byte, 0x05, is read as the
    // data set: 27486 + 5 * 408 = 29526.
    const KeyBytes thirteen{0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
                            0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x05};
    // An empty key still has a pattern, the zeros and the filter, but an absent key has none:
    // Kaputt gets no row from the record at 3000, and Beta keeps car index 2. Each car is searched
    // on its own, so two cars may claim the same bytes. Kurz finds its 00 00 00 11 02 inside
    // Lang's 00 00 00 11 02 02, but not in 00 00 00 11 22 02, where 0x22 stands in the filter's
    // place.
    return {
        {"ZeroBytesInTheKeyCompareExactly",
         {{"Null", zeroKey}},
         SaveBuilder()
             .Pattern(2003, {0x01, 0x11, 0x00}, kCareer)
             .Record(1000, zeroKey, kCareer, 1)
             .Pattern(4003, {0x00, 0x11, 0x01}, kCareer),
         kCareer,
         Rows{ZeroRow("Null", "001", "01000", "1", "27894", "1")}},
        {"CareerFilterListsOnlyByte2",
         {kAlpha},
         SaveBuilder().Record(1000, kAlphaKey, kCareer, 1).Record(2000, kAlphaKey, kMine, 2),
         kCareer,
         Rows{ZeroRow("Alpha", "001", "01000", "1", "27894", "1")}},
        {"MyCarsFilterListsOnlyByte4",
         {kAlpha},
         SaveBuilder().Record(1000, kAlphaKey, kCareer, 1).Record(2000, kAlphaKey, kMine, 2),
         kMine,
         Rows{ZeroRow("Alpha", "001", "02000", "2", "28302", "1")}},
        {"EmptyKeyMatchesThreeZeroBytesAndTheFilter",
         {{"Leer", KeyBytes{}}},
         SaveBuilder().Record(494, {}, kCareer, 3),
         kCareer,
         Rows{ZeroRow("Leer", "001", "00494", "3", "28710", "1")}},
        {"KeyThatWasNoNumberMatchesNothingAndKeepsTheIndexes",
         {{"Kaputt", std::nullopt}, kBeta},
         SaveBuilder().Record(3000, {}, kCareer, 1).Record(1000, kBetaKey, kCareer, 2),
         kCareer,
         Rows{ZeroRow("Beta", "001", "01000", "2", "28302", "2")}},
        {"TwoCarsWithTheSameKeyBothGetRows",
         {kAlpha, {"Zwilling", kAlphaKey}},
         SaveBuilder().Record(1000, kAlphaKey, kCareer, 1),
         kCareer,
         Rows{ZeroRow("Alpha", "001", "01000", "1", "27894", "1"),
              ZeroRow("Zwilling", "002", "01000", "1", "27894", "2")}},
        {"KeyThatStartsAnotherKey",
         {{"Kurz", {{0x11}}}, {"Lang", {{0x11, 0x22}}}},
         SaveBuilder().Record(1000, {0x11, 0x22}, kCareer, 1).Record(2000, {0x11}, kCareer, 2),
         kCareer,
         Rows{ZeroRow("Kurz", "001", "02000", "2", "28302", "1"),
              ZeroRow("Lang", "002", "01000", "1", "27894", "2")}},
        {"LongerKeyEndingInTheFilterHoldsTheShorterPattern",
         {{"Kurz", {{0x11}}}, {"Lang", {{0x11, kCareer}}}},
         SaveBuilder().Record(1000, {0x11, kCareer}, kCareer, 1),
         kCareer,
         Rows{ZeroRow("Kurz", "001", "01000", "1", "27894", "1"),
              ZeroRow("Lang", "002", "01000", "1", "27894", "2")}},
        {"TwelveByteKeyReadsItsFilterByteAsDataSet",
         {{"Zwoelf", twelve}},
         SaveBuilder().Pattern(1003, twelve, kCareer),
         kCareer,
         Rows{ZeroRow("Zwoelf", "001", "01000", "2", "28302", "1")}},
        {"ThirteenByteKeyReadsItsLastByteAsDataSet",
         {{"Dreizehn", thirteen}},
         SaveBuilder().Pattern(1003, thirteen, kCareer),
         kCareer,
         Rows{ZeroRow("Dreizehn", "001", "01000", "5", "29526", "1")}},
    };
}

// A hit whose data set or needed data block lies outside the buffer makes the whole search return
// nothing, even if another car already had a row. Occurrences that the search does not reach
// cannot fail it.
std::vector<SearchCase> EndOfSaveCases() {
    // The full save has 63596 bytes. A pattern at 63582 has its data set at 63597, one past the
    // end; the record at 63578 has it in the last byte. After the record at 63570 the search
    // resumes at 63573 + 15 = 63588, past the pattern at 63582. In a buffer of 2000 bytes, data
    // set 1 fails because its block starts at 27894, while data set 88 needs no block and is
    // listed.
    return {
        {"RecordAmongTheLast15BytesFailsTheSearch",
         {kBeta, kAlpha},
         SaveBuilder().Record(1000, kBetaKey, kCareer, 1).Pattern(63582, kAlphaKey, kCareer),
         kCareer,
         std::nullopt},
        {"RecordWithItsDataSetInTheLastByteIsListed",
         {kAlpha},
         SaveBuilder().Record(63578, kAlphaKey, kCareer, 9),
         kCareer,
         Rows{ZeroRow("Alpha", "001", "63578", "9", "31158", "1")}},
        {"EmptyKeyAtTheVeryEndFails",
         {{"Leer", KeyBytes{}}},
         SaveBuilder().Pattern(63593, {}, kCareer),
         kCareer,
         std::nullopt},
        {"OccurrenceSkippedByTheResumeDoesNotFail",
         {kAlpha},
         SaveBuilder().Record(63570, kAlphaKey, kCareer, 88).Pattern(63582, kAlphaKey, kCareer),
         kCareer,
         Rows{DuplicateRow("Alpha", "001", "63570", "88", "1")}},
        {"OccurrenceAfterAStoppedCarDoesNotFail",
         {kAlpha},
         SaveBuilder().Pattern(2, kAlphaKey, kCareer).Pattern(63582, kAlphaKey, kCareer),
         kCareer,
         Rows{}},
        {"BufferTooShortForTheDataBlockFails",
         {kAlpha},
         SaveBuilder().Size(2000).Record(1000, kAlphaKey, kCareer, 1),
         kCareer,
         std::nullopt},
        {"BufferTooShortForTheDataBlockListsACarHeldTwice",
         {kAlpha},
         SaveBuilder().Size(2000).Record(1000, kAlphaKey, kCareer, 88),
         kCareer,
         Rows{DuplicateRow("Alpha", "001", "01000", "88", "1")}},
        {"OccurrenceOfTheOtherFilterDoesNotFail",
         {kAlpha},
         SaveBuilder().Pattern(63582, kAlphaKey, kMine),
         kCareer,
         Rows{}},
    };
}

// GoogleTest takes only letters, digits and underscores in these names, and they must be unique
// within one instantiation.
const auto kCaseName = [](const auto& info) { return info.param.name; };

INSTANTIATE_TEST_SUITE_P(RowTexts, FindCarRecordsTest, ::testing::ValuesIn(RowTextCases()),
                         kCaseName);
INSTANTIATE_TEST_SUITE_P(Order, FindCarRecordsTest, ::testing::ValuesIn(OrderCases()), kCaseName);
INSTANTIATE_TEST_SUITE_P(Keys, FindCarRecordsTest, ::testing::ValuesIn(KeyCases()), kCaseName);
INSTANTIATE_TEST_SUITE_P(EndOfSave, FindCarRecordsTest, ::testing::ValuesIn(EndOfSaveCases()),
                         kCaseName);

// Slots are padded to three digits but not cut to three.
TEST(FindCarRecords, SlotKeepsCountingPast999) {
    SaveBuilder save;
    for (int i = 0; i < 1000; ++i) {
        // Records 20 bytes apart lie beyond the 15 bytes the search skips after a hit, so none is
        // missed. The last is at 100 + 20 * 999 = 20080, still clear of the data block at 27894
        // that all of them share.
        save.Record(100 + 20 * i, kAlphaKey, kCareer, 1);
    }
    const std::optional<Rows> rows = ListedTexts(CarTable({kAlpha}), save.Bytes(), kCareer);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1000u);
    EXPECT_EQ((*rows)[0][Column::Slot], "001");
    EXPECT_EQ((*rows)[98][Column::Slot], "099");
    EXPECT_EQ((*rows)[99][Column::Slot], "100");
    EXPECT_EQ((*rows)[999][Column::Slot], "1000");
    EXPECT_EQ((*rows)[999][Column::Position], "20080");
}

// An empty buffer is a search without hits, not a failed one, even for the empty key, whose
// pattern still takes four bytes.
TEST(FindCarRecords, EmptySaveBufferFindsNothing) {
    const std::optional<Rows> rows =
        ListedTexts(CarTable({kAlpha, {"Leer", KeyBytes{}}}), {}, kCareer);
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->empty());
}

}  // namespace
}  // namespace kolbenhub
