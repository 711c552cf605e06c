// The Junkman byte: shown in the seven boxes when the player clicks a car, built back from
// them, and the boxes some cars cannot use.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "format/categories.h"
#include "rules/car_rules.h"
#include "rules/junkman.h"
#include "support/expected_messages.h"
#include "support/listed_cars.h"
#include "support/printers.h"

namespace kolbenhub {
namespace {

using Flags = std::array<bool, kCategoryCount>;  // Motor first

constexpr Flags kAll{true, true, true, true, true, true, true};
constexpr Flags kNone{};

Flags Only(Category category) {
    Flags flags{};
    flags[category] = true;
    return flags;
}

Flags AllBut(Category category) {
    Flags flags = kAll;
    flags[category] = false;
    return flags;
}

Flags Checked(const test::EditorDriver& editor) {
    Flags flags{};
    std::ranges::transform(editor.session().tuning, flags.begin(), &CategoryTuning::junkman);
    return flags;
}

Flags Enabled(const test::EditorDriver& editor) {
    Flags flags{};
    std::ranges::transform(editor.session().tuning, flags.begin(),
                           [](const CategoryTuning& tuning) { return !tuning.junkmanLocked; });
    return flags;
}

// The boxes a car can use, as its rules lock them.
Flags UsableBoxes(int carIndex) {
    const std::optional<CarRules> rules = RulesOfCar(carIndex);
    switch (rules ? rules->lock : JunkmanLock::None) {
        case JunkmanLock::TurboPart:
            return AllBut(Turbo);
        case JunkmanLock::AllParts:
            return kNone;
        case JunkmanLock::None:
            break;
    }
    return kAll;
}

// Before the car under test, the player clicks another car: one with every part, whose boxes
// are all checked, or one whose rules lock every box.
constexpr test::StoredCar kCarWithEveryPart{2, 80, {1, 1, 1, 1, 1, 1, 1}, 127};
constexpr test::StoredCar kCarWithEveryBoxLocked{44, 81, {0, 0, 0, 0, 0, 0, 0}, 127};

class JunkmanBoxesTest : public test::ListedCars {
protected:
    // Lists the car, with levels that keep every part, along with the two others.
    void ShowCar(int carIndex, std::uint8_t junkman) {
        std::vector<test::StoredCar> cars = {
            kCarWithEveryPart,
            kCarWithEveryBoxLocked,
            {carIndex, 1, test::FittingLevels(carIndex), junkman},
        };
        std::ranges::sort(cars, {}, &test::StoredCar::carIndex);
        Show(cars);
        for (std::size_t row = 0; row < cars.size(); ++row) {
            rows_[cars[row].carIndex] = row;
        }
        row_ = rows_.at(carIndex);
    }

    // Clicks the car after each of the other two; the boxes must look the same both times.
    void ClickAfterEachOtherCar(const Flags& checked, const Flags& enabled,
                                const std::vector<Message>& messages = {}) {
        for (const test::StoredCar& before : {kCarWithEveryPart, kCarWithEveryBoxLocked}) {
            SCOPED_TRACE("after car " + std::to_string(before.carIndex));
            editor.ClickRow(rows_.at(before.carIndex));
            editor.messages.shown.clear();
            editor.ClickRow(row_);
            EXPECT_EQ(Checked(editor), checked);
            EXPECT_EQ(Enabled(editor), enabled);
            EXPECT_EQ(editor.messages.shown, messages);
        }
    }

private:
    std::map<int, std::size_t> rows_;  // by car index
    std::size_t row_ = 0;              // of the car under test
};

TEST_F(JunkmanBoxesTest, EveryValidByteShowsItsPartsInTheBoxes) {
    for (int junkman = 0; junkman <= 127; ++junkman) {
        SCOPED_TRACE("Junkman " + std::to_string(junkman));
        ASSERT_NO_FATAL_FAILURE(ShowCar(1, static_cast<std::uint8_t>(junkman)));
        ClickAfterEachOtherCar(DecodeJunkman(static_cast<std::uint8_t>(junkman)), kAll);
    }
}

TEST_F(JunkmanBoxesTest, EveryCarLocksExactlyTheBoxesItsRulesLock) {
    for (int carIndex = 1; carIndex <= 51; ++carIndex) {
        if (carIndex == kCarWithEveryPart.carIndex || carIndex == kCarWithEveryBoxLocked.carIndex) {
            continue;
        }
        SCOPED_TRACE("CarIndex " + std::to_string(carIndex));
        for (const std::uint8_t junkman : {std::uint8_t{0}, std::uint8_t{127}}) {
            ASSERT_NO_FATAL_FAILURE(ShowCar(carIndex, junkman));
            const Flags usable = UsableBoxes(carIndex);
            ClickAfterEachOtherCar(junkman == 0 ? kNone : usable, usable);
        }
    }
}

TEST_F(JunkmanBoxesTest, ByteAbove127IsReportedAndShownAsNoParts) {
    for (int junkman = 128; junkman <= 255; ++junkman) {
        SCOPED_TRACE("Junkman " + std::to_string(junkman));
        ASSERT_NO_FATAL_FAILURE(ShowCar(1, static_cast<std::uint8_t>(junkman)));
        ClickAfterEachOtherCar(kNone, kAll, {test::expected::kInvalidJunkman});
    }
}

struct WeightCase {
    Flags parts;
    std::uint8_t byte;
};

class JunkmanByteTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(JunkmanByteTest, AddsTheWeightsOfThePartsFitted) {
    EXPECT_EQ(JunkmanByte(GetParam().parts), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, JunkmanByteTest,
    ::testing::Values(WeightCase{kNone, 0}, WeightCase{kAll, 127}, WeightCase{Only(Engine), 16},
                      WeightCase{Only(Gearbox), 8}, WeightCase{Only(Suspension), 4},
                      WeightCase{Only(Nitro), 64}, WeightCase{Only(Tyres), 1},
                      WeightCase{Only(Brakes), 2}, WeightCase{Only(Turbo), 32},
                      WeightCase{{true, false, false, false, false, false, true}, 48}));

TEST(JunkmanByte, EveryValidByteSurvivesDecodingAndEncoding) {
    for (int value = 0; value <= 127; ++value) {
        EXPECT_EQ(JunkmanByte(DecodeJunkman(static_cast<std::uint8_t>(value))), value);
    }
}

}  // namespace
}  // namespace kolbenhub
