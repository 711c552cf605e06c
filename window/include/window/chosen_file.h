#pragma once

#include <QString>

#include "editor/chosen_file.h"

namespace kolbenhub {

// A file named by its path, as the dialog names the one the player chose.
ChosenFile ChosenFileAt(const QString& path);

}  // namespace kolbenhub
