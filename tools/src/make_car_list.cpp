// Writes the car list the program ships (data/Cardata.bin) from the facts of the game's cars
// (data/game_cars.tsv). Nobody edits the list by hand: change the facts, run this, and commit
// both; a test checks that the list is this tool's output.
//
//   kolbenhub_make_car_list data/game_cars.tsv data/Cardata.bin

#include <cstdio>
#include <exception>
#include <string>

#include "tools/game_car_list.h"
#include "tools/game_cars.h"
#include "tools/whole_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <facts of the game's cars> <car list to write>\n", argv[0]);
        return 2;
    }
    try {
        using namespace kolbenhub::tools;
        const std::string list = CarListFile(PlaceGameCars(ReadGameCars(ReadWholeFile(argv[1]))));
        WriteWholeFile(argv[2], list);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
