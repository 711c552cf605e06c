// Opening a save game and listing the cars it holds.

#include "editor/editor.h"
#include "format/car_search.h"
#include "format/save_checksums.h"
#include "format/save_layout.h"

namespace kolbenhub {

Messages Editor::OpenSaveGame() {
    const std::optional<ChosenFile> chosen = chooser_.ChooseSaveGame();
    if (!chosen) {
        return {};  // cancelled: the save game shown stays as it is
    }
    return OpenFile(*chosen);
}

Messages Editor::OpenFile(const ChosenFile& file) {
    session_.path = file.path;
    session_.fileTitle = file.title;
    if (LoadSaveGame()) {
        chooser_.RememberSaveGame(file.path);
    }
    return Told();
}

Messages Editor::ShowCars(CarFilter filter) {
    session_.filter = filter;
    if (!SearchCars()) {
        ShowNoSaveGame();
    }
    return Told();
}

bool Editor::LoadSaveGame() {
    auto read = ReadSaveGame(session_.path);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        switch (*failure) {
            case ReadFailure::Missing:
                RefuseFile(messages::SaveGameMissing());
                return false;
            case ReadFailure::WrongSize:
                RefuseFile(messages::NotASaveGame());
                return false;
            case ReadFailure::Unreadable:
                ShowNoSaveGame();
                return false;
        }
    }
    session_.loaded = std::move(std::get<SaveBytes>(read));
    session_.checksumsHeld = ChecksumsHold(session_.loaded);
    if (!SearchCars()) {
        ShowNoSaveGame();
        return false;
    }
    return true;
}

namespace {

std::uint8_t FilterByte(CarFilter filter) {
    return filter == CarFilter::MyCars ? layout::kFilterMyCars : layout::kFilterCareerCars;
}

CarFilter OtherFilter(CarFilter filter) {
    return filter == CarFilter::MyCars ? CarFilter::CareerCars : CarFilter::MyCars;
}

}  // namespace

bool Editor::SearchCars() {
    std::optional<std::vector<CarRecord>> records =
        FindCarRecords(cars_, session_.loaded, FilterByte(session_.filter));
    if (!records) {
        return false;
    }
    std::vector<CarRow> rows;
    rows.reserve(records->size());
    for (CarRecord& record : *records) {
        rows.push_back({std::string(cars_.at(record.carIndex).name), std::move(record)});
    }
    ListRows(std::move(rows));
    if (session_.rows.empty() && !session_.loaded.empty()) {
        const auto others =
            FindCarRecords(cars_, session_.loaded, FilterByte(OtherFilter(session_.filter)));
        session_.carsUnderOtherFilter = others ? others->size() : 0;
    }
    return true;
}

void Editor::ListRows(std::vector<CarRow> rows) {
    session_.rows = std::move(rows);
    ++session_.listNumber;
    session_.listsNoSaveGame = false;
    session_.selectedRow.reset();
    session_.editedRow.reset();
    session_.carsUnderOtherFilter.reset();
}

void Editor::RefuseFile(Message message) {
    Tell(std::move(message));
    DropSaveGame();
}

void Editor::ShowNoSaveGame() {
    session_.fileTitle.reset();
    DropSaveGame();
}

// The list holds only the row that says so, which is no car to choose.
void Editor::DropSaveGame() {
    ListRows({});
    session_.listsNoSaveGame = true;
    session_.loaded.clear();
    session_.checksumsHeld = false;
}

}  // namespace kolbenhub
