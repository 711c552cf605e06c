// How long the car list takes to show the largest search result. The view needs a running
// QApplication, so this benchmark brings its own main.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "format/car_search.h"
#include "format/save_layout.h"
#include "shown_car_list.h"
#include "workload_cars.h"
#include "workload_saves.h"

namespace kolbenhub::bench {

namespace {

std::vector<CarRow> LargestResult() {
    const CarTable cars(GeneratedCars(kMaxCars));
    // Kept in a variable of its own: a range-for over value() of the temporary would read the
    // records after the temporary has gone.
    const std::vector<CarRecord> records =
        FindCarRecords(cars, DenseSave(cars), layout::kFilterCareerCars).value();
    std::vector<CarRow> rows;
    for (const CarRecord& record : records) {
        rows.push_back({std::string(cars.at(record.carIndex).name), record});
    }
    return rows;
}

void BM_FillCarList(benchmark::State& state) {
    const std::vector<CarRow> rows = LargestResult();
    ShownCarList list;
    for (auto _ : state) {
        // The search hands its rows over by moving them; copying them is not the list's cost.
        state.PauseTiming();
        std::vector<CarRow> copy = rows;
        state.ResumeTiming();
        list.ShowRows(std::move(copy));
    }
    state.counters["rows"] = list.ShownRowCount();
}

BENCHMARK(BM_FillCarList)
    ->Name("FillCarList/largest_result")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

}  // namespace kolbenhub::bench

int main(int argc, char** argv) {
    // The list is drawn off the screen unless the caller asked for a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
