// Opening a save game and listing the cars it holds.

#include "editor/editor.h"
#include "format/car_search.h"
#include "format/save_checksums.h"
#include "format/save_layout.h"

namespace kolbenhub {

Opening Editor::OpenSaveGame(const ChosenFile& file) {
    // Loaded in a statement of its own: braces evaluate from left to right, so inside them Told()
    // would run before the load had told anything.
    const bool opened = LoadSaveGame(file);
    return {Told(), opened};
}

Messages Editor::ChooseFilter(CarFilter filter) {
    session_.filter = filter;
    // The result is not needed here: if the search under the new filter fails, the save game is
    // already unloaded and the message told.
    SearchOrRefuse();
    return Told();
}

bool Editor::LoadSaveGame(const ChosenFile& file) {
    auto read = ReadSaveGame(file.path);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        Tell(failure->problem ? messages::SaveGameNotLoaded(*failure->problem)
                              : messages::NotASaveGame());
        // A refused file also closes the save game that was open before; only the refused name is
        // kept.
        UnloadSaveGame(file.name);
        return false;
    }
    SaveBytes bytes = std::move(std::get<SaveBytes>(read));
    // Checked before the next statement moves the bytes away.
    const bool checksumsHeld = ChecksumsHold(bytes);
    session_.saveGame =
        LoadedSaveGame{file.path, file.name, std::move(bytes), checksumsHeld, {}, std::nullopt};
    return SearchOrRefuse();
}

bool Editor::SearchOrRefuse() {
    if (SearchCars()) {
        return true;
    }
    Tell(messages::RecordBeyondEnd());
    // Reached only with a save game loaded, as a search on nothing succeeds. FileName() returns a
    // copy, so the name outlives the save game being replaced.
    UnloadSaveGame(session_.FileName());
    return false;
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
    // Runs even when the search then fails, so a refusal counts twice: list 4 becomes 5 here and 6
    // in UnloadSaveGame.
    StartNewList();
    auto* loaded = std::get_if<LoadedSaveGame>(&session_.saveGame);
    if (loaded == nullptr) {
        // A search on nothing finds nothing, and the list no longer says why.
        std::get<NoSaveGame>(session_.saveGame).listEmptied = true;
        return true;
    }
    std::optional<std::vector<CarRecord>> records =
        FindCarRecords(session_.cars, loaded->bytes, FilterByte(session_.filter));
    if (!records) {
        // The rows of the earlier search are still in place here, so the caller has to unload the
        // save game.
        return false;
    }
    loaded->rows.clear();
    loaded->rows.reserve(records->size());
    for (CarRecord& record : *records) {
        // The name is copied because the table gives only a view of it, and the index is read
        // before the record is moved.
        loaded->rows.push_back(
            {std::string(session_.cars.at(record.carIndex).name), std::move(record)});
    }
    loaded->carsUnderOtherFilter.reset();
    if (loaded->rows.empty()) {
        const auto others =
            FindCarRecords(session_.cars, loaded->bytes, FilterByte(OtherFilter(session_.filter)));
        // Counted only when the chosen filter finds no car; a failed search counts as 0 and does
        // not refuse the save game.
        loaded->carsUnderOtherFilter = others ? others->size() : 0;
    }
    return true;
}

void Editor::StartNewList() {
    ++session_.listNumber;
    session_.selectedRow.reset();
    session_.editedRow.reset();
}

// The list holds only the row that says so, which is no car to choose.
void Editor::UnloadSaveGame(std::optional<std::string> refusedFile) {
    StartNewList();
    session_.saveGame = NoSaveGame{std::move(refusedFile)};
}

}  // namespace kolbenhub
