/*
 * Turns results handed in from elsewhere, such as file problems, save and restore outcomes or
 * checksum checks, into the German sentences the player reads. Two families share the wording: the
 * window's functions return a Message with a title and lines joined by '\n', while the command
 * line's return finished lines that begin with a path and end in a line end. Causes pass through
 * CauseOf and paths through DisplayPath, so both families name the same problem alike. Restore
 * failures first become RestoreWords, which each family then lays out in its own way. Nothing here
 * touches a file or keeps state; the functions depend on their arguments and on constant tables
 * whose order must follow the enums that index them.
 */
#include "texts/texts.h"

#include <array>
#include <string>

#include "texts/version.h"

namespace kolbenhub {

namespace captions {

namespace {

// Indexed by the value of Category, so the order must be that of the enum. The names serve twice:
// for CategoryName and, through it, as the headers of the level columns.
constexpr std::array<std::string_view, kCategoryCount> kCategoryNames = {
    "Motor", "Getriebe", "Fahrwerk", "Nitro", "Reifen", "Bremsen", "Turbo"};

// The headers of the columns before the level columns and after them, each beside its column.
struct Header {
    // Read only by the compile-time check below; ColumnHeader finds a header by its place in the
    // table and takes just the text.
    Column column;
    std::string_view text;
};
// Covers columns 0 to 3. The size of this table is also the index of the first level column, which
// ColumnHeader relies on when it subtracts it.
constexpr std::array<Header, 4> kLeadingHeaders = {{
    {Column::Name, "Wagen"},
    {Column::Slot, "Slot"},
    {Column::Position, "Position"},
    {Column::DataSet, "Datensatz"},
}};
constexpr std::array<Header, 3> kTrailingHeaders = {{
    {Column::BlockStart, "DatenStart"},
    {Column::CarIndex, "CarIndex"},
    {Column::Junkman, "Junkman"},
}};

// The headers name the columns from `first` up to just before `end`, in their order.
template <std::size_t N>
constexpr bool NameColumns(const std::array<Header, N>& headers, std::size_t first,
                           std::size_t end) {
    // Each entry has to sit exactly where its column's number puts it, counted from `first`; a
    // swapped pair fails here.
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(headers[i].column) != first + i) {
            return false;
        }
    }
    // Catches a table that is too short or too long. The leading table gives 0 + 4 = 4, the number
    // of FirstLevel; the trailing one starts at 4 + 7 = 11 and gives 11 + 3 = 14, the column
    // count.
    return first + N == end;
}
// With these two checks, a column added to the enum before or after the level columns without a
// header stops the build instead of shifting the headers that follow.
static_assert(NameColumns(kLeadingHeaders, 0, static_cast<std::size_t>(Column::FirstLevel)));
static_assert(NameColumns(kTrailingHeaders, static_cast<std::size_t>(Column::BlockStart),
                          kColumnCount));

// Position 0 in every list of level names, whatever the number of upgrades.
constexpr std::string_view kStock = "Serie";
// The tuning levels above "Serie", lowest first; a list offers the highest of them.
constexpr std::array<std::string_view, 4> kUpgrades = {"Race", "Pro", "Super Pro", "Ultimate"};

// Starts with a space because it is appended directly to a level's name.
constexpr std::string_view kMaxMarker = " [max]";

}  // namespace

// Builds for example "NFSMW Kolbenhub <version> [name]". Only an absent name gives the text for no
// loaded save game; an empty name that is present would leave the brackets empty.
std::string Title(const std::optional<std::string>& fileName) {
    std::string title = "NFSMW Kolbenhub ";
    title.append(kVersion).append(" [");
    title.append(fileName ? std::string_view(*fileName) : kNoSaveGameLoaded).append("]");
    return title;
}

// Chooses the hint that helps most. Cars under the other option win over everything else, so
// `gameHeader` matters only when that count is 0: then a foreign header blames the file, and a
// proper one blames the car list.
std::string NoCarsFound(std::size_t carsUnderOtherOption, bool gameHeader) {
    std::string hint = "Keine Wagen gefunden. ";
    if (carsUnderOtherOption == 0 && !gameHeader) {
        return hint + "Die Datei beginnt nicht wie ein NFSMW-Spielstand.";
    }
    if (carsUnderOtherOption == 0) {
        return hint +
               "Die Wagenliste kennt keinen Wagen dieses Spielstands. Eine passende Wagenliste "
               "(Cardata.bin) auf das Fenster ziehen.";
    }
    // Reached only with a count above 0; for 3 the hint ends in "Die andere Auswahl zeigt 3
    // Wagen."
    return hint + "Die andere Auswahl zeigt " + std::to_string(carsUnderOtherOption) + " Wagen.";
}

