#include "editor/car_list_loading.h"

#include "editor/editor_view.h"
#include "editor/texts.h"
#include "format/car_list_file.h"

namespace kolbenhub {

std::optional<CarTable> LoadCarList(const std::filesystem::path& programFolder, EditorView& view) {
    std::variant<CarTable, CarListFailure> read = ReadCarList(programFolder);
    if (auto* table = std::get_if<CarTable>(&read)) {
        return std::move(*table);
    }
    switch (std::get<CarListFailure>(read)) {
        case CarListFailure::Missing:
            view.Inform(messages::CarListMissing());
            break;
        case CarListFailure::Unreadable:
            view.Inform(messages::CarListUnreadable());
            break;
    }
    return std::nullopt;
}

}  // namespace kolbenhub
