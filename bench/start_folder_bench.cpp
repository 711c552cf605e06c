// How long finding the open-file dialog's start folder takes on a Linux player's machine with
// many Steam games: 200 Proton prefixes in two Steam libraries, the second one listed in
// libraryfolders.vdf, ~/.steam/steam linking to Steam's own folder, a Wine prefix without the
// game, and the game's save folder only in the very last prefix, so that every place is read.

#include <benchmark/benchmark.h>

#include <string>

#include "format/save_folder.h"
#include "testkit/temp_folder.h"
#include "tools/whole_file.h"

namespace kolbenhub::bench {

namespace {

namespace fs = std::filesystem;

constexpr int kPrefixes = 200;
constexpr int kPrefixesInSecondLibrary = 50;

void CreatePrefix(const fs::path& compatData, int game, bool withTheGame) {
    const fs::path users = compatData / std::to_string(100'000 + game) / "pfx/drive_c/users";
    fs::create_directories(users / "Public/Documents");
    fs::create_directories(users / "steamuser/Documents/Andere Spiele");
    if (withTheGame) {
        fs::create_directories(users / "steamuser/Documents/NFS Most Wanted");
    }
}

// A player's home folder and second Steam library, removed again at the end.
class FakeMachine {
public:
    FakeMachine() {
        const fs::path steam = Home() / ".local/share/Steam";
        const fs::path second = root_ / "SteamBibliothek";
        for (int game = 0; game < kPrefixes; ++game) {
            const bool inSecond = game >= kPrefixes - kPrefixesInSecondLibrary;
            CreatePrefix((inSecond ? second : steam) / "steamapps/compatdata", game,
                         game == kPrefixes - 1);
        }
        tools::WriteWholeFile(steam / "steamapps/libraryfolders.vdf",
                              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                                  steam.string() + "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                                  second.string() + "\"\n\t}\n}\n");
        fs::create_directories(Home() / ".steam");
        fs::create_directory_symlink(steam, Home() / ".steam/steam");
        fs::create_directories(Home() / ".wine/drive_c/users/player/Documents");
    }

    fs::path Home() const { return root_ / "home"; }

private:
    test::TempFolder root_;
};

void BM_StartFolder(benchmark::State& state) {
    const FakeMachine machine;
    SaveFolderPlaces places;
    places.home = machine.Home();
    places.remembered = machine.Home() / "gelöscht";
    fs::path found;
    for (auto _ : state) {
        found = StartFolder(places);
        benchmark::DoNotOptimize(found);
    }
    if (found.filename() != "NFS Most Wanted") {
        state.SkipWithError("the game's save folder was not found");
    }
    state.counters["prefixes"] = kPrefixes;
}

BENCHMARK(BM_StartFolder)
    ->Name("StartFolder/200_proton_prefixes")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

}  // namespace kolbenhub::bench
