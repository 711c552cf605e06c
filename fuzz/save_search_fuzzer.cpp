// Searching any save game with any car list: the editor, with the save game in memory, lists
// exactly what a search car by car lists. Everything stays in memory, so that thousands of
// inputs run each second; tests/core/open_from_file_test.cpp checks that opening a save game
// from its file lists the same as searching it in memory.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "format/car_list_parser.h"
#include "format/save_layout.h"
#include "support/editor.h"
#include "support/reference_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kolbenhub;
    FuzzedDataProvider input(data, size);
    const bool myCars = input.ConsumeBool();
    test::Editor editor{ParseCarList(input.ConsumeRandomLengthString(1024))};
    if (myCars) {
        editor.ChooseMyCars();
    } else {
        editor.ChooseCareerCars();
    }
    // The search works on any number of bytes; searching the input's own keeps the slow
    // car-by-car search quick enough to try many inputs.
    const SaveBytes save = input.ConsumeRemainingBytes<std::uint8_t>();
    const bool listed = editor.Load(save);
    const auto expected = test::ReferenceCarRecords(
        editor.cars, save, myCars ? layout::kFilterMyCars : layout::kFilterCareerCars);
    if (listed != expected.has_value()) {
        std::abort();
    }
    for (std::size_t row = 0; listed && row < expected->size(); ++row) {
        if (editor.list.rows.size() != expected->size() ||
            editor.list.rows[row].record != (*expected)[row]) {
            std::abort();
        }
    }
    return 0;
}