// The category must be one of the seven, as the index is not checked. The view refers to a
// literal, so it stays valid for the whole run.
std::string_view CategoryName(Category category) {
    return kCategoryNames[static_cast<std::size_t>(category)];
}

// Splits the columns into three ranges: leading table, level columns, trailing table. The checks
// on the tables are what make plain index arithmetic enough here; the column itself must be a
// valid one.
std::string_view ColumnHeader(Column column) {
    const auto index = static_cast<std::size_t>(column);
    if (index < kLeadingHeaders.size()) {
        return kLeadingHeaders[index].text;
    }
    if (column < Column::BlockStart) {
        // A level column's category is its distance from the first level column: column 6 gives 6
        // - 4 = 2, "Fahrwerk".
        return CategoryName(static_cast<Category>(index - kLeadingHeaders.size()));
    }
    // The trailing table starts at BlockStart, so CarIndex, column 12, gives 12 - 11 = 1.
    return kTrailingHeaders[index - static_cast<std::size_t>(Column::BlockStart)].text;
}

// Position in the result equals the level number, with "Serie" at 0. The views refer to literals
// and outlive the vector.
std::vector<std::string_view> LevelNames(LevelList list) {
    std::vector<std::string_view> names = {kStock};
    // LevelCount includes "Serie", hence the 1 taken off. It has to lie between 1 and 5: the
    // subtraction is unsigned, and only four upgrades exist.
    const std::size_t upgrades = LevelCount(list) - 1;
    // Takes the upgrades from the upper end, since a shorter list drops the lowest ones. A count
    // of 4 leaves 3 upgrades: "Pro", "Super Pro", "Ultimate", with "Race" left out.
    names.insert(names.end(), kUpgrades.end() - static_cast<std::ptrdiff_t>(upgrades),
                 kUpgrades.end());
    return names;
}

// Copies the names into strings because the last one is extended, which a view of a literal does
// not allow.
std::vector<std::string> LevelEntries(LevelList list) {
    const std::vector<std::string_view> names = LevelNames(list);
    std::vector<std::string> entries(names.begin(), names.end());
    // The list is never empty, as LevelNames starts with "Serie"; with no upgrades at all the
    // single entry would read "Serie [max]".
    entries.back() += kMaxMarker;
    return entries;
}

}  // namespace captions

