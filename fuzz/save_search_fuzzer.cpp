// Searching any save game with any car list lists exactly what a search car by car lists.
// Everything stays in memory, so that thousands of inputs run each second;
// tests/core/open_from_file_test.cpp checks that opening a save game from its file lists what
// this search finds.
//
// Built twice. save_search_fuzzer searches the input's remaining bytes as they are, any number
// of them, which keeps the slow car-by-car search quick enough to try many inputs.
// save_search_full_size_fuzzer repeats them to a save game's size and cuts them there,
// as the program searches only files of that size: there the tuning blocks, from byte 27,894
// on, lie inside the file and hold the input's bytes, which inputs of a few kB never reach.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>

#include "format/car_list_parser.h"
#include "format/car_search.h"
#include "format/save_layout.h"
#include "save_search_input.h"
#include "support/reference_search.h"

namespace {

kolbenhub::SaveBytes Searched(kolbenhub::SaveBytes bytes) {
    if (!KOLBENHUB_FUZZ_FULL_SIZE) {
        return bytes;
    }
    // Copied piece by piece: a loop over every byte would carry the fuzzer's comparisons.
    kolbenhub::SaveBytes save(kolbenhub::layout::kSaveSize, 0);
    for (std::size_t at = 0; !bytes.empty() && at < save.size(); at += bytes.size()) {
        std::copy_n(bytes.begin(), std::min(bytes.size(), save.size() - at), save.begin() + at);
    }
    return save;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kolbenhub;
    FuzzedDataProvider input(data, size);
    const std::uint8_t filter =
        input.ConsumeBool() ? layout::kFilterMyCars : layout::kFilterCareerCars;
    const CarTable cars = ParseCarList(input.ConsumeRandomLengthString(fuzz::kMaxCarListText));
    const SaveBytes save = Searched(input.ConsumeRemainingBytes<std::uint8_t>());
    if (FindCarRecords(cars, save, filter) != test::ReferenceCarRecords(cars, save, filter)) {
        std::abort();
    }
    return 0;
}
