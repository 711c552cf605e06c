// How long listing the player's save games takes on a machine with many Steam games: 200
// Proton prefixes, each with the game's save folder holding 50 profiles, each profile its save
// game. Every profile's save game is looked at.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "format/save_game_list.h"
#include "format/save_layout.h"
#include "testkit/temp_folder.h"

namespace kolbenhub::bench {

namespace {

namespace fs = std::filesystem;

constexpr int kPrefixes = 200;
constexpr int kProfiles = 50;

class FakeMachine {
public:
    FakeMachine() {
        const fs::path compatData = Home() / ".local/share/Steam/steamapps/compatdata";
        for (int game = 0; game < kPrefixes; ++game) {
            const fs::path saves = compatData / std::to_string(100'000 + game) /
                                   "pfx/drive_c/users/steamuser/Documents/NFS Most Wanted";
            for (int profile = 0; profile < kProfiles; ++profile) {
                const std::string name = "Profil" + std::to_string(profile);
                fs::create_directories(saves / name);
                // Of a save game's size without writing its bytes: only its size is read.
                std::ofstream(saves / name / name).close();
                fs::resize_file(saves / name / name, layout::kSaveSize);
            }
        }
    }

    fs::path Home() const { return root_ / "home"; }

private:
    test::TempFolder root_;
};

void BM_FindSaveGames(benchmark::State& state) {
    const FakeMachine machine;
    SaveGamePlaces places;
    places.folders.home = machine.Home();
    std::size_t found = 0;
    for (auto _ : state) {
        found = FindSaveGames(places).size();
        benchmark::DoNotOptimize(found);
    }
    if (found != kPrefixes * kProfiles) {
        state.SkipWithError("not every save game was found");
    }
    state.counters["save_games"] = static_cast<double>(found);
}

BENCHMARK(BM_FindSaveGames)
    ->Name("FindSaveGames/200_proton_prefixes_50_profiles")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

}  // namespace kolbenhub::bench