namespace {

// JoinLines puts it between lines, and the window's car list refusal uses it as the separator
// before the line about line ends.
constexpr std::string_view kLineEnd = "\n";
constexpr std::string_view kError = "Fehler";
constexpr std::string_view kInvalidValue = "Wert ungültig!";
constexpr std::string_view kJunkmanImpossible = "Junkman nicht möglich!";
constexpr std::string_view kChangedElsewhere =
    "Hier wurden bereits Änderungen von Hand oder mit einem anderem Tool durchgeführt!";
constexpr std::string_view kAtLeastOneInvalid = "Mindestens ein gefundener Wert ist ungültig!";
// Shown after saving only when the checksums were not corrected, followed by the command that does
// it.
constexpr std::string_view kCorrectChecksums =
    "Bitte vergessen sie nicht die Checksummen mit dem Summenfix zu korrigieren!";
constexpr std::string_view kChecksumsCorrected = "Die Prüfsummen wurden neu berechnet.";
// Closes the messages about a save that stopped before the save game was replaced, so the player
// knows the file is as it was.
constexpr std::string_view kNothingSaved = "Es wurde nichts gespeichert.";

template <typename... Lines>
std::string JoinLines(const Lines&... lines) {
    // Appends a line end after every argument and then cuts the last one off, so the result never
    // gains a trailing line end. An empty argument becomes a blank line: "a", "", "b" gives
    // "a\n\nb".
    std::string text;
    ((text.append(lines).append(kLineEnd)), ...);
    // Needs at least one argument; with none there would be no line end to take off and the size
    // would wrap around.
    text.resize(text.size() - kLineEnd.size());
    return text;
}

// Takes the text by value and moves it, so a string fresh from JoinLines is not copied again.
Message MessageOf(std::string_view title, std::string text) {
    return Message{std::string(title), std::move(text)};
}

// The cause as a line of its own after the first, where the system gave one.
std::string WithCause(std::string_view first, const Refusal& problem) {
    // Without a problem the sentence comes back alone, with no blank line where the cause would
    // stand. The result may therefore be one or two lines, and callers pass it to JoinLines as if
    // it were one.
    return problem ? JoinLines(first, CauseOf(*problem, FileAccess::Writing)) : std::string(first);
}

// Why a backup could not be made beside a file; a name too long says what it is too long for.
std::string_view BackupCause(FileProblem problem) {
    // The backup's name is the save game's with a suffix, so it can be too long although the save
    // game's own name is not. The general sentence would seem to speak of the save game.
    return problem == FileProblem::NameTooLong
               ? "Der Name ist zu lang, um eine Sicherungskopie daneben anzulegen."
               : CauseOf(problem, FileAccess::Writing);
}

// What a restore did, in the sentences the window and the command line both say: the first,
// the cause where there is one, and what that left.
struct RestoreWords {
    // What happened, present in every case.
    std::string first;
    // Empty where the system gave no reason or where the first sentence already says it.
    std::string cause;
    // What the restore left behind. Left empty it means that nothing was changed, and
    // RestoreWordsOf fills in that sentence.
    std::string after;
};

// Gives the cause alone, unlike WithCause, because the window puts it on a new line and the
// command line after a space. Empty when there is none, which both callers skip.
std::string CauseText(const Refusal& problem, FileAccess access) {
    return problem ? std::string(CauseOf(*problem, access)) : std::string();
}

// For a restore that ended at the backup itself, before the save game came into question. Only an
// unreadable backup carries a cause; the other two sentences already are the reason.
RestoreWords BackupRefusedWords(const ReadFailure& refused) {
    switch (refused) {
        case ReadFailure::Missing:
            return {"Die Sicherungskopie wurde nicht gefunden!", "", ""};
        case ReadFailure::WrongSize:
            return {"Die Sicherungskopie ist kein NFSMW-Spielstand!", "", ""};
        case ReadFailure::Unreadable:
            break;
    }
    return {"Die Sicherungskopie konnte nicht gelesen werden!",
            CauseText(refused.problem, FileAccess::Reading), ""};
}

// For a restore whose backup was readable but whose save game could not be replaced. Leaves
// `after` empty except for a failed write, the one case here where a copy of the former state
// exists and must be named.
RestoreWords RestoreFailedWords(const WriteOutcome& written) {
    // After a failed backup this is the name that was tried; after a failed write it is where the
    // copy lies.
    const std::string keptAs = DisplayPath(written.backup);
    switch (written.status) {
        case WriteStatus::Saved:  // a restore done is reported before it comes to words
        case WriteStatus::SaveGameMissing:
            return {"Der Spielstand wurde nicht mehr gefunden!", "", ""};
        case WriteStatus::SizeChanged:
            return {"Die Datei ist kein NFSMW-Spielstand mehr, ihre Größe hat sich geändert!", "",
                    ""};
        case WriteStatus::Unreadable:
            return {"Der Spielstand konnte nicht gelesen werden!",
                    CauseText(written.problem, FileAccess::Reading), ""};
        case WriteStatus::ChangedSinceLoading:
            return {"Der Spielstand wurde verändert, seit er aufgelistet wurde!", "", ""};
        case WriteStatus::WriteProtected:
            return {"Der Spielstand kann nicht überschrieben werden!",
                    CauseText(written.problem, FileAccess::Writing), ""};
        case WriteStatus::Busy:
            return {"Ein anderes Kolbenhub speichert gerade in diesem Ordner!", "", ""};
        case WriteStatus::BackupFailed:
            return {"Der jetzige Stand des Spielstands konnte nicht gesichert werden: " + keptAs,
                    written.problem ? std::string(BackupCause(*written.problem)) : "", ""};
        case WriteStatus::WriteFailed:
            break;
    }
    // Setting `after` here keeps RestoreWordsOf from adding its general sentence, which would hide
    // that a copy was made.
    return {"Die Sicherung konnte nicht wiederhergestellt werden!",
            CauseText(written.problem, FileAccess::Writing),
            "Der Spielstand ist unverändert. Sein bisheriger Stand liegt außerdem unter dem "
            "Namen: " +
                keptAs};
}

// A refused backup takes precedence: `written` is looked at only when there was no refusal. Not
// meant for a successful restore, which both RestoreReport functions handle before calling this.
RestoreWords RestoreWordsOf(const RestoreOutcome& outcome) {
    RestoreWords words = outcome.backupRefused ? BackupRefusedWords(*outcome.backupRefused)
                                               : RestoreFailedWords(outcome.written);
    if (words.after.empty()) {
        words.after = "Es wurde nichts geändert.";
    }
    return words;
}

}  // namespace

// Only a missing permission and an I/O error depend on `access`; every other cause reads the same
// for both. The sentences are literals, so the returned view can be kept. The switch has no
// default, which lets a compiler warn about a new FileProblem without a sentence.
std::string_view CauseOf(FileProblem problem, FileAccess access) {
    const bool reading = access == FileAccess::Reading;
    switch (problem) {
        case FileProblem::Missing:
            return "Die Datei wurde nicht gefunden.";
        case FileProblem::NameTaken:
            return "Der Name ist schon vergeben.";
        case FileProblem::Folder:
            return "Unter diesem Namen liegt ein Ordner.";
        case FileProblem::NotAFolder:
            return "Wo der Pfad einen Ordner braucht, liegt eine Datei.";
        case FileProblem::NotRegular:
            return "Unter diesem Namen liegt keine gewöhnliche Datei (z. B. eine Pipe).";
        case FileProblem::NoPermission:
            return reading ? "Die Datei darf nicht gelesen werden (keine Leseberechtigung)."
                           : "Dort darf nicht geschrieben werden (keine Schreibberechtigung).";
        case FileProblem::ReadOnly:
            return "Die Datei oder ihr Datenträger ist schreibgeschützt.";
        case FileProblem::InUse:
            return "Ein anderes Programm hält die Datei geöffnet und sperrt sie.";
        case FileProblem::DiskFull:
            return "Auf dem Datenträger ist kein Platz mehr frei.";
        case FileProblem::NameTooLong:
            return "Der Name der Datei ist zu lang für das Dateisystem.";
        case FileProblem::TooLarge:
            return "Die Datei ist zu groß, um gelesen zu werden.";
        case FileProblem::IoError:
            break;
    }
    // Reached by IoError, and the fallback for a value outside the enum.
    return reading ? "Die Datei konnte wegen eines Ein-/Ausgabefehlers nicht gelesen werden."
                   : "Die Datei konnte wegen eines Ein-/Ausgabefehlers nicht geschrieben werden.";
}

// Goes through u8string because string() uses the system's narrow encoding, which on Windows need
// not be UTF-8, while all other texts here are. The bytes are copied since std::u8string does not
// convert to std::string.
std::string DisplayPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// Why a file could not be read, what is wrong with a car list, and the program's own way to
// correct the checksums.

std::string_view LineEndsText(LineEnds ends) {
    // Only a file that uses one wrong ending throughout gets it named; the other values share the
    // last sentence.
    switch (ends) {
        case LineEnds::Lf:
            return "Die Zeilen der Datei enden mit LF statt mit CR LF.";
        case LineEnds::Cr:
            return "Die Zeilen der Datei enden mit CR statt mit CR LF.";
        case LineEnds::None:
        case LineEnds::CrLf:
        case LineEnds::Mixed:
            break;
    }
    return "Die Zeilen der Datei enden nicht alle mit CR LF.";
}

namespace {

constexpr std::string_view kFixOnCommandLine = "Das geht auch mit: kolbenhub --fix-checksums DATEI";
// Added as a second line to the plain "no save game" text, to tell a damaged or foreign file of
// the right size from one that fails at the first look.
constexpr std::string_view kRecordBeyondEnd =
    "Ein Eintrag der Datei verweist auf Daten hinter ihrem Ende.";

// The text, with the line ends that made the file no car list after it, where they did.
std::string WithLineEnds(std::string_view text, const CarListRefusal& refusal,
                         std::string_view between) {
    // The refusal is a variant; only its LineEnds alternative adds a sentence. `between` is a line
    // end for the window and a space for the command line, so one function serves both layouts.
    const auto* ends = std::get_if<LineEnds>(&refusal);
    return ends ? std::string(text).append(between).append(LineEndsText(*ends)) : std::string(text);
}

}  // namespace

