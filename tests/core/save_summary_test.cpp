// What the list of save games says of a save game and of a backup, on save games of our own
// builder: the career's stage and cash, the cars under each option, the checksums, and the
// cars a backup holds otherwise.

#include "format/save_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "format/save_layout.h"
#include "support/car_tables.h"
#include "support/save_builder.h"
#include "texts/texts.h"

namespace kolbenhub {
namespace {

using test::NumberedKey;
using test::SaveBuilder;

// Feeds built save games to the summary and the backup comparison, and checks the result mostly
// through the German texts made from it. A garage of three cars is the common base; Career adds
// stage, cash and the game's header with its checksums, while the backup cases change a copy of
// the base before sealing it. Checksums have to be computed after the last intended change, or the
// save counts as damaged. This table knows the cars 1 to 4; car 4 stays out of the base so that a
// backup can add it.
const CarTable kCars = test::NumberedCars(4);

// Cars 3 and 1 among the career cars, car 2 the player's own, data sets 1 to 3, in this
// order in the file.
SaveBuilder ThreeCars() {
    SaveBuilder save;
    save.Record(1000, NumberedKey(3), layout::kFilterCareerCars, 1)
        .Record(1100, NumberedKey(2), layout::kFilterMyCars, 2)
        .Record(1200, NumberedKey(1), layout::kFilterCareerCars, 3);
    return save;
}

// The save game with the stage byte and the cash, and the game's header.
SaveBytes Career(std::uint8_t stage, std::uint32_t cash) {
    SaveBuilder save = ThreeCars();
    save.Byte(layout::kCareerStageOffset + 1, stage);
    // Writes the cash lowest byte first: 55,200 is 0xD7A0 and becomes A0, D7, 00, 00. The
    // builder's positions are given as the offset plus one.
    for (std::size_t i = 0; i < 4; ++i) {
        save.Byte(static_cast<std::int64_t>(layout::kCashOffset + 1 + i),
                  static_cast<std::uint8_t>(cash >> (8 * i)));
    }
    // Comes last, since checksums made before the stage and the cash were written would no longer
    // fit them.
    return save.WithChecksums().Bytes();
}

struct StageCase {
    std::string name;
    std::uint8_t stage;
    std::string shown;
};

class CareerStage : public ::testing::TestWithParam<StageCase> {};

// The cash is 0 here because the stage alone matters; the header is valid, so an empty text can
// come from the stage byte alone.
TEST_P(CareerStage, IsShownForTheGamesValuesOnly) {
    EXPECT_EQ(save_list::StageText(Summarize(Career(GetParam().stage, 0), kCars).stage),
              GetParam().shown);
}

// The accepted values run from 1 to 16, with 16 for the prologue and the others for a place on the
// list. The cases 0 and 17 lie just outside, and 255 is the largest a byte can hold; these give an
// empty text instead of a wrong place.
INSTANTIATE_TEST_SUITE_P(Bytes, CareerStage,
                         ::testing::Values(StageCase{"Prologue", 16, "Prolog"},
                                           StageCase{"FirstRival", 15, "Blacklist-Platz 15"},
                                           StageCase{"Seventh", 7, "Blacklist-Platz 7"},
                                           StageCase{"Razor", 1, "Blacklist-Platz 1"},
                                           StageCase{"Zero", 0, ""},
                                           StageCase{"BeyondThePrologue", 17, ""},
                                           StageCase{"Highest", 255, ""}),
                         [](const auto& info) { return info.param.name; });

struct CashCase {
    std::string name;
    std::uint32_t cash;
    std::string shown;
};

class Cash : public ::testing::TestWithParam<CashCase> {};

TEST_P(Cash, IsShownWithGermanThousands) {
    EXPECT_EQ(save_list::CashText(Summarize(Career(16, GetParam().cash), kCars).cash),
              GetParam().shown);
}

// 999 and 1,000 lie on either side of the first separator. The largest sum fills 32 bits without a
// sign, so a step through a signed 32-bit number would show it as negative.
INSTANTIATE_TEST_SUITE_P(Sums, Cash,
                         ::testing::Values(CashCase{"None", 0, "0 $"},
                                           CashCase{"BelowAThousand", 999, "999 $"},
                                           CashCase{"AThousand", 1000, "1.000 $"},
                                           CashCase{"Usual", 55'200, "55.200 $"},
                                           CashCase{"Millions", 1'234'567, "1.234.567 $"},
                                           CashCase{"Largest", 4'294'967'295, "4.294.967.295 $"}),
                         [](const auto& info) { return info.param.name; });

// Of the base's records, the cars 3 and 1 carry the career option and car 2 the player's own,
// which gives the counts 2 and 1.
TEST(SaveSummary, CountsTheCarsOfEachOptionAndChecksTheChecksums) {
    const SaveGameSummary summary = Summarize(Career(7, 55'200), kCars);
    EXPECT_EQ(summary.careerCars, 2u);
    EXPECT_EQ(summary.myCars, 1u);
    EXPECT_EQ(save_list::CarsText(summary.careerCars, summary.myCars),
              "2 Karrierewagen, 1 eigener Wagen");
    EXPECT_EQ(save_list::ChecksumsText(summary), "Prüfsummen stimmen");
}

TEST(SaveSummary, ChecksumsThatDoNotHold) {
    SaveBytes save = Career(7, 55'200);
    // Flips the lowest bit of the cash after the checksums were made: 55,200 becomes 55,201, still
    // a plausible sum, so nothing but the checksum can reveal the change.
    save[layout::kCashOffset] ^= 1;
    EXPECT_EQ(save_list::ChecksumsText(Summarize(save, kCars)), "Prüfsummen falsch");
}

// Without the game's header the career's bytes mean nothing; the cars are still counted.
TEST(SaveSummary, AForeignHeaderShowsNoCareer) {
    const SaveBytes save = ThreeCars().Byte(layout::kCareerStageOffset + 1, 7).Bytes();
    // The stage byte 7 would be a valid place, so an empty stage here shows that the header is
    // asked first.
    const SaveGameSummary summary = Summarize(save, kCars);
    EXPECT_EQ(summary.stage, std::nullopt);
    EXPECT_EQ(summary.cash, std::nullopt);
    EXPECT_EQ(summary.careerCars, 2u);
    EXPECT_EQ(save_list::ChecksumsText(summary), "kein Kopf");
}

struct CarsCase {
    std::size_t career;
    std::size_t mine;
    std::string shown;
};

class CarCounts : public ::testing::TestWithParam<CarsCase> {};

TEST_P(CarCounts, SayOneOrSeveral) {
    EXPECT_EQ(save_list::CarsText(GetParam().career, GetParam().mine), GetParam().shown);
}

// Only the word for the player's own cars changes its ending, and only for exactly one; zero takes
// the form for several. Karrierewagen is the same in both.
INSTANTIATE_TEST_SUITE_P(Counts, CarCounts,
                         ::testing::Values(CarsCase{0, 0, "0 Karrierewagen, 0 eigene Wagen"},
                                           CarsCase{1, 1, "1 Karrierewagen, 1 eigener Wagen"},
                                           CarsCase{2, 2, "2 Karrierewagen, 2 eigene Wagen"}));

// The backup, from the save game with the change made to it.
struct BackupCase {
    std::string name;
    // A plain function pointer is enough, as the lambdas in the cases capture nothing and convert
    // to it.
    void (*change)(SaveBuilder&);
    std::string shown;
};

class BackupDifferenceTest : public ::testing::TestWithParam<BackupCase> {};

TEST_P(BackupDifferenceTest, NamesTheCarsWhoseTuningDiffers) {
    // Gives data set 1 levels other than zero on both sides, so that a case can change a single
    // level of a tuned car.
    const SaveBytes save = ThreeCars().Levels(1, {1, 1, 1, 1, 1, 1, 1}).WithChecksums().Bytes();
    SaveBuilder backup = ThreeCars().Levels(1, {1, 1, 1, 1, 1, 1, 1});
    GetParam().change(backup);
    // The backup is sealed after the change, so its checksums are valid and do not affect the
    // outcome.
    EXPECT_EQ(
        save_list::DifferenceText(CompareWithBackup(save, backup.WithChecksums().Bytes(), kCars)),
        GetParam().shown);
}

// The changes name data sets, the expected texts name cars. Data set 1 belongs to car 3, 2 to car
// 2 and 3 to car 1, so a change to data set 3 is shown as car 1. When two cars differ, they come
// in the order of their records in the file, not by number.
INSTANTIATE_TEST_SUITE_P(
    Changes, BackupDifferenceTest,
    ::testing::Values(
        BackupCase{"None", [](SaveBuilder&) {}, "gleich"},
        BackupCase{"OnlyTheCash", [](SaveBuilder& b) { b.Byte(layout::kCashOffset + 1, 9); },
                   "keine Wagenänderung"},
        BackupCase{"ALevel",
                   [](SaveBuilder& b) {
                       // Three levels of one car change, yet the car is named once.
                       b.Levels(2, {1, 2, 3, 0, 0, 0, 0});
                   },
                   "Wagen 2"},
        BackupCase{"TheLastLevel",
                   [](SaveBuilder& b) {
                       // Changes the last of the seven levels from 1 to 2, so a comparison that
                       // stopped one short would miss it.
                       b.Levels(1, {1, 1, 1, 1, 1, 1, 2});
                   },
                   "Wagen 3"},
        BackupCase{"TheJunkmanByte", [](SaveBuilder& b) { b.Junkman(3, 64); }, "Wagen 1"},
        BackupCase{"TwoCarsInTheFilesOrder", [](SaveBuilder& b) { b.Junkman(3, 1).Junkman(1, 1); },
                   "Wagen 3, Wagen 1"},
        BackupCase{"ACarTheBackupAloneHolds",
                   [](SaveBuilder& b) {
                       // The save game has no record for this car, so the comparison has to look
                       // at the backup's cars too, not just at those of the save game.
                       b.Record(1300, NumberedKey(4), layout::kFilterMyCars, 4)
                           .Levels(4, {2, 0, 0, 0, 0, 0, 0});
                   },
                   "Wagen 4"},
        // A byte beside the eight, in a car's block, belongs to no category.
        BackupCase{
            "ABlockByteBesideTheTuning",
            [](SaveBuilder& b) { b.Byte(test::BlockPosition(1) + layout::kJunkmanOffset + 1, 5); },
            "keine Wagenänderung"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolbenhub
