/*
 * Shows the window's messages, questions and file choices as modal Qt dialogs; each call returns
 * only once the player has answered.
 */
#include "window/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "qt_text/qt_strings.h"
#include "window/chosen_file.h"
#include "window/save_folder_memory.h"
#include "window/save_games_dialog.h"

namespace kolbenhub {

void QtDialogs::Inform(QWidget* window, const Message& message) {
    QMessageBox box(QMessageBox::Information, ToQString(message.title), ToQString(message.text),
                    QMessageBox::Ok, window);
    box.exec();
}

bool QtDialogs::Ask(QWidget* window, const Message& question) {
    QMessageBox box(QMessageBox::Question, ToQString(question.title), ToQString(question.text),
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setDefaultButton(QMessageBox::Yes);
    // Return means yes; Escape or closing the box counts as no.
    return box.exec() == QMessageBox::Yes;
}

std::optional<ChosenFile> QtDialogs::ChooseSaveGame(QWidget* window) {
    const QString chosen =
        QFileDialog::getOpenFileName(window, ToQString(captions::kOpenDialog), DialogStartFolder());
    // A cancelled dialog gives an empty name.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return ChosenFileAt(ToPath(chosen));
}

SaveGamesChoice QtDialogs::ChooseFromSaveGames(QWidget* window, SaveGameBrowser& browser) {
    SaveGamesDialog dialog(window, browser);
    // The result of exec is not needed: Finish stores the choice before it accepts, and Cancel
    // leaves it at its starting value. The chosen row stays in the browser, where the caller reads
    // it.
    dialog.exec();
    return dialog.Choice();
}

}  // namespace kolbenhub
