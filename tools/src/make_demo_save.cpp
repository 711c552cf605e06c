// Writes the demo save game over the car list the program ships: the game's own cars in every
// situation the editor knows, so that a new player can try each feature without risking a save
// game of their own. Its header and checksums are the game's, so saving it corrects them as it
// would a real one.
//
//   kolbenhub_make_demo_save data/Cardata.bin build/demo/Demo-Spielstand

#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "format/car_list_parser.h"
#include "tools/save_builder.h"
#include "tools/whole_file.h"

namespace {

using kolbenhub::tools::KeyBytes;
using kolbenhub::tools::LevelBytes;
using kolbenhub::tools::SaveBuilder;
namespace layout = kolbenhub::layout;

struct DemoCar {
    int carIndex;  // in the shipped car list
    std::uint8_t filter;
    std::uint8_t dataSet;
    LevelBytes levels;
    std::uint8_t junkman;
};

constexpr std::uint8_t kCareer = layout::kFilterCareerCars;
constexpr std::uint8_t kMine = layout::kFilterMyCars;

constexpr DemoCar kDemoCars[] = {
    {2, kCareer, 1, {4, 3, 2, 1, 0, 2, 3}, 16},    // Audi A3: every level, a Junkman engine
    {1, kCareer, 2, {3, 2, 1, 3, 2, 1, 0}, 0},     // Porsche 911 Carrera S: fewer levels
    {9, kCareer, 3, {1, 1, 1, 3, 1, 1, 1}, 127},   // Porsche Carrera GT: all seven Junkman parts
    {15, kCareer, 4, {6, 0, 0, 0, 0, 0, 5}, 0},    // CLK 500: Motor and Turbo beyond its lists
    {21, kCareer, 5, {2, 2, 2, 2, 2, 2, 2}, 200},  // Mazda RX-8: a Junkman byte no game writes
    {21, kCareer, 88, {}, 0},                      // the same car again: the game keeps no block
    {28, kCareer, 6, {1, 1, 1, 0, 1, 1, 1}, 64},   // SL 500: a Junkman Nitro without Nitro level
    {33, kCareer, 7, {0, 0, 0, 2, 0, 0, 0}, 127},  // M3 GTR (Straßenversion): no Junkman turbo
    {37, kCareer, 8, {0, 0, 0, 0, 0, 0, 0}, 3},    // 911 GT2: no figures, so nothing offered
    {6, kMine, 9, {2, 1, 1, 2, 1, 1, 1}, 0},       // Porsche 911 Turbo S
    {24, kMine, 10, {2, 2, 1, 3, 2, 2, 1}, 32},    // Dodge Viper SRT-10
    {2, kMine, 11, {1, 1, 1, 1, 1, 1, 1}, 0},      // Audi A3
};

KeyBytes KeyOf(const kolbenhub::CarTable& cars, int carIndex) {
    const auto key = cars.at(static_cast<std::size_t>(carIndex)).key;
    if (!key) {
        throw std::runtime_error("car " + std::to_string(carIndex) + " has no key");
    }
    return KeyBytes(key->begin(), key->end());
}

kolbenhub::SaveBytes DemoSave(const kolbenhub::CarTable& cars) {
    SaveBuilder save;
    std::int64_t position = 412;
    for (const DemoCar& car : kDemoCars) {
        save.Record(position, KeyOf(cars, car.carIndex), car.filter, car.dataSet);
        if (car.dataSet < layout::kFirstDuplicateDataSet) {
            save.Levels(car.dataSet, car.levels).Junkman(car.dataSet, car.junkman);
        }
        position += 40;
    }
    return save.WithChecksums().Bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <car list> <save game to write>\n", argv[0]);
        return 2;
    }
    try {
        using kolbenhub::tools::ReadWholeFile;
        const kolbenhub::SaveBytes save = DemoSave(kolbenhub::ParseCarList(ReadWholeFile(argv[1])));
        kolbenhub::tools::WriteWholeFile(argv[2],
                                         {reinterpret_cast<const char*>(save.data()), save.size()});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
