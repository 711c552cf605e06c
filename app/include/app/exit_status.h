#pragma once

// The program's exit statuses, one for each kind of ending, as scripts read them.

namespace kolbenhub {

inline constexpr int kExitFine = 0;
// A checked save game's checksums do not hold.
inline constexpr int kExitChecksumsWrong = 1;
// The window cannot start: there is no car list, or it cannot be read.
inline constexpr int kExitNoCarList = 1;
// --list-saves found no save game.
inline constexpr int kExitNoSaveGames = 1;
// A file is missing, unreadable, not what the option takes, or cannot be backed up or
// written; or the command line itself is wrong.
inline constexpr int kExitTrouble = 2;

}  // namespace kolbenhub
