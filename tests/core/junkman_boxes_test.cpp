// The Junkman byte: shown in the seven boxes, built back from them, and the boxes some cars
// cannot use.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "format/categories.h"
#include "rules/junkman.h"
#include "support/editor.h"
#include "support/expected_messages.h"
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

// The boxes of another car, all checked and all locked, before the car under test is shown.
void LeaveBoxesOfAnotherCar(test::Editor& editor) {
    for (test::FakeCheckBox& box : editor.boxes) {
        box.checked = true;
        box.enabled = false;
    }
}

Flags Checked(const test::Editor& editor) {
    Flags flags{};
    std::ranges::transform(editor.boxes, flags.begin(), &test::FakeCheckBox::checked);
    return flags;
}

Flags Enabled(const test::Editor& editor) {
    Flags flags{};
    std::ranges::transform(editor.boxes, flags.begin(), &test::FakeCheckBox::enabled);
    return flags;
}

struct BoxesCase {
    std::string name;
    long long junkVal;
    long long carIndex;
    Flags checked;
    Flags enabled;
};

class SetChkJunkTest : public ::testing::TestWithParam<BoxesCase> {};

TEST_P(SetChkJunkTest, ShowsTheByteInTheBoxes) {
    const BoxesCase& c = GetParam();
    test::Editor editor{CarTable{}};
    LeaveBoxesOfAnotherCar(editor);
    editor.handlers.frame.ShowJunkmanParts(c.junkVal, c.carIndex);
    EXPECT_EQ(Checked(editor), c.checked);
    EXPECT_EQ(Enabled(editor), c.enabled);
    EXPECT_TRUE(editor.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Bytes, SetChkJunkTest,
                         ::testing::Values(BoxesCase{"Nothing", 0, 1, kNone, kAll},
                                           BoxesCase{"Bit6Nitro", 64, 1, Only(Nitro), kAll},
                                           BoxesCase{"Bit5Turbo", 32, 1, Only(Turbo), kAll},
                                           BoxesCase{"Bit4Motor", 16, 1, Only(Motor), kAll},
                                           BoxesCase{"Bit3Getriebe", 8, 1, Only(Getriebe), kAll},
                                           BoxesCase{"Bit2Fahrwerk", 4, 1, Only(Fahrwerk), kAll},
                                           BoxesCase{"Bit1Bremsen", 2, 1, Only(Bremsen), kAll},
                                           BoxesCase{"Bit0Reifen", 1, 1, Only(Reifen), kAll},
                                           BoxesCase{"Everything", 127, 1, kAll, kAll},
                                           BoxesCase{"AllButNitro", 63, 1, AllBut(Nitro), kAll}),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Locks, SetChkJunkTest,
    ::testing::Values(BoxesCase{"TurboLockedFor33", 127, 33, AllBut(Turbo), AllBut(Turbo)},
                      BoxesCase{"TurboLockedFor50", 32, 50, kNone, AllBut(Turbo)},
                      BoxesCase{"AllLockedFor45", 127, 45, kNone, kNone},
                      BoxesCase{"AllLockedFor37EvenWithoutParts", 0, 37, kNone, kNone},
                      BoxesCase{"NoLockFor35", 127, 35, kAll, kAll},
                      BoxesCase{"NoLockFor36", 127, 36, kAll, kAll},
                      BoxesCase{"NoLockFor0", 127, 0, kAll, kAll},
                      BoxesCase{"NoLockFor51", 127, 51, kAll, kAll}),
    [](const auto& info) { return info.param.name; });

// The lock groups, as the game has them.
const std::array<long long, 8> kTurboLocked{33, 34, 39, 40, 41, 42, 43, 50};
const std::array<long long, 8> kAllLocked{37, 38, 44, 45, 46, 47, 48, 49};

Flags ExpectedEnabled(long long carIndex) {
    if (std::ranges::find(kAllLocked, carIndex) != kAllLocked.end()) {
        return kNone;
    }
    if (std::ranges::find(kTurboLocked, carIndex) != kTurboLocked.end()) {
        return AllBut(Turbo);
    }
    return kAll;
}

TEST(ShowJunkmanParts, LocksExactlyTheBoxesOfTheLockGroups) {
    test::Editor editor{CarTable{}};
    for (long long carIndex = -1; carIndex <= 52; ++carIndex) {
        SCOPED_TRACE("CarIndex " + std::to_string(carIndex));
        editor.handlers.frame.ShowJunkmanParts(127, carIndex);
        EXPECT_EQ(Enabled(editor), ExpectedEnabled(carIndex));
        EXPECT_EQ(Checked(editor), ExpectedEnabled(carIndex));
    }
}

TEST(ShowJunkmanParts, CarWithoutLockAfterALockedOneGetsEveryBoxBack) {
    test::Editor editor{CarTable{}};
    editor.handlers.frame.ShowJunkmanParts(127, 45);
    editor.handlers.frame.ShowJunkmanParts(127, 1);
    EXPECT_EQ(Checked(editor), kAll);
    EXPECT_EQ(Enabled(editor), kAll);
}

TEST(ShowJunkmanParts, ByteAbove127IsReportedAndShownAsNoParts) {
    for (long long junkVal = 128; junkVal <= 255; ++junkVal) {
        SCOPED_TRACE("Junkman " + std::to_string(junkVal));
        test::Editor editor{CarTable{}};
        LeaveBoxesOfAnotherCar(editor);
        editor.handlers.frame.ShowJunkmanParts(junkVal, 1);
        EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kInvalidJunkman});
        EXPECT_EQ(Checked(editor), kNone);
        EXPECT_EQ(Enabled(editor), kAll);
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
    ::testing::Values(WeightCase{kNone, 0}, WeightCase{kAll, 127}, WeightCase{Only(Motor), 16},
                      WeightCase{Only(Getriebe), 8}, WeightCase{Only(Fahrwerk), 4},
                      WeightCase{Only(Nitro), 64}, WeightCase{Only(Reifen), 1},
                      WeightCase{Only(Bremsen), 2}, WeightCase{Only(Turbo), 32},
                      WeightCase{{true, false, false, false, false, false, true}, 48}));

TEST(JunkmanByte, EveryValidByteSurvivesDecodingAndEncoding) {
    for (int value = 0; value <= 127; ++value) {
        EXPECT_EQ(JunkmanByte(DecodeJunkman(static_cast<std::uint8_t>(value))), value);
    }
}

}  // namespace
}  // namespace kolbenhub
