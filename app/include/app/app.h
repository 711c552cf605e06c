#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "editor/editor.h"
#include "format/car_list_file.h"
#include "window/main_window.h"

class QWidget;

namespace kolbenhub {

// An editor and its window, not shown yet. The window refers to the editor, so it goes first.
struct StartedEditor {
    std::unique_ptr<Editor> editor;
    std::unique_ptr<MainWindow> window;
};

// Builds the editor over the car list found at `places` and its window, which adopts a dropped
// list into the player's own folder there. Without a car list to start with, the player is
// told why and nothing is built.
std::optional<StartedEditor> StartEditor(const CarListPlaces& places, Dialogs& dialogs,
                                         LinkOpener& links);

// Starts the editor, shows its window and runs until it is closed, in the application the
// caller made. `onShown` runs once the window is on the screen. Returns the exit status.
int RunEditor(const CarListPlaces& places, Dialogs& dialogs, LinkOpener& links,
              const WindowArguments& arguments, std::function<void(QWidget&)> onShown = {});

// The program with its window: the application, Qt's German, the command line's save game,
// and this player's car list.
int RunKolbenhub(int argc, char** argv, std::function<void(QWidget&)> onShown = {});

// Opens the save game the command line names as soon as the started window gets to run its
// events.
void OpenNamedSaveGame(MainWindow& window, const WindowArguments& arguments);

}  // namespace kolbenhub
