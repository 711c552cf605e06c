#include "editor/car_list_loading.h"

#include "editor/form_controls.h"
#include "editor/messages.h"
#include "format/car_list_file.h"

namespace kolbenhub {

std::optional<CarTable> LadeWagenliste(const std::filesystem::path& programFolder,
                                       MessageBoxes& messages) {
    std::variant<CarTable, CarListFailure> read = ReadCarList(programFolder);
    if (auto* table = std::get_if<CarTable>(&read)) {
        return std::move(*table);
    }
    switch (std::get<CarListFailure>(read)) {
        case CarListFailure::Missing:
            messages.Inform(messages::CarListMissing());
            break;
        case CarListFailure::Unreadable:
            messages.Inform(messages::CarListUnreadable());
            break;
    }
    return std::nullopt;
}

}  // namespace kolbenhub
