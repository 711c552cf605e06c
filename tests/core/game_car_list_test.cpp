// The car list the program ships, made from the facts of the game's cars: the keys as the game
// computes them, each car at a place whose rules give the levels and Junkman parts the game
// offers it, and the editor showing all 39 cars of a save game laid out as the game's that way.

#include "tools/game_car_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "format/car_list_parser.h"
#include "format/categories.h"
#include "support/editor.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"
#include "tools/car_key_hash.h"
#include "tools/game_cars.h"
#include "tools/whole_file.h"

namespace kolbenhub {
namespace {

using tools::GameCar;

// The facts are read and parsed once, at the first call, and shared by the tests from then on. The
// reference is const, which is why a test that spoils a car first takes a copy of the whole list.
// If reading throws, the static stays unmade and the next call tries again.
const std::vector<GameCar>& GameCars() {
    static const std::vector<GameCar> cars =
        tools::ReadGameCars(tools::ReadWholeFile(KOLBENHUB_GAME_CARS));
    return cars;
}

// The view does not own its text; the string literals given below last as long as the program.
struct HashCase {
    std::string_view text;
    std::uint32_t hash;
};

class Lookup2Test : public ::testing::TestWithParam<HashCase> {};

// The two published values. The game's car names, whose hashes the keys below check, end in
// last pieces of every length lookup2 has but one byte: 2 to 19 bytes long, "corvette_car"
// exactly one piece of 12.
TEST_P(Lookup2Test, HashesAsTheGameDoes) {
    EXPECT_EQ(tools::Lookup2(GetParam().text, tools::kGameHashStart), GetParam().hash);
}

INSTANTIATE_TEST_SUITE_P(GameNames, Lookup2Test,
                         ::testing::Values(HashCase{"engine_upgrades", 0x7708DB25},
                                           HashCase{"tires_upgrades", 0x75B0F76B}));

TEST(GameCarKey, IsTheFrontEndsHashThenTheVehiclesLittleEndian) {
    // The two hashes checked above, each written lowest byte first: 0x7708DB25 becomes 25 DB 08
    // 77, then 0x75B0F76B becomes 6B F7 B0 75. Swapping the two names would swap the halves.
    const Bytes engineThenTires = {0x25, 0xDB, 0x08, 0x77, 0x6B, 0xF7, 0xB0, 0x75};
    EXPECT_EQ(tools::GameCarKey("engine_upgrades", "tires_upgrades"), engineThenTires);
}

TEST(GameCars, EveryKeyARealSaveGameHoldsIsTheHashOfTheCarsNames) {
    // Asserted before the loop, because over an empty list the loop would check nothing and pass.
    ASSERT_EQ(GameCars().size(), 39u);
    for (const GameCar& car : GameCars()) {
        EXPECT_EQ(tools::GameCarKey(car.frontend, car.vehicle), car.key) << car.vehicle;
    }
}

TEST(GameCars, OnlyTheTwoCarsWithoutPublicFiguresHaveNoPackages) {
    std::vector<std::string> withoutFigures;
    for (const GameCar& car : GameCars()) {
        if (!car.packages) {
            withoutFigures.push_back(car.vehicle);
        }
    }
    // Vectors compare in order, so this also expects the two cars in the order in which the facts
    // give them.
    EXPECT_EQ(withoutFigures, (std::vector<std::string>{"911gt2", "m3gtre46careerstart"}));
}

TEST(ShippedCarList, IsTheToolsOutput) {
    // Compared inside EXPECT_TRUE, so that a difference prints the advice below rather than both
    // lists in full.
    const std::string made = tools::CarListFile(tools::PlaceGameCars(GameCars()));
    EXPECT_TRUE(made == tools::ReadWholeFile(KOLBENHUB_CAR_LIST))
        << "data/Cardata.bin is not made from data/game_cars.tsv: build the target "
           "kolbenhub_car_list and commit the list";
}

TEST(ShippedCarList, HoldsTheGamesCarsAndFreePlacesOnly) {
    const std::vector<tools::CarListLine> lines = tools::PlaceGameCars(GameCars());
    ASSERT_EQ(lines.size(), 50u);
    std::size_t gameCars = 0;
    for (std::size_t place = 1; place <= lines.size(); ++place) {
        const tools::CarListLine& line = lines[place - 1];
        // A line counts as a car by its key alone; the name is then checked against that car's.
        // Any other key has to be that of a free place.
        const auto car = std::find_if(GameCars().begin(), GameCars().end(),
                                      [&](const GameCar& c) { return c.key == line.key; });
        if (car != GameCars().end()) {
            EXPECT_EQ(line.name, car->name);
            ++gameCars;
            continue;
        }
        const std::string number = std::to_string(place);
        // Pads the place to four digits: 7 gives "FREI0007" and 42 gives "FREI0042". That makes
        // eight characters, as many as the bytes of a game car's key. Places count from 1, the
        // vector from 0.
        const std::string free = "FREI" + std::string(4 - number.size(), '0') + number;
        EXPECT_EQ(line.key, Bytes(free.begin(), free.end())) << "place " << place;
        EXPECT_EQ(line.name, "Freier Platz " + number);
    }
    // A car left out, with a free place in its stead, would pass each check in the loop; only this
    // count shows it.
    EXPECT_EQ(gameCars, GameCars().size());
}

TEST(ShippedCarList, IsWindows1252WithCrLf) {
    const std::string list = tools::ReadWholeFile(KOLBENHUB_CAR_LIST);
    EXPECT_NE(list.find(" = Lamborghini Murci\xE9lago\r\n"), std::string::npos);
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" of "enversion" is one. In the name above, the "l" after \xE9 ends the escape by
    // itself.
    EXPECT_NE(list.find(" = BMW M3 GTR (Stra\xDF"
                        "enversion)\r\n"),
              std::string::npos);
    // Fifty of each for fifty lines: the last line has its line end too.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 50);
    EXPECT_EQ(std::count(list.begin(), list.end(), '\r'), 50);
}

TEST(MakingTheCarList, RefusesAKeyThatIsNotTheHashOfTheNames) {
    std::vector<GameCar> cars = GameCars();
    // Flipping one bit makes the key differ from the hash whatever the byte was. The last byte is
    // the highest one of the vehicle's hash.
    cars[5].key[7] ^= 0x01;
    EXPECT_THROW(tools::PlaceGameCars(cars), std::runtime_error);
}

TEST(MakingTheCarList, RefusesPackagesNoLevelGroupOffers) {
    // The car changed below must be one with figures, as its packages are used without asking
    // whether there are any. Five engine packages are one more than the highest published profile
    // has.
    std::vector<GameCar> cars = GameCars();
    (*cars[1].packages)[Engine] = 5;
    EXPECT_THROW(tools::PlaceGameCars(cars), std::runtime_error);
}

TEST(MakingTheCarList, RefusesACarForWhichTheRulesHaveNoPlaceLeft) {
    std::vector<GameCar> cars = GameCars();
    for (int more = 0; more < 3; ++more) {  // group 4 has four places, all taken
        // Each copy gets a vehicle name of its own ("fordgt0", "fordgt1", "fordgt2") and the key
        // that belongs to it. With the old key the list would be refused for a wrong hash, with
        // the same exception type, and the test would pass without trying the places.
        GameCar copy = *std::find_if(cars.begin(), cars.end(),
                                     [](const GameCar& c) { return c.vehicle == "fordgt"; });
        copy.vehicle += std::to_string(more);
        copy.key = tools::GameCarKey(copy.frontend, copy.vehicle);
        cars.push_back(copy);
    }
    EXPECT_THROW(tools::PlaceGameCars(cars), std::runtime_error);
}

TEST(MakingTheCarList, WritesEachLineAsKeyAndNameInTheCodePage) {
    // Keys are written in capital hex with leading zeros kept, and each accented letter becomes a
    // single byte. Keys this short pass because the hash is checked when cars are placed, not when
    // lines are written.
    EXPECT_EQ(tools::CarListFile({{{0x0A, 0xBC}, "Škoda Octavia RS"}, {{0xFF}, "Citroën"}}),
              "0ABC = \x8Akoda Octavia RS\r\nFF = Citro\xEBn\r\n");
}

TEST(MakingTheCarList, RefusesANameTheCodePageCannotWrite) {
    EXPECT_THROW(tools::CarListFile({{{0x01}, "Lada 🚗"}}), std::runtime_error);
}

TEST(ReadingTheFacts, NamesTheLineThatIsNotACar) {
    const std::string facts = tools::ReadWholeFile(KOLBENHUB_GAME_CARS);
    const std::string broken = facts + "kaputt\tkaputt\n";
    try {
        tools::ReadGameCars(broken);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        const auto lines = std::count(facts.begin(), facts.end(), '\n');
        // The line number is the count of line ends plus one, which holds only while the facts end
        // in a line end; otherwise the broken text would join the last car's line. Searching
        // backwards from position 0 finds the text only at the very start of the message.
        EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(lines + 1), 0), 0u)
            << error.what();
    }
}

