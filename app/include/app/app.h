#pragma once

#include <functional>

#include "app/command_line.h"
#include "format/car_list_file.h"

class QWidget;

namespace kolbenhub {

class MainWindow;

// Starts the editor: reads the car list, shows the window and runs until it is closed.
// `onShown` runs once the window is on the screen. Returns the program's exit status.
int RunKolbenhub(int argc, char** argv, std::function<void(QWidget&)> onShown = {});

// Where this player's car list is looked for: their own data folder first, then the program's.
CarListPlaces CarListPlacesOfThisPlayer();

// Opens the save game the command line names as soon as the started window gets to run its
// events.
void OpenNamedSaveGame(MainWindow& window, const WindowArguments& arguments);

}  // namespace kolbenhub
