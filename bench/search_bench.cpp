// How long the car search takes: over a player's save game with a small car table, and over
// the worst case with the largest car table the car list file allows; and the first search
// with the largest table, which builds the table's key index.

#include <benchmark/benchmark.h>

#include <memory>

#include "format/car_search.h"
#include "format/save_layout.h"
#include "workload_cars.h"
#include "workload_saves.h"

namespace kolbenhub::bench {

namespace {

void RunSearch(benchmark::State& state, const CarTable& cars, const Bytes& save) {
    std::size_t rows = 0;
    for (auto _ : state) {
        auto found = FindCarRecords(cars, save, layout::kFilterCareerCars);
        // The rows end in the car list, which frees the previous ones when it takes new ones:
        // list_bench counts that, so it stays out of the search's time.
        state.PauseTiming();
        rows = found ? found->size() : 0;
        found.reset();
        state.ResumeTiming();
    }
    state.counters["cars"] = static_cast<double>(cars.size());
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_SearchPlayerSave(benchmark::State& state) {
    const CarTable cars(GeneratedCars(50));
    RunSearch(state, cars, PlayerSave(cars, 40));
}

// The player's save game again, with the largest table: what the table's size alone costs.
void BM_SearchPlayerSaveLargeTable(benchmark::State& state) {
    const CarTable cars(GeneratedCars(kMaxCars));
    RunSearch(state, cars, PlayerSave(cars, 40));
}

// The program reads the car table at start-up and indexes its keys at the first search.
void BM_FirstSearchLargeTable(benchmark::State& state) {
    const CarTable unsearched(GeneratedCars(kMaxCars));
    const Bytes save = PlayerSave(unsearched, 40);
    for (auto _ : state) {
        state.PauseTiming();
        auto cars = std::make_unique<CarTable>(unsearched);
        state.ResumeTiming();
        benchmark::DoNotOptimize(FindCarRecords(*cars, save, layout::kFilterCareerCars));
        state.PauseTiming();
        cars.reset();
        state.ResumeTiming();
    }
}

void BM_SearchWorstCase(benchmark::State& state) {
    const CarTable cars(GeneratedCars(kMaxCars));
    RunSearch(state, cars, DenseSave(cars));
}

// Medians of several runs, so that a busy moment of the machine does not decide the figure.
BENCHMARK(BM_SearchPlayerSave)
    ->Name("Search/50cars_40records")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SearchPlayerSaveLargeTable)
    ->Name("Search/32767cars_40records")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstSearchLargeTable)
    ->Name("Search/32767cars_40records_first")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SearchWorstCase)
    ->Name("Search/32767cars_dense")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

}  // namespace kolbenhub::bench