// ---------------------------------------------------------------------------------------------
// A real player's save game, every car of the game in it, opened with the shipped list.
// ---------------------------------------------------------------------------------------------

constexpr std::uint8_t kCareer = layout::kFilterCareerCars;
constexpr std::uint8_t kMine = layout::kFilterMyCars;

// Builds the editor on the shipped list, then opens a save game holding every car under both
// options, so each test can walk the rows as the player sees them.
class EveryGameCar : public ::testing::Test {
protected:
    EveryGameCar() : editor(ParseCarList(tools::ReadWholeFile(KOLBENHUB_CAR_LIST))) {}

    // Each car twice, as a career car and as an own car, each record with a data set of its
    // own and the levels `levels` gives it.
    template <typename Levels>
    void OpenSaveWithEveryCar(Levels levels) {
        test::SaveBuilder save;
        std::int64_t position = 1000;
        std::uint8_t dataSet = 1;
        // The 39 cars under two filters take data sets 1 to 78, career cars first, which fits the
        // byte that counts them. Records stand 40 apart, from 1000 to 4080.
        for (const std::uint8_t filter : {kCareer, kMine}) {
            for (const GameCar& car : GameCars()) {
                save.Record(position, car.key, filter, dataSet)
                    .Levels(dataSet, levels(car))
                    .Junkman(dataSet, 0);
                position += 40;
                ++dataSet;
            }
        }
        const std::filesystem::path path = folder / "Spiel01";
        test::WriteFile(path, save.WithChecksums().Bytes());
        editor.Open(path, "Spiel01");
    }

    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (std::size_t row = 0; row < editor.session().Rows().size(); ++row) {
            names.push_back(editor.Cell(row, Column::Name));
        }
        return names;
    }

    // Declared before the editor, and so destroyed after it.
    test::TempFolder folder;
    test::EditorDriver editor;
};

