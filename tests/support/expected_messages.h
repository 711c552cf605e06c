#pragma once

// The message boxes the player must see, word for word, written out here on their own so that
// a slip in the program's texts shows. Lines are joined with a plain line end.

#include <filesystem>
#include <string>

#include "texts/texts.h"

namespace kolbenhub::test::expected {

// A path as the player reads it in a message: UTF-8 text, on Windows with the native
// backslashes (path::string() would give the ANSI code page there).
inline std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Why the system would not give a file's bytes, as the line after a refusal says it.
inline const std::string kMissingFile = "Die Datei wurde nicht gefunden.";
inline const std::string kFolder = "Unter diesem Namen liegt ein Ordner.";
inline const std::string kNotRegular =
    "Unter diesem Namen liegt keine gewöhnliche Datei (z. B. eine Pipe).";
inline const std::string kNoReadPermission =
    "Die Datei darf nicht gelesen werden (keine Leseberechtigung).";
inline const std::string kIoError =
    "Die Datei konnte wegen eines Ein-/Ausgabefehlers nicht gelesen werden.";
inline const std::string kLfLineEnds = "Die Zeilen der Datei enden mit LF statt mit CR LF.";

inline const Message kCarListMissing{"Fehler", "Die Wagenliste wurde nicht gefunden!"};
inline Message CarListUnreadable(const std::filesystem::path& list, const std::string& cause) {
    return {"Fehler",
            "Die Wagenliste konnte nicht gelesen werden!\n" + PathText(list) + "\n" + cause};
}
inline const Message kNotACarList{"Fehler", "Die Datei ist keine Wagenliste!"};
inline Message NotACarList(const std::string& cause) {
    return {"Fehler", "Die Datei ist keine Wagenliste!\n" + cause};
}
// Adopting failed because the path to the data folder holds a file where a folder must be.
inline const Message kCarListNotAdopted{"Fehler",
                                        "Die Wagenliste konnte nicht übernommen werden!\n"
                                        "Wo der Pfad einen Ordner braucht, liegt eine Datei.\n"
                                        "\n"
                                        "Die bisherige Wagenliste bleibt unverändert."};
inline Message SaveGameNotLoaded(const std::string& cause) {
    return {"Fehler", "Spielstand konnte nicht geladen werden!\n" + cause};
}
inline const Message kSaveGameMissing = SaveGameNotLoaded(kMissingFile);
inline const Message kNotASaveGame{"Fehler", "Die gewählte Datei ist kein NFSMW-Spielstand!"};
inline const Message kRecordBeyondEnd{
    "Fehler",
    "Die gewählte Datei ist kein NFSMW-Spielstand!\n"
    "Ein Eintrag der Datei verweist auf Daten hinter ihrem Ende."};

inline const Message kDuplicateCar{
    "Wagen doppelt",
    "Diesen Wagentyp hast du 2x in deiner Garage stehen!\n"
    "\n"
    "Leider legt NFSMW für doppelte Wagen keinen extra Datenblock an\n"
    "und dadurch ist zur Zeit nur ein Tuning für den ersten Wagens\n"
    "diesen Typs möglich!"};

inline const Message kInvalidLevel{
    "Wert ungültig!",
    "Hier wurden bereits Änderungen von Hand oder mit einem anderem Tool durchgeführt!\n"
    "\n"
    "Mindestens ein gefundener Wert ist ungültig!\n"
    "\n"
    "Der Wert wird auf den maximal erlaubten Wert zurückgesetzt!"};

inline const Message kInvalidJunkman{
    "Wert ungültig!",
    "Hier wurden bereits Änderungen von Hand oder mit einem anderem Tool durchgeführt!\n"
    "\n"
    "Mindestens ein gefundener Wert ist ungültig!\n"
    "\n"
    "Die Junkman-Teile werden zurückgesetzt!"};

inline const Message kJunkmanNitro{
    "Junkman nicht möglich!",
    "In diesen Wagen kannst du nur das Junkman-Upgrade für Nitro einbauen,\n"
    "wenn dein Wagen zuvor mit einer Nitro-Tuningstufe ausgerüstet wurde!"};

inline const Message kJunkmanTurbo{
    "Junkman nicht möglich!",
    "In diesen Wagen kannst du nur das Junkman-Upgrade für Turbo / Kompressor einbauen,\n"
    "wenn dein Wagen zuvor mit einer Turbo- / Kompressor-Tuningstufe ausgerüstet wurde!"};

inline const Message kSaveTargetMissing{
    "Fehler", "Der Spielstand wurde nicht mehr gefunden!\n\nEs wurde nichts gespeichert."};

inline const Message kSaveTargetChanged{
    "Fehler",
    "Die Datei ist kein NFSMW-Spielstand mehr, ihre Größe hat sich geändert!\n"
    "\n"
    "Es wurde nichts gespeichert."};

inline const Message kSaveTargetChangedSinceLoading{
    "Fehler",
    "Der Spielstand wurde seit dem Laden verändert!\n"
    "\n"
    "Es wurde nichts gespeichert. Der Spielstand wird jetzt neu geladen."};

// The success message ends with what became of the checksums.
inline Message SavedEndingWith(const std::filesystem::path& backup, const std::string& last) {
    return {"Gespeichert",
            "Datei gespeichert!\n"
            "Die vorherige Version wurde unter dem Namen:\n" +
                PathText(backup) + "\n gesichert.\n" + last};
}

// A save game whose checksums did not hold when it was loaded: they are still to be corrected,
// and the program's command line can do that.
inline Message Saved(const std::filesystem::path& backup) {
    return SavedEndingWith(
        backup,
        "Bitte vergessen sie nicht die Checksummen mit dem Summenfix zu korrigieren!\n"
        "Das geht auch mit: kolbenhub --fix-checksums DATEI");
}

inline Message SavedWithChecksums(const std::filesystem::path& backup) {
    return SavedEndingWith(backup, "Die Prüfsummen wurden neu berechnet.");
}

inline Message BackupFailed(const std::filesystem::path& backup) {
    return {"Fehler", "Die Sicherungskopie konnte nicht angelegt werden:\n" + PathText(backup) +
                          "\n\nEs wurde nichts gespeichert."};
}

// The save game is as it was; the second line is the cause.
inline Message WriteFailed(const std::filesystem::path& backup, const std::string& cause) {
    return {"Fehler", "Die Änderungen konnten nicht gespeichert werden!\n" + cause +
                          "\n"
                          "\n"
                          "Der Spielstand ist unverändert. Die vorherige Version liegt außerdem "
                          "unter dem Namen:\n" +
                          PathText(backup)};
}

inline const Message kSaveTargetWriteProtected{
    "Fehler",
    "Der Spielstand kann nicht überschrieben werden!\n"
    "Die Datei oder ihr Datenträger ist schreibgeschützt.\n"
    "\n"
    "Es wurde nichts gespeichert und keine Sicherungskopie angelegt."};

}  // namespace kolbenhub::test::expected
