/*
 * Turns the results of reading a car list into what the window can act on: a table or a message,
 * and for a dropped file a car count, a message or opening it as a save game.
 */
#include "editor/car_list_loading.h"

#include <system_error>

#include "format/car_list_offer.h"
#include "format/save_layout.h"

namespace kolbenhub {

std::variant<CarTable, Message> LoadCarList(const CarListPlaces& places) {
    std::variant<CarTable, CarListFailure> read = ReadCarList(places);
    if (auto* table = std::get_if<CarTable>(&read)) {
        return std::move(*table);
    }
    const CarListFailure& failure = std::get<CarListFailure>(read);
    if (failure.problem == FileProblem::Missing) {
        return messages::CarListMissing();
    }
    return messages::CarListUnreadable(failure.file, failure.problem);
}

DroppedFile OfferedCarList(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Size decides first: a file of exactly kSaveSize bytes is never tried as a car list.
    if (error || size == layout::kSaveSize) {
        return OpenAsSaveGame{};
    }
    const std::variant<std::size_t, CarListRefusal> offer = CarListSize(file);
    if (const auto* cars = std::get_if<std::size_t>(&offer)) {
        return *cars;
    }
    const CarListRefusal& refusal = std::get<CarListRefusal>(offer);
    // Only this refusal is told as a car list's; any other leaves the file to be opened as a save
    // game.
    if (std::holds_alternative<LineEnds>(refusal)) {
        return messages::CarListRefused(file, refusal);
    }
    return OpenAsSaveGame{};
}

}  // namespace kolbenhub
