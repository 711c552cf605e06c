#pragma once

// Every message box the program shows: its title and its text, lines joined with CR LF.

#include <filesystem>
#include <string>
#include <string_view>

#include "format/checksum_files.h"

namespace kolbenhub {

struct Message {
    std::string title;
    std::string text;

    bool operator==(const Message&) const = default;
};

namespace messages {

// The car list beside the program.
Message CarListMissing();
Message CarListUnreadable();

// Opening a save game.
Message SaveGameMissing();
Message NotASaveGame();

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
Message BackupFailed(const std::filesystem::path& backup);
Message WriteFailed(const std::filesystem::path& backup);

}  // namespace messages

// The command line's texts: what it prints for each file, and its help.
namespace command_line {

std::string CheckReport(const std::filesystem::path& save, ChecksumCheck result);
std::string FixReport(const std::filesystem::path& save, const ChecksumFixOutcome& outcome);

inline constexpr std::string_view kDescription =
    "Kolbenhub bearbeitet das Tuning der Wagen in einem NFSMW-Spielstand.";
inline constexpr std::string_view kCheckOption =
    "Prüft, ob die Prüfsummen der Spielstände stimmen; ändert nichts.";
inline constexpr std::string_view kFixOption =
    "Berechnet falsche Prüfsummen der Spielstände neu, nach einer Sicherungskopie.";
inline constexpr std::string_view kFileArgument = "Datei";
inline constexpr std::string_view kFileDescription =
    "Der Spielstand, den das Fenster öffnet, oder die Spielstände, die geprüft oder korrigiert "
    "werden.";
inline constexpr std::string_view kFileSyntax = "[Datei …]";
inline constexpr std::string_view kNoFile = "Bitte gib mindestens einen Spielstand an.";
inline constexpr std::string_view kBothOptions =
    "--check-checksums und --fix-checksums gehen nicht zusammen.";

}  // namespace command_line

// A path as the player reads it in a message.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace kolbenhub
