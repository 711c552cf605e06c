// Writes the demo save game: the sample car list's cars in every situation the editor knows,
// so that a new player can try each feature without risking a save game of their own. Its
// header and checksums are the game's, so saving it corrects them as it would a real one.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/sample_keys.h"
#include "tools/save_builder.h"

namespace {

using kolbenhub::tools::LevelBytes;
using kolbenhub::tools::SampleKey;
using kolbenhub::tools::SaveBuilder;
namespace layout = kolbenhub::layout;

struct DemoCar {
    int carIndex;
    std::uint8_t filter;
    std::uint8_t dataSet;
    LevelBytes levels;
    std::uint8_t junkman;
};

constexpr std::uint8_t kCareer = layout::kFilterCareerCars;
constexpr std::uint8_t kMine = layout::kFilterMyCars;

constexpr DemoCar kDemoCars[] = {
    {2, kCareer, 1, {4, 3, 2, 1, 0, 2, 3}, 16},    // every level, a Junkman engine
    {1, kCareer, 2, {3, 2, 1, 3, 2, 1, 0}, 0},     // fewer levels to choose from
    {9, kCareer, 3, {1, 1, 1, 3, 1, 1, 1}, 127},   // all seven Junkman parts
    {15, kCareer, 4, {6, 0, 0, 0, 0, 0, 5}, 0},    // Motor and Turbo beyond the car's lists
    {21, kCareer, 5, {2, 2, 2, 2, 2, 2, 2}, 200},  // a Junkman byte no game writes
    {21, kCareer, 88, {}, 0},                      // the same car again: the game keeps no block
    {28, kCareer, 6, {1, 1, 1, 0, 1, 1, 1}, 64},   // a Junkman Nitro without a Nitro level
    {33, kCareer, 7, {0, 0, 0, 2, 0, 0, 0}, 127},  // takes no Junkman turbo
    {45, kCareer, 8, {0, 0, 0, 0, 0, 0, 0}, 3},    // takes no Junkman parts at all
    {52, kCareer, 9, {1, 2, 3, 1, 2, 3, 1}, 5},    // a car of no level group
    {6, kMine, 10, {2, 1, 1, 2, 1, 1, 1}, 0},
    {24, kMine, 11, {2, 2, 1, 3, 2, 2, 1}, 32},
    {2, kMine, 12, {1, 1, 1, 1, 1, 1, 1}, 0},
};

// Creates or replaces the file, and the folders it lies in.
void WriteFile(const std::filesystem::path& path, const kolbenhub::SaveBytes& bytes) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <save game to write>\n", argv[0]);
        return 2;
    }
    SaveBuilder save;
    std::int64_t position = 412;
    for (const DemoCar& car : kDemoCars) {
        save.Record(position, SampleKey(car.carIndex), car.filter, car.dataSet);
        if (car.dataSet < layout::kFirstDuplicateDataSet) {
            save.Levels(car.dataSet, car.levels).Junkman(car.dataSet, car.junkman);
        }
        position += 40;
    }
    try {
        WriteFile(argv[1], save.WithChecksums().Bytes());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