std::vector<std::string> NamesOfGameCars() {
    std::vector<std::string> names;
    for (const GameCar& car : GameCars()) {
        names.push_back(car.name);
    }
    return names;
}

// The levels a car offers above "Serie" in a category, by its facts: none without figures.
int Offered(const GameCar& car, int category) {
    return car.packages ? (*car.packages)[category] : 0;
}

TEST_F(EveryGameCar, BothOptionsListEveryCarByItsName) {
    OpenSaveWithEveryCar([](const GameCar&) { return test::LevelBytes{}; });
    // Both sides are sorted because the order of the rows is not in question here. A car missing
    // or listed twice still shows, as the vectors then differ.
    std::vector<std::string> expected = NamesOfGameCars();
    std::sort(expected.begin(), expected.end());

    std::vector<std::string> career = ListedNames();
    std::sort(career.begin(), career.end());
    EXPECT_EQ(career, expected);
    editor.ChooseMyCars();
    std::vector<std::string> mine = ListedNames();
    std::sort(mine.begin(), mine.end());
    EXPECT_EQ(mine, expected);
}

TEST_F(EveryGameCar, OffersTheLevelsAndJunkmanPartsTheGameOffers) {
    OpenSaveWithEveryCar([](const GameCar&) { return test::LevelBytes{}; });
    for (std::size_t row = 0; row < editor.session().Rows().size(); ++row) {
        editor.ClickRow(row);
        const std::string name = editor.Cell(row, Column::Name);
        // The row is traced back to its facts by the name shown, which works only while no two
        // cars share a name.
        const auto car = std::find_if(GameCars().begin(), GameCars().end(),
                                      [&](const GameCar& c) { return c.name == name; });
        ASSERT_NE(car, GameCars().end()) << name;
        for (int category = 0; category < kCategoryCount; ++category) {
            const CategoryTuning& tuning = editor.session().tuning[category];
            // One entry more than the packages, for "Serie": four packages give five entries, a
            // car without figures has one.
            EXPECT_EQ(editor.LevelEntries(static_cast<Category>(category)).size(),
                      std::size_t(Offered(*car, category)) + 1)
                << name << ", category " << category;
            // Without figures nothing is offered; a Junkman turbo needs induction.
            const bool locked = !car->packages || (category == Turbo && Offered(*car, Turbo) == 0);
            // A car with figures but no turbo package, such as "sl65", has only its Turbo box
            // locked.
            EXPECT_EQ(tuning.junkmanLocked, locked) << name << ", category " << category;
        }
    }
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{});
}

// The highest level the game offers is taken without a word, one more is not, in every
// category of every car (cars without figures are offered "Serie" alone).
TEST_F(EveryGameCar, TakesTheHighestLevelOfEveryCategoryAndNotOneMore) {
    // The empty entry is the round in which no level goes too far; the others push one category
    // each, Motor to Turbo.
    const std::vector<std::optional<int>> beyondIn = {std::nullopt, 0, 1, 2, 3, 4, 5, 6};
    for (const std::optional<int> beyond : beyondIn) {
        OpenSaveWithEveryCar([beyond](const GameCar& car) {
            test::LevelBytes levels{};
            for (int category = 0; category < kCategoryCount; ++category) {
                // An empty optional equals no number, so the first round adds nothing. With beyond
                // at 0, a car with four engine packages gets level 5 there and keeps its highest
                // level in the other six.
                const int extra = category == beyond ? 1 : 0;
                levels[category] = static_cast<std::uint8_t>(Offered(car, category) + extra);
            }
            return levels;
        });
        const std::vector<Message> expected =
            beyond ? std::vector<Message>{test::expected::kInvalidLevel} : std::vector<Message>{};
        for (std::size_t row = 0; row < editor.session().Rows().size(); ++row) {
            // Messages pile up from click to click; without clearing, a row would also be charged
            // with those of the rows before it.
            editor.messages.shown.clear();
            editor.ClickRow(row);
            EXPECT_EQ(editor.messages.shown, expected)
                << editor.Cell(row, Column::Name) << ", beyond in " << beyond.value_or(-1);
        }
    }
}

}  // namespace
}  // namespace kolbenhub
