// How long reading the car list takes at start-up: the list the program ships and the
// largest list the file allows, side by side. Each run reads the file, builds the table with
// its key index and frees it again, as the program does between its start and its end.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "format/car_list_file.h"
#include "format/whole_file.h"
#include "testkit/temp_folder.h"
#include "workload_cars.h"

namespace kolbenhub::bench {

namespace {

std::string ShippedList() {
    const std::variant<FileContent, FileProblem> read = ReadWholeFile(KOLBENHUB_SHIPPED_CAR_LIST);
    const auto* bytes = std::get_if<FileContent>(&read);
    if (bytes == nullptr) {
        throw std::runtime_error("cannot read the shipped car list");
    }
    return {bytes->begin(), bytes->end()};
}

void MeasureReading(benchmark::State& state, const std::string& list) {
    const test::TempFolder folder;
    folder.Write(kCarListFileName, list);
    std::size_t cars = 0;
    bool failed = false;
    for (auto _ : state) {
        const std::variant<CarTable, FileProblem> table =
            ReadCarListFile(CarListPath(folder.Path()));
        failed = failed || !std::holds_alternative<CarTable>(table);
        cars = failed ? 0 : std::get<CarTable>(table).size();
    }
    if (failed) {
        state.SkipWithError("the car list could not be read");
    }
    state.counters["cars"] = static_cast<double>(cars);
}

void BM_ReadShippedList(benchmark::State& state) {
    MeasureReading(state, ShippedList());
}

void BM_ReadLargestList(benchmark::State& state) {
    MeasureReading(state, CarListText(GeneratedCars(kMaxCars)));
}

// Medians of several runs, so that a busy moment of the machine does not decide the figure.
BENCHMARK(BM_ReadShippedList)
    ->Name("ReadCarList/shipped")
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
