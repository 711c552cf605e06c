// Writes seeds of a save game's full size for save_search_full_size_fuzzer: inputs of a few kB
// never reach the tuning blocks, which begin at byte 27,894, nor a record at a file's end. The
// seeds are the demo save game with both filters, and records at the first and last places.
// Each seed is laid out as the fuzz target reads its input: the car list's text with every
// backslash doubled, a backslash and one other byte to end it, the save game, then the filter
// byte (odd for the player's own cars).
//
//   save_search_seeds data/Cardata.bin build-fuzz/demo/Demo-Spielstand SEED-FOLDER

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "format/car_list_parser.h"
#include "format/car_search.h"
#include "format/save_layout.h"
#include "save_search_input.h"
#include "tools/save_builder.h"
#include "tools/whole_file.h"

namespace {

using namespace kolbenhub;
using tools::KeyBytes;
using tools::SaveBuilder;

bool KeyIsIn(const SaveBytes& save, const Car& car) {
    return car.key &&
           std::search(save.begin(), save.end(), car.key->begin(), car.key->end()) != save.end();
}

// The lines of the car list whose keys the save game holds, as long as they fit.
std::string ListOf(std::string_view list, const SaveBytes& save) {
    std::string text;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::min(list.find('\n', at), list.size() - 1) + 1;
        const std::string_view line = list.substr(at, end - at);
        at = end;
        const CarTable car = ParseCarList(line);
        if (car.size() == 1 && KeyIsIn(save, car.at(1)) &&
            text.size() + line.size() <= fuzz::kMaxCarListText) {
            text += line;
        }
    }
    return text;
}

std::string Seed(std::string_view listText, const SaveBytes& save, std::uint8_t filter) {
    std::string seed;
    for (const char c : listText) {
        seed += c == '\\' ? "\\\\" : std::string(1, c);
    }
    seed += "\\x";
    seed.append(save.begin(), save.end());
    seed += filter == layout::kFilterMyCars ? '\1' : '\0';
    return seed;
}

// The last place where a record's data-set number still lies inside the save game.
constexpr auto kLastRecord =
    static_cast<std::int64_t>(layout::kSaveSize - layout::kDataSetDistance);

// A car's records where a file begins and at the last place.
SaveBytes Edges(const KeyBytes& key) {
    return SaveBuilder()
        .Record(1, key, layout::kFilterCareerCars, 1)
        .Record(kLastRecord, key, layout::kFilterCareerCars, 2)
        .Bytes();
}

// The second record one place later, so that its data-set number would lie past the end.
SaveBytes PastTheEnd(const KeyBytes& key) {
    const auto pattern = kLastRecord + 1 + static_cast<std::int64_t>(layout::kRecordLead);
    return SaveBuilder()
        .Record(1, key, layout::kFilterCareerCars, 1)
        .Pattern(pattern, key, layout::kFilterCareerCars)
        .Bytes();
}

void WriteSeeds(const std::string& list, const SaveBytes& demo, const std::filesystem::path& to) {
    const std::string demoList = ListOf(list, demo);
    const CarTable demoCars = ParseCarList(demoList);
    const auto found = FindCarRecords(demoCars, demo, layout::kFilterCareerCars);
    if (!found || found->empty()) {
        throw std::runtime_error("the search finds no car of the list in the demo save game");
    }
    const Car first = demoCars.at(1);
    const std::string firstLine = demoList.substr(0, demoList.find('\n') + 1);
    std::filesystem::create_directories(to);
    tools::WriteWholeFile(to / "demo_career", Seed(demoList, demo, layout::kFilterCareerCars));
    tools::WriteWholeFile(to / "demo_mine", Seed(demoList, demo, layout::kFilterMyCars));
    const KeyBytes key(first.key->begin(), first.key->end());
    tools::WriteWholeFile(to / "edges", Seed(firstLine, Edges(key), layout::kFilterCareerCars));
    tools::WriteWholeFile(to / "past_the_end",
                          Seed(firstLine, PastTheEnd(key), layout::kFilterCareerCars));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <car list> <demo save game> <seed folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::string demo = tools::ReadWholeFile(argv[2]);
        WriteSeeds(tools::ReadWholeFile(argv[1]), SaveBytes(demo.begin(), demo.end()), argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
