// Reading the facts of the game's cars (data/game_cars.tsv): a line that does not say plainly
// what the car offers, or a column line that is not the one the reader reads by, stops the
// reading with the line named, rather than making a car list from a guess.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/game_cars.h"

namespace kolbenhub {
namespace {

constexpr const char* kColumns =
    "vehicle\tfrontend\tname\tkey\tengine\ttransmission\tchassis\tnitrous\ttires\tbrakes\t"
    "turbo\tlevels_source\n";

// A car's line with the seven package columns as given, Motor first.
std::string CarLine(const std::vector<std::string>& packages) {
    std::string line = "a3\ta3_20t\tAudi A3 3.2 quattro\t7BC1727BE514C4D5";
    for (const std::string& count : packages) {
        line += '\t' + count;
    }
    return line + "\tnotes\n";
}

const std::string kWithFigures = CarLine({"4", "4", "3", "3", "3", "4", "3"});
const std::string kWithoutFigures = CarLine({"", "", "", "", "", "", ""});

const std::string kSource = "source\tnotes\tthe published notes\n";

// The source, the columns, then two good cars: the line after them is line 5.
std::string Facts(const std::string& columns, const std::string& last,
                  const std::string& source = kSource) {
    return source + columns + kWithFigures + kWithoutFigures + last;
}

TEST(ReadingTheFacts, TakesSevenCountsOrSevenEmptyColumns) {
    const std::vector<tools::GameCar> cars = tools::ReadGameCars(Facts(kColumns, ""));
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[0].packages, (tools::Packages{4, 4, 3, 3, 3, 4, 3}));
    EXPECT_EQ(cars[1].packages, std::nullopt);
}

struct BrokenFacts {
    const char* name;
    std::string facts;
    const char* line;  // the line the refusal names
};

void PrintTo(const BrokenFacts& facts, std::ostream* out) {
    *out << facts.name;
}

class RefusedFacts : public ::testing::TestWithParam<BrokenFacts> {};

TEST_P(RefusedFacts, NameTheirLine) {
    try {
        const std::vector<tools::GameCar> cars = tools::ReadGameCars(GetParam().facts);
        FAIL() << "read as " << cars.size() << " cars";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind(std::string(GetParam().line) + ": ", 0), 0u)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedFacts,
    ::testing::Values(
        BrokenFacts{"TheLastTwoPackagesEmpty",
                    Facts(kColumns, CarLine({"4", "4", "3", "3", "3", "", ""})), "line 5"},
        BrokenFacts{"OnlyTheFirstPackageEmpty",
                    Facts(kColumns, CarLine({"", "4", "3", "3", "3", "4", "3"})), "line 5"},
        BrokenFacts{"OnlyThePackagesOfMotorGiven",
                    Facts(kColumns, CarLine({"4", "", "", "", "", "", ""})), "line 5"},
        BrokenFacts{"ACountWithALetterAfterIt",
                    Facts(kColumns, CarLine({"4", "4", "3x", "3", "3", "4", "3"})), "line 5"},
        BrokenFacts{"ACountWithASpaceAfterIt",
                    Facts(kColumns, CarLine({"4", "4", "3", "3", "3", "4", "3 "})), "line 5"},
        BrokenFacts{"ACountWithASign",
                    Facts(kColumns, CarLine({"+4", "4", "3", "3", "3", "4", "3"})), "line 5"},
        BrokenFacts{"ANegativeCount",
                    Facts(kColumns, CarLine({"4", "4", "3", "3", "-1", "4", "3"})), "line 5"},
        BrokenFacts{"NoColumnLine", Facts("", ""), "line 2"},
        BrokenFacts{"AColumnMissing",
                    Facts("vehicle\tfrontend\tname\tkey\tengine\ttransmission\tchassis\tnitrous\t"
                          "tires\tbrakes\tlevels_source\n",
                          ""),
                    "line 2"},
        BrokenFacts{"TwoColumnsMoved",
                    Facts("vehicle\tfrontend\tname\tkey\ttransmission\tengine\tchassis\tnitrous\t"
                          "tires\tbrakes\tturbo\tlevels_source\n",
                          ""),
                    "line 2"},
        BrokenFacts{"ASourceNoSourceLineGives", Facts(kColumns, "", "# no source\n"), "line 3"},
        BrokenFacts{"ASourceGivenTwice", Facts(kColumns, "", kSource + kSource), "line 2"},
        BrokenFacts{"ASourceWithoutCitation", Facts(kColumns, "", "source\tnotes\n"), "line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolbenhub
