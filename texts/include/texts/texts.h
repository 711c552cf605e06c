#pragma once

// Every text the player reads: the window's captions, labels and placeholders, its title, the
// names of the categories and levels, every message box, and what the command line prints.
// Lines of a message are joined with '\n'; the window shows them as Qt needs.
//
// The program's first texts are kept to the letter, slips included ("diesen Programmes", "mit
// einem anderem Tool", "vergessen sie"): players know them as they are, and so do their guides.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "format/backup_restore.h"
#include "format/car_list_file.h"
#include "format/car_list_offer.h"
#include "format/categories.h"
#include "format/checksum_files.h"
#include "format/file_problem.h"
#include "format/line_ends.h"
#include "format/save_file.h"
#include "format/save_game_list.h"
#include "format/save_summary.h"
#include "rules/level_table.h"
#include "texts/list_columns.h"

namespace kolbenhub {

namespace captions {

// The window's caption in the task bar, and the title its own title bar shows.
inline constexpr std::string_view kWindow = "NfS Kolbenhub";
// The program and its version, then in brackets the loaded file's name or that none is loaded.
std::string Title(const std::optional<std::string>& fileName);
inline constexpr std::string_view kNoSaveGameLoaded = "Kein Spielstand geladen";

inline constexpr std::string_view kDisclaimer =
    "Die Verwendung diesen Programmes erfolgt auf eigene Gefahr und unter Ausschluß jeglicher "
    "Haftung!";
inline constexpr std::string_view kMinimiseTip = "Programm minimieren";
inline constexpr std::string_view kCloseTip = "Programm beenden";
// What a screen reader calls the minimise and close glyphs.
inline constexpr std::string_view kMinimiseName = "Minimieren";
inline constexpr std::string_view kCloseName = "Schließen";

// The car frame.
inline constexpr std::string_view kCarFrame = "Gefundene Wagen:";
inline constexpr std::string_view kOpenButton = "Spielstand laden";
inline constexpr std::string_view kOpenDialog = "NFSMW Spielstand laden";
inline constexpr std::string_view kCareerCarsOption = "\"Karrierewagen\" (keine gewonnenen)";
inline constexpr std::string_view kMyCarsOption = "\"Meine Wagen\"";

// The dialog "Spielstand laden" opens when it finds save games of the player: the save games
// above, the backups of the one chosen below.
namespace save_games {
inline constexpr std::string_view kTitle = "Spielstände";
inline constexpr std::string_view kSaveGamesLabel = "Gefundene Spielstände:";
inline constexpr std::string_view kBackupsLabel = "Sicherungen des gewählten Spielstands:";
inline constexpr std::string_view kProfile = "Profil";
inline constexpr std::string_view kPlace = "Ort";
inline constexpr std::string_view kWritten = "Geschrieben";
inline constexpr std::string_view kStage = "Stand";
inline constexpr std::string_view kCash = "Geld";
inline constexpr std::string_view kCars = "Wagen";
inline constexpr std::string_view kChecksums = "Prüfsummen";
inline constexpr std::string_view kBackup = "Sicherung";
inline constexpr std::string_view kDifference = "Unterschied";
inline constexpr std::string_view kOpen = "Öffnen";
inline constexpr std::string_view kRestore = "Sicherung wiederherstellen";
inline constexpr std::string_view kOtherFile = "Andere Datei…";
inline constexpr std::string_view kCancel = "Abbrechen";
}  // namespace save_games

// What the empty car list says when the loaded save game holds no car of the chosen kind,
// given how many cars the other option lists and whether the file starts like the game's save
// games: one that does not is no save game, whatever the car list.
std::string NoCarsFound(std::size_t carsUnderOtherOption, bool gameHeader);

// The tuning frame: its caption names the car shown.
inline constexpr std::string_view kNoCarChosen = "Kein Wagen gewählt";
inline constexpr std::string_view kCarLocked = "Wagen zur Zeit gesperrt!";
inline constexpr std::string_view kJunkmanBox = "Junkman";
inline constexpr std::string_view kSaveButton = "Änderungen speichern";

std::string_view CategoryName(Category category);
// The level names of a list, position 0 first.
std::vector<std::string_view> LevelNames(LevelList list);
// The entries of a level list as it shows them: the names, the highest one marked " [max]".
std::vector<std::string> LevelEntries(LevelList list);

}  // namespace captions

struct Message {
    std::string title;
    std::string text;

