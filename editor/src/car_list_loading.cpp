/*
 * Turns the outcome of reading a car list into what the window needs: the table or a message at
 * start, a car count or nothing for a dropped file.
 */
#include "editor/car_list_loading.h"

#include <system_error>

#include "format/car_list_adoption.h"
#include "format/save_layout.h"

namespace kolbenhub {

std::variant<CarTable, Message> LoadCarList(const CarListPlaces& places) {
    std::variant<CarTable, CarListFailure> read = ReadCarList(places);
    if (auto* table = std::get_if<CarTable>(&read)) {
        return std::move(*table);
    }
    switch (std::get<CarListFailure>(read)) {
        case CarListFailure::Missing:
            return messages::CarListMissing();
        case CarListFailure::Unreadable:
            break;
    }
    return messages::CarListUnreadable();
}

std::optional<std::size_t> OfferedCarList(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size is tested before any reading, so a file of exactly kSaveSize is never offered as a
    // car list. A size that cannot be had gives no offer either, without an exception.
    if (error || size == layout::kSaveSize) {
        return std::nullopt;
    }
    return CarListSize(file);
}

}  // namespace kolbenhub