namespace messages {

Message CarListMissing() {
    return MessageOf(kError, "Die Wagenliste wurde nicht gefunden!");
}

Message CarListUnreadable(const std::filesystem::path& file, FileProblem problem) {
    return MessageOf(kError, JoinLines("Die Wagenliste konnte nicht gelesen werden!",
                                       DisplayPath(file), CauseOf(problem, FileAccess::Reading)));
}

Message AdoptCarListQuestion(const std::string& fileName, std::size_t cars) {
    return MessageOf("Wagenliste übernehmen",
                     JoinLines("Die Datei „" + fileName + "“ ist eine Wagenliste mit " +
                                   std::to_string(cars) + " Wagen.",
                               "",
                               "Soll Kolbenhub sie als eigene Wagenliste übernehmen und von "
                               "nun an verwenden?"));
}

// A file the system would not give may still be a proper car list, so that case is reported as
// unreadable, with path and cause, rather than as no car list.
Message CarListRefused(const std::filesystem::path& file, const CarListRefusal& refusal) {
    if (const auto* problem = std::get_if<FileProblem>(&refusal)) {
        return CarListUnreadable(file, *problem);
    }
    return MessageOf(kError, WithLineEnds("Die Datei ist keine Wagenliste!", refusal, kLineEnd));
}

Message CarListNotAdopted(const Refusal& problem) {
    return MessageOf(
        kError, JoinLines(WithCause("Die Wagenliste konnte nicht übernommen werden!", problem), "",
                          "Die bisherige Wagenliste bleibt unverändert."));
}

// The path stands last on a line of its own, so that it follows the request to remove what lies
// there.
Message OwnCarListBlocked(const std::filesystem::path& ownList, FileProblem problem) {
    return MessageOf(kError,
                     JoinLines("Die Wagenliste konnte nicht übernommen werden!",
                               CauseOf(problem, FileAccess::Reading), "",
                               "Bitte entferne, was an ihrer Stelle liegt:", DisplayPath(ownList)));
}

Message CarListAdoptionBusy() {
    return MessageOf(kError, JoinLines("Die Wagenliste konnte nicht übernommen werden!",
                                       "Ein anderes Kolbenhub übernimmt gerade eine Wagenliste.",
                                       "", "Bitte versuche es gleich noch einmal."));
}

Message SaveGameNotLoaded(FileProblem problem) {
    return MessageOf(kError, JoinLines("Spielstand konnte nicht geladen werden!",
                                       CauseOf(problem, FileAccess::Reading)));
}

Message NotASaveGame() {
    return MessageOf(kError, "Die gewählte Datei ist kein NFSMW-Spielstand!");
}

// Reuses the text of NotASaveGame so that both refusals open with the same sentence.
Message RecordBeyondEnd() {
    return MessageOf(kError, JoinLines(NotASaveGame().text, kRecordBeyondEnd));
}

Message DuplicateCar() {
    return MessageOf("Wagen doppelt",
                     JoinLines("Diesen Wagentyp hast du 2x in deiner Garage stehen!", "",
                               "Leider legt NFSMW für doppelte Wagen keinen extra Datenblock an",
                               "und dadurch ist zur Zeit nur ein Tuning für den ersten Wagens",
                               "diesen Typs möglich!"));
}

// Shares its first two paragraphs with InvalidJunkman; only the last line differs, saying what
// happens to the value. The reset itself is left to the caller.
Message InvalidLevel() {
    return MessageOf(kInvalidValue,
                     JoinLines(kChangedElsewhere, "", kAtLeastOneInvalid, "",
                               "Der Wert wird auf den maximal erlaubten Wert zurückgesetzt!"));
}

Message InvalidJunkman() {
    return MessageOf(kInvalidValue, JoinLines(kChangedElsewhere, "", kAtLeastOneInvalid, "",
                                              "Die Junkman-Teile werden zurückgesetzt!"));
}

Message JunkmanNitroNeedsLevel() {
    return MessageOf(
        kJunkmanImpossible,
        JoinLines("In diesen Wagen kannst du nur das Junkman-Upgrade für Nitro einbauen,",
                  "wenn dein Wagen zuvor mit einer Nitro-Tuningstufe ausgerüstet wurde!"));
}

Message JunkmanTurboNeedsLevel() {
    return MessageOf(kJunkmanImpossible,
                     JoinLines("In diesen Wagen kannst du nur das Junkman-Upgrade für Turbo / "
                               "Kompressor einbauen,",
                               "wenn dein Wagen zuvor mit einer Turbo- / Kompressor-Tuningstufe "
                               "ausgerüstet wurde!"));
}

// The checksum part is one line when they were corrected and two when not: the reminder and the
// command. Joined beforehand, it goes into the outer JoinLines as a single argument.
Message Saved(const std::filesystem::path& backup, bool checksumsCorrected) {
    const std::string checksums = checksumsCorrected
                                      ? std::string(kChecksumsCorrected)
                                      : JoinLines(kCorrectChecksums, kFixOnCommandLine);
    return MessageOf("Gespeichert",
                     JoinLines("Datei gespeichert!", "Die vorherige Version wurde unter dem Namen:",
                               DisplayPath(backup), " gesichert.", checksums));
}

Message SaveTargetMissing() {
    return MessageOf(kError,
                     JoinLines("Der Spielstand wurde nicht mehr gefunden!", "", kNothingSaved));
}

Message SaveTargetChanged() {
    return MessageOf(kError, JoinLines("Die Datei ist kein NFSMW-Spielstand mehr, ihre Größe hat "
                                       "sich geändert!",
                                       "", kNothingSaved));
}

// Announces that the save game is being loaded again, so whoever shows this message has to do the
// reloading.
Message SaveTargetChangedSinceLoading() {
    return MessageOf(kError, JoinLines("Der Spielstand wurde seit dem Laden verändert!", "",
                                       "Es wurde nichts gespeichert. Der Spielstand wird jetzt neu "
                                       "geladen."));
}

Message SaveTargetUnreadable(const Refusal& problem) {
    return MessageOf(
        kError, JoinLines(WithCause("Der Spielstand konnte nicht gelesen werden!", problem), "",
                          kNothingSaved));
}

// Also says that no backup was made, so it fits only a refusal found before the backup step; later
// failures belong to BackupFailed or WriteFailed.
Message SaveTargetWriteProtected(const Refusal& problem) {
    return MessageOf(
        kError, JoinLines(WithCause("Der Spielstand kann nicht überschrieben werden!", problem), "",
                          "Es wurde nichts gespeichert und keine Sicherungskopie angelegt."));
}

Message SaveTargetBusy() {
    return MessageOf(
        kError, JoinLines("Ein anderes Kolbenhub speichert gerade in diesem Ordner!", "",
                          "Es wurde nichts gespeichert. Bitte versuche es gleich noch einmal."));
}

// `backup` is the name that was tried, not an existing file. The cause goes through BackupCause,
// which explains a name that is too long in terms of the copy.
Message BackupFailed(const std::filesystem::path& backup, const Refusal& problem) {
    std::string text =
        JoinLines("Die Sicherungskopie konnte nicht angelegt werden:", DisplayPath(backup));
    if (problem) {
        // The text so far already has two lines; JoinLines takes it as one argument and adds the
        // cause as a third.
        text = JoinLines(text, BackupCause(*problem));
    }
    return MessageOf(kError, JoinLines(text, "", kNothingSaved));
}

// Here the backup does exist, unlike in BackupFailed, so the message names it as a second copy
// beside the unchanged save game.
Message WriteFailed(const std::filesystem::path& backup, const Refusal& problem) {
    return MessageOf(
        kError,
        JoinLines(WithCause("Die Änderungen konnten nicht gespeichert werden!", problem), "",
                  "Der Spielstand ist unverändert. Die vorherige Version liegt außerdem unter "
                  "dem Namen:",
                  DisplayPath(backup)));
}

// `keptAs` is the name expected before the restore runs. RestoreReport names the one from the
// outcome instead, which is where the former state really went.
Message RestoreQuestion(const std::filesystem::path& save, const std::filesystem::path& backup,
                        const std::filesystem::path& keptAs) {
    return MessageOf("Sicherung wiederherstellen",
                     JoinLines("Soll der Spielstand", DisplayPath(save),
                               "durch die Sicherungskopie", DisplayPath(backup), "ersetzt werden?",
                               "", "Sein jetziger Stand wird vorher unter dem Namen",
                               DisplayPath(keptAs), "gesichert."));
}

Message RestoreReport(const std::filesystem::path& save, const std::filesystem::path& backup,
                      const RestoreOutcome& outcome) {
    // Both conditions are needed: the write status tells of success only if the backup was not
    // refused first.
    if (!outcome.backupRefused && outcome.written.status == WriteStatus::Saved) {
        return MessageOf(
            "Wiederhergestellt",
            JoinLines("Der Spielstand", DisplayPath(save), "wurde aus der Sicherungskopie",
                      DisplayPath(backup), "wiederhergestellt.", "",
                      "Sein bisheriger Stand liegt unter dem Namen:",
                      DisplayPath(outcome.written.backup)));
    }
    const RestoreWords words = RestoreWordsOf(outcome);
    std::string text = words.first;
    if (!words.cause.empty()) {
        text = JoinLines(text, words.cause);
    }
    // The blank line sets off what the failure left behind from what happened and why.
    return MessageOf(kError, JoinLines(text, "", words.after));
}

}  // namespace messages

