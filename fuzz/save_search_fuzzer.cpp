// Searching any save game with any car list lists exactly what a search car by car lists.
// Everything stays in memory, so that thousands of inputs run each second;
// tests/core/open_from_file_test.cpp checks that opening a save game from its file lists what
// this search finds.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "format/car_list_parser.h"
#include "format/car_search.h"
#include "format/save_layout.h"
#include "save_search_input.h"
#include "support/reference_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kolbenhub;
    FuzzedDataProvider input(data, size);
    const std::uint8_t filter =
        input.ConsumeBool() ? layout::kFilterMyCars : layout::kFilterCareerCars;
    const CarTable cars = ParseCarList(input.ConsumeRandomLengthString(fuzz::kMaxCarListText));
    // The search works on any number of bytes; searching the input's own keeps the slow
    // car-by-car search quick enough to try many inputs.
    const SaveBytes save = input.ConsumeRemainingBytes<std::uint8_t>();
    if (FindCarRecords(cars, save, filter) != test::ReferenceCarRecords(cars, save, filter)) {
        std::abort();
    }
    return 0;
}
