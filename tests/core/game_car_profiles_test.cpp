// The facts of the game's cars held against a second statement of them, kept apart as a
// bookkeeper keeps a double entry: the published figures group the cars into five profiles of
// seven counts each, so a count swapped between two cars or mistyped in data/game_cars.tsv
// fails here by the car's name, not only in a picture of the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/game_cars.h"
#include "tools/whole_file.h"

namespace kolbenhub {
namespace {

using tools::GameCar;
using tools::Packages;

// The profiles as published, Motor to Turbo; no profile for a car without figures.
const std::map<char, Packages> kProfiles = {
    {'A', {4, 4, 3, 3, 3, 4, 3}}, {'B', {3, 3, 2, 3, 2, 3, 2}}, {'C', {2, 2, 1, 3, 2, 2, 1}},
    {'D', {1, 1, 1, 3, 1, 1, 1}}, {'E', {0, 0, 0, 3, 0, 0, 0}},
};
constexpr char kWithoutFigures = '-';

struct CarProfile {
    const char* vehicle;
    char profile;
};

void PrintTo(const CarProfile& car, std::ostream* out) {
    *out << car.vehicle << " (" << car.profile << ")";
}

const std::vector<CarProfile> kCarProfiles = {
    {"a3", 'A'},
    {"a4", 'A'},
    {"clio", 'A'},
    {"cobaltss", 'A'},
    {"cts", 'A'},
    {"eclipsegt", 'A'},
    {"gti", 'A'},
    {"is300", 'A'},
    {"punto", 'A'},
    {"rx8", 'A'},
    {"sl500", 'A'},
    {"supra", 'A'},
    {"tt", 'A'},
    {"997s", 'B'},
    {"caymans", 'B'},
    {"clk500", 'B'},
    {"db9", 'B'},
    {"elise", 'B'},
    {"gto", 'B'},
    {"imprezawrx", 'B'},
    {"lancerevo8", 'B'},
    {"monaro", 'B'},
    {"mustanggt", 'B'},
    {"rx7", 'B'},
    {"911turbo", 'C'},
    {"corvette", 'C'},
    {"gallardo", 'C'},
    {"viper", 'C'},
    {"carreragt", 'D'},
    {"fordgt", 'D'},
    {"murcielago", 'D'},
    {"slr", 'D'},
    {"bmwm3gtr", 'E'},
    {"bmwm3gtre46", 'E'},
    {"camaro", 'E'},
    {"corvettec6r", 'E'},
    {"sl65", 'E'},
    {"911gt2", kWithoutFigures},
    {"m3gtre46careerstart", kWithoutFigures},
};

const std::vector<GameCar>& GameCars() {
    static const std::vector<GameCar> cars =
        tools::ReadGameCars(tools::ReadWholeFile(KOLBENHUB_GAME_CARS));
    return cars;
}

class GameCarProfile : public ::testing::TestWithParam<CarProfile> {};

TEST_P(GameCarProfile, IsThePublishedOne) {
    const auto car =
        std::ranges::find(GameCars(), std::string(GetParam().vehicle), &GameCar::vehicle);
    ASSERT_NE(car, GameCars().end()) << "the facts have no car " << GetParam().vehicle;
    const std::optional<Packages> published = GetParam().profile == kWithoutFigures
                                                  ? std::nullopt
                                                  : std::optional(kProfiles.at(GetParam().profile));
    EXPECT_EQ(car->packages, published);
}

INSTANTIATE_TEST_SUITE_P(Facts, GameCarProfile, ::testing::ValuesIn(kCarProfiles),
                         [](const auto& info) { return std::string(info.param.vehicle); });

TEST(GameCarProfiles, NameEveryCarOfTheFactsOnce) {
    std::vector<std::string> named;
    for (const CarProfile& car : kCarProfiles) {
        named.emplace_back(car.vehicle);
    }
    std::vector<std::string> facts;
    for (const GameCar& car : GameCars()) {
        facts.push_back(car.vehicle);
    }
    std::ranges::sort(named);
    std::ranges::sort(facts);
    EXPECT_EQ(facts, named);
}

}  // namespace
}  // namespace kolbenhub
