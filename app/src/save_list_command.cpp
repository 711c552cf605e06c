#include "app/save_list_command.h"

#include <variant>

#include "format/save_file.h"
#include "format/save_summary.h"
#include "texts/texts.h"

namespace kolbenhub {

namespace {

std::optional<SaveGameSummary> SummaryOf(const ListedSaveGame& saveGame, const CarTable& cars) {
    const std::variant<SaveBytes, ReadFailure> read = ReadSaveGame(saveGame.file);
    const auto* bytes = std::get_if<SaveBytes>(&read);
    return bytes ? std::optional(Summarize(*bytes, cars)) : std::nullopt;
}

}  // namespace

CommandReport ListSaveGames(const SaveGamePlaces& places, const CarTable& cars) {
    const std::vector<ListedSaveGame> found = FindSaveGames(places);
    if (found.empty()) {
        return {{}, command_line::NoSaveGamesFound(places), kExitNoSaveGames};
    }
    CommandReport report;
    for (const ListedSaveGame& saveGame : found) {
        report.output += command_line::ListedSaveGameLine(saveGame, SummaryOf(saveGame, cars));
    }
    return report;
}

}  // namespace kolbenhub
