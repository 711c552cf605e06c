/*
 * Loads a save game into the shared form state and lists its cars through the controls. The dialog
 * and OpenFile lead to LadeSpielstand, which reads the file and then runs AutosSuchen; the two
 * option buttons repeat only that search on the bytes already held. Failures end with the
 * placeholder row, saving disabled and SaveBuffer empty.
 */
#include "editor/open_and_search.h"

#include <string>

#include "editor/title.h"
#include "format/car_search.h"
#include "format/save_checksums.h"

namespace kolbenhub {

void OpenAndSearch::cmdOpen_Click() {
    const std::optional<ChosenFile> chosen = controls_.comDia.Choose();
    if (!chosen) {
        return;  // cancelled: the save game shown stays as it is
    }
    OpenFile(*chosen);
}

void OpenAndSearch::OpenFile(const ChosenFile& file) {
    // Must be set before LadeSpielstand, which takes its path from here.
    state_.SavePath = file.path;
    controls_.title.SetText(TitleWith(file.title));
    switch (LadeSpielstand()) {
        case Outcome::Loaded:
            // Only a save game that was read and searched sets the dialog's next folder.
            controls_.comDia.Remember(file.path);
            return;
        case Outcome::Refused:
            return;
        case Outcome::Failed:
            ShowNoSaveGame();
            return;
    }
}

void OpenAndSearch::optBuyed_Click() {
    SearchAgain();
}

void OpenAndSearch::optMY_Click() {
    SearchAgain();
}

void OpenAndSearch::SearchAgain() {
    controls_.lvCars.SetRows({});
    if (!AutosSuchen()) {
        ShowNoSaveGame();
    }
}

OpenAndSearch::Outcome OpenAndSearch::LadeSpielstand() {
    // Emptied first, so that no cars of the previous save game stand behind a message box.
    controls_.lvCars.SetRows({});
    auto read = ReadSaveGame(state_.SavePath);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        switch (*failure) {
            case ReadFailure::Missing:
                RefuseFile(messages::SaveGameMissing());
                return Outcome::Refused;
            case ReadFailure::WrongSize:
                RefuseFile(messages::NotASaveGame());
                return Outcome::Refused;
            case ReadFailure::Unreadable:
                return Outcome::Failed;
        }
    }
    // The old bytes stay until a read succeeds; the failure paths clear them.
    state_.SaveBuffer = std::move(std::get<SaveBytes>(read));
    state_.ChecksumsHeld = ChecksumsHold(state_.SaveBuffer);
    return AutosSuchen() ? Outcome::Loaded : Outcome::Failed;
}

bool OpenAndSearch::AutosSuchen() {
    const std::uint8_t filter =
        controls_.options.MyCarsSelected() ? layout::kFilterMyCars : layout::kFilterCareerCars;
    std::optional<std::vector<CarRecord>> records =
        FindCarRecords(cars_, state_.SaveBuffer, filter);
    // Returns before touching any control, so the caller has to bring the window into its failure
    // state.
    if (!records) {
        return false;
    }
    std::vector<CarRow> rows;
    rows.reserve(records->size());
    for (const CarRecord& record : *records) {
        rows.push_back({std::string(cars_.at(record.carIndex).name), record});
    }
    // Taken before the rows are moved away. Finding no car is still a success: the save game stays
    // loaded, with frame2 disabled.
    const bool found = !rows.empty();
    controls_.lvCars.SetRows(std::move(rows));
    controls_.lvCars.SelectRow(std::nullopt);
    controls_.frame2.SetEnabled(found);
    // A new list has no selected row, so there is nothing to save yet.
    controls_.cmdSave.SetEnabled(false);
    return true;
}

// Leaves the title alone, so it still names the refused file, unlike ShowNoSaveGame.
void OpenAndSearch::RefuseFile(const Message& message) {
    controls_.messages.Inform(message);
    controls_.lvCars.SetRows({CarRow::Placeholder()});
    controls_.cmdSave.SetEnabled(false);
    state_.SaveBuffer.clear();
}

void OpenAndSearch::ShowNoSaveGame() {
    controls_.title.SetText(TitleWith(kNoSaveGameLoaded));
    controls_.lvCars.SetRows({CarRow::Placeholder()});
    controls_.cmdSave.SetEnabled(false);
    state_.SaveBuffer.clear();
}

}  // namespace kolbenhub
