// Any bytes as a car list: the parser never fails, and the table it gives can be searched.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "savegame/car_list_file.h"
#include "savegame/car_search.h"
#include "savegame/save_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kolbenhub::CarTable table = kolbenhub::ParseCarList(text);
    if (table.size() > kolbenhub::kMaxCars) {
        std::abort();
    }
    // The list's own bytes as a save game: keys then stand where they are looked for.
    (void)kolbenhub::FindCarRows(table, std::span(data, size),
                                 kolbenhub::layout::kFilterCareerCars);
    return 0;
}
