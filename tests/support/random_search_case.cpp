/*
 * Makes a search case out of one seeded generator that is handed by reference through every step.
 * Each roll moves the generator on, so adding, dropping or reordering a roll changes what follows
 * for the same seed. The car table comes first because the planted records take their keys from
 * it, and the noise goes in before the records so that it cannot overwrite them. Positions in the
 * save game count from 1.
 */
#include "support/random_search_case.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "format/save_layout.h"
#include "support/save_builder.h"

namespace kolbenhub::test {

namespace {

using Random = std::mt19937;

// Both ends are included, and low must not exceed high.
int Roll(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Percent 30 holds for the rolls 1 to 30 of 100; 0 never holds and 100 always does.
bool Chance(Random& random, int percent) {
    return Roll(random, 1, 100) <= percent;
}

// Mostly zero bytes and the two filter bytes, so that patterns turn up everywhere.
std::uint8_t DenseByte(Random& random) {
    // Repeated entries act as weights: five of the ten are zero, so with the one roll in ten that
    // takes any byte, about 45 percent of the bytes are zero.
    constexpr std::array<std::uint8_t, 10> kBytes = {0, 0, 0, 0, 0, 2, 4, 1, 0x11, 2};
    if (Chance(random, 10)) {
        return static_cast<std::uint8_t>(Roll(random, 0, 255));
    }
    return kBytes[static_cast<std::size_t>(Roll(random, 0, kBytes.size() - 1))];
}

KeyBytes RandomKey(Random& random) {
    constexpr std::array<std::uint8_t, 5> kKeyBytes = {0x00, 0x01, 0x02, 0x04, 0x11};
    // Four keys in five have 0 to 3 bytes. Length 0 gives an empty key, which is still a key: its
    // pattern is the zero bytes followed directly by the filter.
    const int length = Chance(random, 80) ? Roll(random, 0, 3) : Roll(random, 4, 14);
    KeyBytes key;
    for (int i = 0; i < length; ++i) {
        key.push_back(kKeyBytes[static_cast<std::size_t>(Roll(random, 0, kKeyBytes.size() - 1))]);
    }
    return key;
}

std::vector<CarTableEntry> RandomCars(Random& random) {
    std::vector<CarTableEntry> cars;
    const int count = Roll(random, 1, 12);
    for (int i = 0; i < count; ++i) {
        CarTableEntry car{"Wagen " + std::to_string(i + 1), RandomKey(random)};
        if (Chance(random, 10)) {
            car.key.reset();  // its key text was no hexadecimal number
        } else if (!cars.empty() && Chance(random, 20)) {
            // Each pass adds one car, so the table holds i cars here and i - 1 is its last index.
            // The copied key may itself be missing.
            car.key = cars[static_cast<std::size_t>(Roll(random, 0, i - 1))].key;
        } else if (!cars.empty() && cars.back().key && Chance(random, 20)) {
            // A previous key 01 becomes 01 02 here. The test for a key in the condition is needed
            // before it is read.
            car.key = *cars.back().key;  // the previous car's key and one byte more
            car.key->push_back(0x02);
        }
        cars.push_back(std::move(car));
    }
    return cars;
}

void FillDense(SaveBuilder& save, Random& random, std::int64_t first, std::int64_t length) {
    for (std::int64_t position = first; position < first + length; ++position) {
        save.Byte(position, DenseByte(random));
    }
}

void FillRegions(SaveBuilder& save, Random& random) {
    const auto size = static_cast<std::int64_t>(layout::kSaveSize);
    const int regions = Roll(random, 1, 5);
    for (int i = 0; i < regions; ++i) {
        const int length = Roll(random, 8, 400);
        // The highest start puts the region's last byte on the save game's last: with length 8 it
        // is size - 7, covering size - 7 to size.
        FillDense(save, random, Roll(random, 1, static_cast<int>(size) - length + 1), length);
    }
    // Half of the cases also end in noise that reaches the very last byte, which a region above
    // does only by chance.
    if (Chance(random, 50)) {
        const int length = Roll(random, 8, 60);
        FillDense(save, random, size - length + 1, length);
    }
}

// Records of the table's cars, now and then right behind each other or near the end.
void PlantRecords(SaveBuilder& save, Random& random, const std::vector<CarTableEntry>& cars) {
    // Keeps a record's start at least 30 bytes before the last position.
    const int last = static_cast<int>(layout::kSaveSize) - 30;
    int position = Roll(random, 1, last);
    const int count = Roll(random, 0, 6);
    for (int i = 0; i < count; ++i) {
        const CarTableEntry& car = cars[static_cast<std::size_t>(Roll(random, 0, cars.size() - 1))];
        if (!car.key) {
            // The pass is used up, so fewer records than count may be planted.
            continue;
        }
        // A step of 1 to 25 can start a record inside the one before, even before the point from
        // which the reference search goes on. The cap at last keeps a chain of such steps within
        // the save game.
        position = Chance(random, 30) ? std::min(position + Roll(random, 1, 25), last)
                                      : Roll(random, 1, last);
        // Seven records in ten get a data set with a tuning block, 0 included. Nothing stops two
        // records from drawing the same data set and so sharing its block.
        const int dataSet = Chance(random, 70) ? Roll(random, 0, 87) : Roll(random, 88, 255);
        const auto filter = Chance(random, 50) ? layout::kFilterCareerCars : layout::kFilterMyCars;
        save.Record(position, *car.key, filter, static_cast<std::uint8_t>(dataSet));
        if (dataSet < layout::kFirstDuplicateDataSet) {
            LevelBytes levels{};
            for (std::uint8_t& level : levels) {
                level = static_cast<std::uint8_t>(Roll(random, 0, 6));
            }
            save.Levels(dataSet, levels)
                .Junkman(dataSet, static_cast<std::uint8_t>(Roll(random, 0, 255)));
        }
    }
}

// Now and then a car's pattern among the last bytes, where its record would not fit.
void PlantNearTheEnd(SaveBuilder& save, Random& random, const std::vector<CarTableEntry>& cars) {
    const CarTableEntry& car = cars[static_cast<std::size_t>(Roll(random, 0, cars.size() - 1))];
    // A car without a key returns before the chance is rolled, so it uses up no random number.
    if (!car.key || !Chance(random, 25)) {
        return;
    }
    const auto patternSize = static_cast<int>(layout::kPatternZeroBytes + car.key->size() + 1);
    // The last start at which the whole pattern still fits: a pattern of n bytes from size - n + 1
    // ends at size. The roll below goes up to 20 bytes further forward.
    const int last = static_cast<int>(layout::kSaveSize) - patternSize + 1;
    const auto filter = Chance(random, 50) ? layout::kFilterCareerCars : layout::kFilterMyCars;
    save.Pattern(Roll(random, last - 20, last), *car.key, filter);
}

}  // namespace

RandomSearchCase MakeRandomSearchCase(std::uint32_t seed) {
    Random random(seed);
    RandomSearchCase result;
    result.cars = RandomCars(random);
    SaveBuilder save;
    FillRegions(save, random);
    PlantRecords(save, random, result.cars);
    PlantNearTheEnd(save, random, result.cars);
    result.save = save.Bytes();
    // Rolled apart from the records' own filters, so a case can hold records that the search has
    // to pass over.
    result.filter = Chance(random, 50) ? layout::kFilterCareerCars : layout::kFilterMyCars;
    return result;
}

}  // namespace kolbenhub::test
