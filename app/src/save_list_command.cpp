/*
 * Turns the save games that FindSaveGames returns into report lines, keeping their order and
 * summarising each file with the car table. Finding none is the one ending with an error.
 */
#include "app/save_list_command.h"

#include "format/save_summary.h"
#include "texts/texts.h"

namespace kolbenhub {

CommandReport ListSaveGames(const SaveGamePlaces& places, const CarTable& cars) {
    const std::vector<ListedSaveGame> found = FindSaveGames(places);
    if (found.empty()) {
        return {{}, command_line::NoSaveGamesFound(places), kExitNoSaveGames};
    }
    CommandReport report;
    for (const ListedSaveGame& saveGame : found) {
        report.output +=
            command_line::ListedSaveGameLine(saveGame, SummarizeFile(saveGame.file, cars));
    }
    return report;
}

}  // namespace kolbenhub
