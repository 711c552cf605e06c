/*
 * Turns a list of found save games into display rows as soon as it is constructed, and lists the
 * backups of one save game once its row is chosen. Each row is summarized from its own file on
 * disk. Choosing a row reads that save game into chosenBytes_, and each backup found is then read
 * and compared with those bytes. A row number stands for the same save game in rows_ and found_,
 * so both must keep the same order.
 */
#include "editor/save_game_browser.h"

#include <span>
#include <variant>

#include "format/prefix_folders.h"
#include "format/save_file.h"
#include "format/save_summary.h"
#include "texts/texts.h"

namespace kolbenhub {

namespace {

// The file's bytes, when it is a save game's size and the system gives them.
std::optional<SaveBytes> SaveGameBytes(const std::filesystem::path& file) {
    std::variant<SaveBytes, ReadFailure> read = ReadSaveGame(file);
    auto* bytes = std::get_if<SaveBytes>(&read);
    return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
}

SaveGameRow RowOf(const ListedSaveGame& saveGame, const CarTable& cars) {
    // Begins as the row of an unreadable file, which is returned unchanged when there is no
    // summary; otherwise the four assignments below replace the empty texts and the unreadable
    // mark.
    SaveGameRow row{saveGame.profile,
                    save_list::PlaceText(saveGame.place),
                    DisplayPath(saveGame.file),
                    save_list::WrittenText(saveGame.written),
                    {},
                    {},
                    {},
                    std::string(save_list::kUnreadable)};
    const std::optional<SaveGameSummary> summary = SummarizeFile(saveGame.file, cars);
    if (!summary) {
        return row;
    }
    row.stage = save_list::StageText(summary->stage);
    row.cash = save_list::CashText(summary->cash);
    row.cars = save_list::CarsText(summary->careerCars, summary->myCars);
    row.checksums = save_list::ChecksumsText(*summary);
    return row;
}

// How the backup differs from the save game; nothing to say when the save game itself could
// not be read, which its own row says.
std::string DifferenceOf(const ListedBackup& backup, std::span<const std::uint8_t> save,
                         const CarTable& cars) {
    // Read before looking at `save`, so an unreadable backup is reported even when the save game
    // could not be read either.
    const std::optional<SaveBytes> bytes = SaveGameBytes(backup.file);
    if (!bytes) {
        return std::string(save_list::kUnreadable);
    }
    return save.empty() ? std::string()
                        : save_list::DifferenceText(CompareWithBackup(save, *bytes, cars));
}

}  // namespace

SaveGameBrowser::SaveGameBrowser(const CarTable& cars, std::vector<ListedSaveGame> found)
    : cars_(cars), found_(std::move(found)) {
    for (const ListedSaveGame& saveGame : found_) {
        rows_.push_back(RowOf(saveGame, cars_));
    }
}

void SaveGameBrowser::ChooseSaveGame(std::size_t row) {
    // Throws std::out_of_range for a row beyond the list before anything is changed, so the
    // earlier choice and its backups stay.
    const ListedSaveGame& saveGame = found_.at(row);
    chosen_ = row;
    // Must come before the loop, which compares against these bytes. A failed read leaves them
    // empty, which DifferenceOf takes as having nothing to compare.
    chosenBytes_ = SaveGameBytes(saveGame.file).value_or(FileContent());
    backups_.clear();
    for (const ListedBackup& backup : FindBackups(saveGame.file)) {
        backups_.push_back({backup.file, Utf8Text(backup.file.filename()),
                            save_list::WrittenText(backup.written),
                            DifferenceOf(backup, chosenBytes_, cars_)});
    }
}

std::optional<ChosenFile> SaveGameBrowser::ChosenSaveGame() const {
    if (!chosen_) {
        return std::nullopt;
    }
    const std::filesystem::path& file = found_[*chosen_].file;
    return ChosenFile{file, Utf8Text(file.filename())};
}

}  // namespace kolbenhub