namespace command_line {

namespace {

// Begins with a space because it follows a finished sentence on the same line.
constexpr std::string_view kNothingChanged = " Es wurde nichts geändert.";

// Every report line made here starts with the path, so that output for several files can be told
// apart, and ends in its own line end; callers must not add another.
std::string Line(const std::filesystem::path& save, std::string_view text) {
    return DisplayPath(save) + ": " + std::string(text) + "\n";
}

// Not only for reading: it fits every outcome that left the file as it was. Outcomes that made a
// copy use Line and describe the result themselves.
std::string ReadProblem(const std::filesystem::path& save, std::string_view problem) {
    return Line(save, std::string(problem) + std::string(kNothingChanged));
}

// Takes the backup's path already made readable and returns a sentence without path prefix or line
// end, which ReadProblem then adds.
std::string BackupReport(const std::string& backup, const Refusal& problem) {
    std::string text = "Die Sicherungskopie konnte nicht angelegt werden: " + backup;
    if (problem) {
        text.append(" ").append(BackupCause(*problem));
    }
    return text;
}

// A sentence followed by its cause, where the system gave one.
std::string Cause(std::string_view sentence, const Refusal& problem) {
    // The one-line counterpart of WithCause: the cause follows after a space instead of on a new
    // line.
    std::string text(sentence);
    if (problem) {
        text.append(" ").append(CauseOf(*problem, FileAccess::Writing));
    }
    return text;
}

constexpr std::string_view kNotASaveGame = "Die Datei ist kein NFSMW-Spielstand.";
constexpr std::string_view kForeignHeader =
    "Kennung und Kopf der Datei sind nicht die eines NFSMW-Spielstands.";
constexpr std::string_view kUnreadable = "Die Datei konnte nicht gelesen werden.";

// A file the command line could not read as a save game, and why.
std::string ReadFailureText(const ReadFailure& failure) {
    // A missing file and a wrong size are complete in one sentence; only an unreadable file gets
    // its cause added.
    switch (failure) {
        case ReadFailure::Missing:
            return std::string(CauseOf(FileProblem::Missing, FileAccess::Reading));
        case ReadFailure::WrongSize:
            return std::string(kNotASaveGame);
        case ReadFailure::Unreadable:
            break;
    }
    // An Unreadable failure must carry its problem, as it is read here without a test. FixReport
    // keeps to this by building a ReadFailure only when it has a problem.
    return std::string(kUnreadable) + " " +
           std::string(CauseOf(*failure.problem, FileAccess::Reading));
}

}  // namespace

std::string CheckReport(const std::filesystem::path& save,
                        const std::variant<ChecksumCheck, ReadFailure>& result) {
    // The variant has just two alternatives, so once this one is ruled out, std::get below finds
    // the check's result.
    if (const auto* failure = std::get_if<ReadFailure>(&result)) {
        return Line(save, ReadFailureText(*failure));
    }
    switch (std::get<ChecksumCheck>(result)) {
        case ChecksumCheck::Hold:
            return Line(save, "Die Prüfsummen stimmen.");
        case ChecksumCheck::DoNotHold:
            return Line(save, "Die Prüfsummen stimmen nicht.");
        case ChecksumCheck::ForeignHeader:
            break;
    }
    // Uses Line and not ReadProblem: a check changes nothing in any case, so it does not say so.
    return Line(save, kForeignHeader);
}

// Outcomes without a new backup say that nothing was changed; Corrected and WriteFailed name the
// copy instead. The backup's path is prepared up front, though only three of the cases show it.
std::string FixReport(const std::filesystem::path& save, const ChecksumFixOutcome& outcome) {
    const std::string backup = DisplayPath(outcome.backup);
    switch (outcome.status) {
        case ChecksumFix::AlreadyHeld:
            return Line(save, "Die Prüfsummen stimmen schon." + std::string(kNothingChanged));
        case ChecksumFix::Corrected:
            return Line(save,
                        "Die Prüfsummen wurden neu berechnet. Die vorherige Version liegt "
                        "unter dem Namen: " +
                            backup);
        case ChecksumFix::ForeignHeader:
            return ReadProblem(save, kForeignHeader);
        case ChecksumFix::Missing:
            return ReadProblem(save, CauseOf(FileProblem::Missing, FileAccess::Reading));
        case ChecksumFix::NotASaveGame:
            return ReadProblem(save, kNotASaveGame);
        case ChecksumFix::Unreadable:
            // With a problem the full reason is given; without one, just the sentence that the
            // file could not be read.
            return ReadProblem(save, outcome.problem ? ReadFailureText(ReadFailure{outcome.problem})
                                                     : std::string(kUnreadable));
        case ChecksumFix::ChangedMeanwhile:
            return ReadProblem(save,
                               "Ein anderes Programm hat die Datei währenddessen "
                               "verändert.");
        case ChecksumFix::WriteProtected:
            return ReadProblem(
                save, Cause("Die Datei kann nicht überschrieben werden.", outcome.problem));
        case ChecksumFix::Busy:
            return ReadProblem(save, "Ein anderes Kolbenhub speichert gerade in diesem Ordner.");
        case ChecksumFix::BackupFailed:
            return ReadProblem(save, BackupReport(backup, outcome.problem));
        case ChecksumFix::WriteFailed:
            break;
    }
    // Joined by hand because the cause may be missing: the sentence about the unchanged file
    // starts with its own space and fits after either form.
    return Line(save, Cause("Die Prüfsummen konnten nicht geschrieben werden.", outcome.problem) +
                          " Die Datei ist unverändert; die vorherige Version liegt außerdem "
                          "unter dem Namen: " +
                          backup);
}

// Has no path prefix, as the new place of the list is part of the sentence. The second line
// appears only if an earlier own list was set aside.
std::string CarListAdopted(std::size_t cars, const std::filesystem::path& ownList,
                           const std::optional<std::filesystem::path>& backup) {
    std::string text = "Die Wagenliste mit " + std::to_string(cars) +
                       " Wagen liegt jetzt unter: " + DisplayPath(ownList) + "\n";
    if (backup) {
        text += "Die bisherige Wagenliste liegt unter dem Namen: " + DisplayPath(*backup) + "\n";
    }
    return text;
}

// Makes the same distinction as the window's function of this name, but on one line and ending
// with the note that nothing was changed.
std::string CarListRefused(const std::filesystem::path& file, const CarListRefusal& refusal) {
    if (const auto* problem = std::get_if<FileProblem>(&refusal)) {
        return ReadProblem(file, ReadFailureText(ReadFailure{*problem}));
    }
    return ReadProblem(file, WithLineEnds("Die Datei ist keine Wagenliste.", refusal, " "));
}

std::string CarListNotAdopted(const std::filesystem::path& file, const Refusal& problem) {
    return ReadProblem(file, Cause("Die Wagenliste konnte nicht übernommen werden.", problem));
}

// The line starts with the own list's path, not the offered file's, because "unter diesem Namen"
// refers back to that prefix.
std::string OwnCarListBlocked(const std::filesystem::path& ownList, FileProblem problem) {
    return ReadProblem(ownList, Cause("Die Wagenliste konnte nicht übernommen werden.", problem) +
                                    " Bitte entferne, was unter diesem Namen liegt.");
}

std::string CarListAdoptionBusy(const std::filesystem::path& file) {
    return ReadProblem(file, "Ein anderes Kolbenhub übernimmt gerade eine Wagenliste.");
}

std::string NotABackup(const std::filesystem::path& file) {
    return ReadProblem(file,
                       "Der Name ist nicht der einer Sicherungskopie (Spielstand, „.~“ und "
                       "eine Nummer).");
}

// Says in one line what the window's RestoreReport spreads over several. The line starts with the
// save game's path, so the success sentence names only the two copies.
std::string RestoreReport(const std::filesystem::path& save, const std::filesystem::path& backup,
                          const RestoreOutcome& outcome) {
    if (!outcome.backupRefused && outcome.written.status == WriteStatus::Saved) {
        return Line(save, "Aus der Sicherungskopie " + DisplayPath(backup) +
                              " wiederhergestellt. Der bisherige Stand liegt unter dem Namen: " +
                              DisplayPath(outcome.written.backup));
    }
    const RestoreWords words = RestoreWordsOf(outcome);
    std::string text = words.first;
    // Empty parts are skipped so that no double space appears. For Busy the cause is empty and
    // `after` was filled in, giving the first sentence, one space and "Es wurde nichts geändert."
    for (const std::string* more : {&words.cause, &words.after}) {
        if (!more->empty()) {
            text.append(" ").append(*more);
        }
    }
    return Line(save, text);
}

}  // namespace command_line
}  // namespace kolbenhub
