#include "editor/car_list_loading.h"

#include "format/car_list_file.h"

namespace kolbenhub {

std::variant<CarTable, Message> LoadCarList(const std::filesystem::path& programFolder) {
    std::variant<CarTable, CarListFailure> read = ReadCarList(programFolder);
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

}  // namespace kolbenhub
