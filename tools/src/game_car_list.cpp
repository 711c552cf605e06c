/*
 * Gives each car the lowest free place whose rules match its packages, fills the other places with
 * placeholders and renders the result as text. PlaceGameCars checks each key, sorts the cars,
 * derives the rules each one needs and searches the places from 1 upward. CarListFile then writes
 * the lines in the order it gets them. No line carries its place number, so that order alone ties
 * a car to its rules.
 */
#include "tools/game_car_list.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "format/code_page.h"
#include "rules/car_rules.h"
#include "rules/level_table.h"
#include "tools/car_key_hash.h"

namespace kolbenhub::tools {

namespace {

// The places of the game's car list: those the rules give a level group.
constexpr int kPlaces = static_cast<int>(kCarListPlaces);

// The level group whose lists offer exactly packages + 1 levels in every category.
std::optional<int> GroupOffering(const Packages& packages) {
    // The lowest fitting group wins. A count of 3 needs a list of 4 levels, and a count of 0 a
    // list of 1.
    for (int group = 1; group <= kLevelGroupCount; ++group) {
        const GroupLists& lists = LevelGroupLists(group);
        const bool fits = std::equal(
            lists.begin(), lists.end(), packages.begin(),
            [](LevelList list, int count) { return LevelCount(list) == std::size_t(count) + 1; });
        if (fits) {
            return group;
        }
    }
    return std::nullopt;
}

// The rules a car's place must have for the editor to offer what the game offers.
CarRules RulesFor(const GameCar& car) {
    if (!car.packages) {
        // Offered nothing: the group that offers no package in any category.
        return {*GroupOffering(Packages{}), JunkmanLock::AllParts};
    }
    const std::optional<int> group = GroupOffering(*car.packages);
    if (!group) {
        throw std::runtime_error(car.vehicle + ": no level group offers its packages");
    }
    const bool induction = (*car.packages)[Turbo] > 0;
    return {*group, induction ? JunkmanLock::None : JunkmanLock::TurboPart};
}

// Hashes the front end's name first, as GameCarKey expects, so a mistyped name or key in the facts
// stops the run before any car is placed.
void CheckKey(const GameCar& car) {
    if (GameCarKey(car.frontend, car.vehicle) != car.key) {
        throw std::runtime_error(car.vehicle + ": its key is not the hash of " + car.frontend +
                                 " and " + car.vehicle);
    }
}

// Four digits and the terminating zero fill the buffer. The key comes to 8 bytes, as long as a
// car's hashed key.
CarListLine FreePlace(int place) {
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04d", place);
    const std::string text = std::string("FREI") + digits;
    return {Bytes(text.begin(), text.end()), "Freier Platz " + std::to_string(place)};
}

}  // namespace

std::vector<CarListLine> PlaceGameCars(const std::vector<GameCar>& cars) {
    std::vector<const GameCar*> byName;
    for (const GameCar& car : cars) {
        CheckKey(car);
        byName.push_back(&car);
    }
    // Sorts pointers, so the caller's cars stay where they are. Cars with equal vehicle names keep
    // their order in the input.
    std::stable_sort(byName.begin(), byName.end(),
                     [](const GameCar* a, const GameCar* b) { return a->vehicle < b->vehicle; });

    std::vector<std::optional<CarListLine>> places(kPlaces);
    for (const GameCar* car : byName) {
        const CarRules wanted = RulesFor(*car);
        int place = 1;
        // The bound is tested first, since place kPlaces + 1 has no slot. If places 3 and 8 share
        // the wanted rules, the first such car takes 3 and the next one 8.
        while (place <= kPlaces && (places[place - 1] || RulesOfCar(place) != wanted)) {
            ++place;
        }
        if (place > kPlaces) {
            throw std::runtime_error(car->vehicle + ": no place left with its rules");
        }
        places[place - 1] = CarListLine{car->key, car->name};
    }
    std::vector<CarListLine> lines;
    for (int place = 1; place <= kPlaces; ++place) {
        lines.push_back(places[place - 1].value_or(FreePlace(place)));
    }
    return lines;
}

std::string CarListFile(const std::vector<CarListLine>& lines) {
    std::string file;
    for (const CarListLine& line : lines) {
        const std::optional<std::string> name = Utf8ToCp1252(line.name);
        if (!name) {
            throw std::runtime_error(line.name + ": not writable in Windows-1252");
        }
        for (const std::uint8_t byte : line.key) {
            char digits[3];
            // Two digits with a leading zero: byte 0x0A becomes "0A", so each byte keeps its
            // width.
            std::snprintf(digits, sizeof digits, "%02X", byte);
            file += digits;
        }
        file += " = " + *name + "\r\n";
    }
    return file;
}

}  // namespace kolbenhub::tools
