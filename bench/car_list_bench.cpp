// How long reading the car list takes at start-up: the sample list the program ships and the
// largest list the file allows, side by side. Each run reads the file, builds the table with
// its key index and frees it again, as the program does between its start and its end.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "bench/temporary_folder.h"
#include "bench/workload_cars.h"
#include "savegame/car_list_file.h"
#include "savegame/form_controls.h"

namespace kolbenhub::bench {

namespace {

struct CountedMessages : MessageBoxes {
    void Inform(const Message&) override { ++shown; }
    int shown = 0;
};

std::string SampleList() {
    std::ifstream file(KOLBENHUB_SAMPLE_CAR_LIST, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the sample car list");
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ReadCarList(benchmark::State& state, const std::string& list) {
    const TemporaryFolder folder;
    folder.Write(kCarListFileName, list);
    CountedMessages messages;
    std::size_t cars = 0;
    for (auto _ : state) {
        const std::optional<CarTable> table = LadeWagenliste(folder.Path(), messages);
        cars = table ? table->size() : 0;
    }
    if (messages.shown > 0) {
        state.SkipWithError("the car list could not be read");
    }
    state.counters["cars"] = static_cast<double>(cars);
}

void BM_ReadSampleList(benchmark::State& state) {
    ReadCarList(state, SampleList());
}

void BM_ReadLargestList(benchmark::State& state) {
    ReadCarList(state, CarListText(GeneratedCars(kMaxCars)));
}

// Medians of several runs, so that a busy moment of the machine does not decide the figure.
BENCHMARK(BM_ReadSampleList)
    ->Name("ReadCarList/sample")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadLargestList)
    ->Name("ReadCarList/32767cars")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

}  // namespace kolbenhub::bench
