#include "window/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "qt_text/qt_strings.h"
#include "window/chosen_file.h"
#include "window/save_folder_memory.h"

namespace kolbenhub {

void QtDialogs::Inform(const Message& message) {
    QString text = ToQString(message.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Information, ToQString(message.title), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

std::optional<ChosenFile> QtDialogs::ChooseSaveGame() {
    const QString chosen = QFileDialog::getOpenFileName(parent_, ToQString(captions::kOpenDialog),
                                                        DialogStartFolder());
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return ChosenFileAt(chosen);
}

void QtDialogs::RememberSaveGame(const std::filesystem::path& saveGame) {
    RememberSaveGameFolder(saveGame);
}

}  // namespace kolbenhub
