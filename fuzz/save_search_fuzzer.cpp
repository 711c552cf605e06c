// Opening and searching any save game with any car list: the one-pass search lists exactly
// what a search car by car lists, and opening the file gives the same rows.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "savegame/car_list_parser.h"
#include "savegame/car_search.h"
#include "savegame/save_layout.h"
#include "support/editor.h"
#include "support/file_bytes.h"
#include "support/reference_search.h"
#include "support/temp_folder.h"

namespace {

using namespace kolbenhub;

SaveBytes PaddedToSaveSize(SaveBytes bytes) {
    bytes.resize(layout::kSaveSize);
    return bytes;
}

void ExpectSameAsCarByCar(const CarTable& cars, const SaveBytes& save, std::uint8_t filter) {
    const auto found = FindCarRows(cars, save, filter);
    if (found != test::ReferenceCarRows(cars, save, filter)) {
        std::abort();
    }
}

void ExpectOpeningListsTheSameRows(const CarTable& cars, const SaveBytes& save) {
    static const test::TempFolder folder;
    const std::filesystem::path path = folder / "Spielstand";
    test::WriteFile(path, save);
    test::Editor editor{cars};
    editor.Open(path, "Spielstand");
    const auto expected = FindCarRows(editor.cars, save, layout::kFilterCareerCars);
    const bool loaded = !editor.state.SaveBuffer.empty();
    if (loaded != expected.has_value() || (loaded && editor.list.rows != *expected)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::uint8_t filter =
        input.ConsumeBool() ? layout::kFilterMyCars : layout::kFilterCareerCars;
    const CarTable cars = ParseCarList(input.ConsumeRandomLengthString(1024));
    // The search works on any number of bytes; comparing on the input's own keeps the slow
    // car-by-car search quick enough to try many inputs.
    const SaveBytes bytes = input.ConsumeRemainingBytes<std::uint8_t>();
    ExpectSameAsCarByCar(cars, bytes, filter);
    ExpectOpeningListsTheSameRows(cars, PaddedToSaveSize(bytes));
    return 0;
}
