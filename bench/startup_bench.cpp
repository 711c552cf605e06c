// Start-up time and peak memory of the editor, with the shipped car list and with the largest
// one, against a bare Qt window with a label and a button in the program's font (bare_window.h)
// and against that window lettered with all the program's texts (lettered_window_probe.cpp):
// each the median of several runs, and their ratios. The figures inform; the exit status only
// tells whether every probe ran. scripts/bench reads the medians from the CSV file and sets them
// beside the targets.
//
//   startup_bench [--runs N] [--platform NAME] [--out FILE]
//
// The platform is Qt's: offscreen by default, which needs no display; xcb measures on the X
// server that DISPLAY names, where the window is mapped and exposed as on a desktop.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "format/car_list_file.h"
#include "format/whole_file.h"
#include "probe_folder.h"
#include "probe_run.h"
#include "workload_cars.h"

namespace kolbenhub::bench {

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultRuns = 15;
constexpr const char* kDefaultPlatform = "offscreen";

struct Case {
    std::string_view key;  // the case's name in the CSV file
    std::string_view label;
    const ProbeFolder& folder;
    std::vector<ProbeRun> runs;
};

struct Medians {
    double milliseconds;
    double peakMiB;
};

std::string ReadFile(const fs::path& path) {
    const std::variant<FileContent, FileProblem> read = ReadWholeFile(path);
    const auto* bytes = std::get_if<FileContent>(&read);
    if (bytes == nullptr) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {bytes->begin(), bytes->end()};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Medians MediansOf(const std::vector<ProbeRun>& runs) {
    std::vector<double> times;
    std::vector<double> peaks;
    for (const ProbeRun& run : runs) {
        times.push_back(run.milliseconds);
        peaks.push_back(run.peakMiB);
    }
    return {Median(times), Median(peaks)};
}

// The cases take turns, so that a slow moment of the machine does not fall on one alone.
bool RunAll(std::vector<Case>& cases, int runs) {
    for (int round = -1; round < runs; ++round) {  // round -1 warms the file cache
        for (Case& each : cases) {
            const auto run = RunProbe(each.folder.Program());
            if (!run) {
                std::fprintf(stderr, "startup_bench: %s did not start and end cleanly\n",
                             each.folder.Program().c_str());
                return false;
            }
            if (round >= 0) {
                each.runs.push_back(*run);
            }
        }
    }
    return true;
}

void PrintRatio(std::string_view what, double ratio) {
    std::printf("  %-44.*s %5.2f\n", static_cast<int>(what.size()), what.data(), ratio);
}

void PrintMedians(std::string_view label, const Medians& medians) {
    std::printf("  %-32.*s %8.1f ms %8.1f MiB peak\n", static_cast<int>(label.size()), label.data(),
                medians.milliseconds, medians.peakMiB);
}

// The medians of the case with the key, printed.
Medians PrintedMedians(const std::vector<Case>& cases, std::string_view key) {
    const Case& named = *std::find_if(cases.begin(), cases.end(),
                                      [key](const Case& each) { return each.key == key; });
    const Medians medians = MediansOf(named.runs);
    PrintMedians(named.label, medians);
    return medians;
}

void Report(const std::vector<Case>& cases, int runs, const char* platform) {
    std::printf("Start-up until the window is shown, median of %d runs (%s):\n", runs, platform);
    const Medians ofShipped = PrintedMedians(cases, "editor");
    const Medians ofLargest = PrintedMedians(cases, "editor_largest");
    const Medians ofLettered = PrintedMedians(cases, "lettered");
    const Medians ofBare = PrintedMedians(cases, "bare");
    std::printf("Ratios:\n");
    PrintRatio("start-up, editor / bare window", ofShipped.milliseconds / ofBare.milliseconds);
    PrintRatio("start-up, lettered window / bare window",
               ofLettered.milliseconds / ofBare.milliseconds);
    PrintRatio("peak memory, editor / bare window", ofShipped.peakMiB / ofBare.peakMiB);
    PrintRatio("start-up, 32,767-car list / shipped list",
               ofLargest.milliseconds / ofShipped.milliseconds);
}

// One line a case: its key, median time in milliseconds and median peak in MiB.
bool WriteCsv(const char* path, const std::vector<Case>& cases) {
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        return false;
    }
    std::fprintf(file, "case,milliseconds,peak_mib\n");
    for (const Case& each : cases) {
        const Medians medians = MediansOf(each.runs);
        std::fprintf(file, "%.*s,%.3f,%.2f\n", static_cast<int>(each.key.size()), each.key.data(),
                     medians.milliseconds, medians.peakMiB);
    }
    return std::fclose(file) == 0;
}

// The value after an option, or null where the command line does not give it.
const char* OptionValue(int argc, char** argv, std::string_view option) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (option == argv[i]) {
            return argv[i + 1];
        }
    }
    return nullptr;
}

int Run(int argc, char** argv) {
    const char* runsOption = OptionValue(argc, argv, "--runs");
    const int runs = runsOption != nullptr ? std::max(1, std::atoi(runsOption)) : kDefaultRuns;
    const char* platformOption = OptionValue(argc, argv, "--platform");
    const char* platform = platformOption != nullptr ? platformOption : kDefaultPlatform;
    // The build puts the probes and the shipped car list beside this harness.
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    setenv("QT_QPA_PLATFORM", platform, 1);

    // The car lists go straight to the probes' folders: the harness stays small, as its size
    // at each fork counts towards the probe's peak.
    const ProbeFolder shipped(here / "kolbenhub_startup_probe", ReadFile(here / kCarListFileName));
    const ProbeFolder largest(here / "kolbenhub_startup_probe",
                              CarListText(GeneratedCars(kMaxCars)));
    const ProbeFolder lettered(here / "lettered_window_probe", std::nullopt);
    const ProbeFolder bare(here / "bare_window_probe", std::nullopt);

    std::vector<Case> cases = {{"editor", "editor, shipped car list", shipped, {}},
                               {"editor_largest", "editor, 32,767-car list", largest, {}},
                               {"lettered", "bare window, the editor's texts", lettered, {}},
                               {"bare", "bare Qt window with text", bare, {}}};
    if (!RunAll(cases, runs)) {
        return 1;
    }
    Report(cases, runs, platform);
    const char* out = OptionValue(argc, argv, "--out");
    if (out != nullptr && !WriteCsv(out, cases)) {
        std::fprintf(stderr, "startup_bench: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

}  // namespace

}  // namespace kolbenhub::bench

int main(int argc, char** argv) {
    try {
        return kolbenhub::bench::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
