#pragma once

// The car list the program ships, made from the game's cars: each car at the place whose
// rules give exactly the levels and Junkman parts the game offers it.
//
// - A car with figures goes to a place whose level group offers packages + 1 levels in every
//   category. Its Junkman turbo is locked exactly where it has no turbo package, since the
//   game fits a Junkman turbo only to a car with induction; no such car gets all parts locked.
// - A car without figures is offered nothing: a place of group 6 with all parts locked.
// - Cars that share a group and a lock take its places in ascending order, sorted by their
//   vehicle name, so the list does not depend on the order of the facts file's lines.
// - Every place no car takes is free: its key is "FREI" and the place's number in four
//   digits, as ASCII ("FREI0035" for place 35), a key no car of the game has, since the game's
//   keys are name hashes; its name is "Freier Platz 35".

#include <string>
#include <vector>

#include "tools/game_cars.h"

namespace kolbenhub::tools {

struct CarListLine {
    Bytes key;
    std::string name;  // UTF-8
};

// The places of the game's car list, place 1 first. Throws std::runtime_error when a car's
// key is not the hash of its names, or when the rules have no place left for a car.
std::vector<CarListLine> PlaceGameCars(const std::vector<GameCar>& cars);

// The car list file's bytes: "KEY = name" and CR LF a line, the names in Windows-1252.
// Throws std::runtime_error for a name the code page cannot write.
std::string CarListFile(const std::vector<CarListLine>& lines);

}  // namespace kolbenhub::tools