    bool operator==(const Message&) const = default;
};

namespace messages {

// The car list: the player's own, or the one beside the program.
Message CarListMissing();
Message CarListUnreadable(const std::filesystem::path& file, FileProblem problem);
// A car list dropped onto the window, offered as the player's own: the question, and what
// went wrong after the player said yes.
Message AdoptCarListQuestion(const std::string& fileName, std::size_t cars);
// A file refused as a car list: one the system would not give is named with the reason, as an
// unreadable list; any other is no car list, with what is wrong with it where that is known.
Message CarListRefused(const std::filesystem::path& file, const CarListRefusal& refusal);
Message CarListNotAdopted(const Refusal& problem);
// What stands in the own list's place, with its path, so that the player can move it away.
Message OwnCarListBlocked(const std::filesystem::path& ownList, FileProblem problem);
Message CarListAdoptionBusy();

// Opening a save game: the system would not give its bytes, it has not a save game's size, or
// a record of it points beyond its end.
Message SaveGameNotLoaded(FileProblem problem);
Message NotASaveGame();
Message RecordBeyondEnd();

// Selecting a car.
Message DuplicateCar();
Message InvalidLevel();
Message InvalidJunkman();
Message JunkmanNitroNeedsLevel();
Message JunkmanTurboNeedsLevel();

// Saving.
// The last line says whether the checksums were corrected or are still to be.
Message Saved(const std::filesystem::path& backup, bool checksumsCorrected);
Message SaveTargetMissing();
Message SaveTargetChanged();
Message SaveTargetChangedSinceLoading();
Message SaveTargetUnreadable(const Refusal& problem);
Message SaveTargetWriteProtected(const Refusal& problem);
Message SaveTargetBusy();
Message BackupFailed(const std::filesystem::path& backup, const Refusal& problem);
Message WriteFailed(const std::filesystem::path& backup, const Refusal& problem);

// Restoring a backup: the question (Ja/Nein) naming the save game, the backup and where the
// save game's present state is kept; what was done, naming all three; and the refusals.
Message RestoreQuestion(const std::filesystem::path& save, const std::filesystem::path& backup,
                        const std::filesystem::path& keptAs);
// What the restore did: restored, naming where the former state now lies, or refused or failed
// with its cause, "Fehler" as its title.
Message RestoreReport(const std::filesystem::path& save, const std::filesystem::path& backup,
                      const RestoreOutcome& outcome);

}  // namespace messages

// What the list of save games shows of each save game and each backup, in a few words.
namespace save_list {

// Where it was found: "Dokumente", "Wine ~/.wine", "Steam-Proton 2345678", "zuletzt geöffnet"…
std::string PlaceText(const SavePlace& place);
// The date and time in the player's local time: "04.01.2027 14:05".
std::string WrittenText(std::filesystem::file_time_type written);
// "Prolog", "Blacklist-Platz 7"; empty for none.
std::string StageText(const std::optional<CareerStage>& stage);
// "55.200 $"; empty for none.
std::string CashText(const std::optional<std::uint32_t>& cash);
// "2 Karrierewagen, 1 eigener Wagen".
std::string CarsText(std::size_t careerCars, std::size_t myCars);
std::string_view ChecksumsText(const SaveGameSummary& summary);
// "gleich", "keine Wagenänderung", or the changed cars' names.
std::string DifferenceText(const BackupDifference& difference);
// A save game or backup that could not be read, or is not of a save game's size.
inline constexpr std::string_view kUnreadable = "nicht lesbar";

}  // namespace save_list

// The command line's texts: what it prints for each file, and its help.
namespace command_line {

std::string CheckReport(const std::filesystem::path& save,
                        const std::variant<ChecksumCheck, ReadFailure>& result);
std::string FixReport(const std::filesystem::path& save, const ChecksumFixOutcome& outcome);
// What adopting a car list did: how many cars, where the list lives now, and where an earlier
// own list is kept.
std::string CarListAdopted(std::size_t cars, const std::filesystem::path& ownList,
                           const std::optional<std::filesystem::path>& backup);
std::string CarListRefused(const std::filesystem::path& file, const CarListRefusal& refusal);
std::string CarListNotAdopted(const std::filesystem::path& file, const Refusal& problem);
std::string OwnCarListBlocked(const std::filesystem::path& ownList, FileProblem problem);
std::string CarListAdoptionBusy(const std::filesystem::path& file);
// A name given to `--restore-backup` that is no backup's.
std::string NotABackup(const std::filesystem::path& file);
// What `--restore-backup` did, as one line.
std::string RestoreReport(const std::filesystem::path& save, const std::filesystem::path& backup,
                          const RestoreOutcome& outcome);
// A line of --list-saves: the save game's path, when it was written, its stage, cash and cars.
std::string ListedSaveGameLine(const ListedSaveGame& saveGame,
                               const std::optional<SaveGameSummary>& summary);
// The car list --list-saves counts the cars by could not be read.
std::string CarListUnreadable(const CarListFailure& failure);
// The line of --list-saves when it found none: where it looked.
std::string NoSaveGamesFound(const SaveGamePlaces& places);

inline constexpr std::string_view kDescription =
    "Kolbenhub bearbeitet das Tuning der Wagen in einem NFSMW-Spielstand.";
inline constexpr std::string_view kCheckOption =
    "Prüft, ob die Prüfsummen der Spielstände stimmen; ändert nichts.";
inline constexpr std::string_view kFixOption =
    "Berechnet falsche Prüfsummen der Spielstände neu, nach einer Sicherungskopie.";
inline constexpr std::string_view kInstallCarListOption =
    "Übernimmt die Datei als eigene Wagenliste (Cardata.bin), die Kolbenhub von nun an "
    "vor der mitgelieferten liest.";
inline constexpr std::string_view kRestoreBackupOption =
    "Stellt den Spielstand, zu dem die Sicherungskopie gehört (ihr Name ohne „.~N“), aus ihr "
    "wieder her; sein jetziger Stand wird vorher als nächste Sicherungskopie behalten.";
inline constexpr std::string_view kBackupArgument = "Sicherung";
inline constexpr std::string_view kListSavesOption =
    "Listet die Spielstände auf, die Kolbenhub findet: je Zeile Pfad, Zeit, Karriere, Geld und "
    "Wagen.";
inline constexpr std::string_view kListSavesAlone =
    "--list-saves geht mit keiner anderen Option oder Datei zusammen.";
inline constexpr std::string_view kFileArgument = "Datei";
inline constexpr std::string_view kFileDescription =
    "Der Spielstand, den das Fenster öffnet, oder die Spielstände, die geprüft oder korrigiert "
    "werden.";
inline constexpr std::string_view kFileSyntax = "[Datei …]";
inline constexpr std::string_view kNoFile = "Bitte gib mindestens einen Spielstand an.";
inline constexpr std::string_view kBothOptions =
    "--check-checksums und --fix-checksums gehen nicht zusammen.";
inline constexpr std::string_view kRestoreAlone =
    "--restore-backup nimmt genau eine Sicherungskopie und geht mit keiner anderen Option oder "
    "Datei zusammen.";
inline constexpr std::string_view kCarListAlone =
    "--install-car-list nimmt genau eine Wagenliste und geht mit keiner anderen Option oder "
    "Datei zusammen.";

}  // namespace command_line

// Why the system refused a file, as one German sentence; a missing permission and a failing
// medium are said for what was being done with the file.
enum class FileAccess { Reading, Writing };
std::string_view CauseOf(FileProblem problem, FileAccess access);

// A path as the player reads it in a message or on the command line.
std::string DisplayPath(const std::filesystem::path& path);

// One sentence: how the lines of a file end where a car list's end in CR LF.
std::string_view LineEndsText(LineEnds ends);

}  // namespace kolbenhub
