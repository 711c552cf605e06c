/*
 * Lets the editor drive Qt widgets and dialogs through plain types, converting UTF-8 text,
 * optional positions and file paths on the way. Changes to the list, the combo boxes and the check
 * boxes are made with signals blocked, so the program's own updates do not come back as if the
 * user had made them.
 */
#include "window/control_adapters.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalBlocker>

#include "window/label_pair.h"
#include "window/save_folder_memory.h"

namespace kolbenhub {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::filesystem::path ToPath(const QString& path) {
#ifdef _WIN32
    // Qt hands out forward slashes; messages show the path the way Windows writes it.
    return std::filesystem::path(path.toStdWString()).make_preferred();
#else
    // Here a path is a byte string in the encoding Qt uses for file names; QStringFromPath
    // reverses the step with decodeName.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString QStringFromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

ChosenFile ChosenFileAt(const QString& path) {
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return ChosenFile{ToPath(full), QFileInfo(full).fileName().toStdString()};
}

void CarListAdapter::SetRows(std::vector<CarRow> rows) {
    // Only input_ is silenced. The model's own signals still reach the view, which needs them to
    // show the new rows.
    const QSignalBlocker quiet(input_);
    model_.SetRows(std::move(rows));
}

void CarListAdapter::SelectRow(std::optional<std::size_t> index) {
    const QSignalBlocker quiet(input_);
    QItemSelectionModel* selection = view_.selectionModel();
    // No index means no row: both the selection and the current row are dropped.
    if (!index) {
        selection->clear();
        return;
    }
    const QModelIndex row = model_.index(static_cast<int>(*index), 0);
    selection->setCurrentIndex(row,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_.scrollTo(row);
}

void LabelPairControl::SetEnabled(bool enabled) {
    pair_.front().setEnabled(enabled);
    pair_.back().setEnabled(enabled);
}

void LabelPairControl::SetText(std::string_view text) {
    pair_.SetText(ToQString(text));
}

void ComboLevelList::Clear() {
    const QSignalBlocker quiet(combo_);
    combo_.clear();
}

void ComboLevelList::Append(std::string_view text) {
    const QSignalBlocker quiet(combo_);
    combo_.addItem(ToQString(text));
    // Qt makes the first item added to an empty combo box current by itself. The reset runs on
    // every append, so a selection has to be made after the last one.
    combo_.setCurrentIndex(-1);  // filling a list selects nothing
}

std::string ComboLevelList::Text(std::size_t position) const {
    return combo_.itemText(static_cast<int>(position)).toStdString();
}

void ComboLevelList::SetText(std::size_t position, std::string_view text) {
    const QSignalBlocker quiet(combo_);
    combo_.setItemText(static_cast<int>(position), ToQString(text));
}

std::optional<std::size_t> ComboLevelList::Selected() const {
    const int index = combo_.currentIndex();
    // Qt reports "nothing selected" as -1, while 0 is a real choice, the first entry.
    if (index < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

void ComboLevelList::Select(std::size_t position) {
    const QSignalBlocker quiet(combo_);
    combo_.setCurrentIndex(static_cast<int>(position));
}

void JunkCheckBox::SetChecked(bool checked) {
    const QSignalBlocker quiet(box_);
    box_.setChecked(checked);
}

void QtMessageBoxes::Inform(const Message& message) {
    QString text = ToQString(message.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Information, ToQString(message.title), text, QMessageBox::Ok,
                    parent_);
    // Blocks in a nested event loop until the user closes the box.
    box.exec();
}

std::optional<ChosenFile> QtOpenDialog::Choose() {
    const QString chosen = QFileDialog::getOpenFileName(
        parent_, QStringLiteral("NFSMW Spielstand laden"), DialogStartFolder());
    // A cancelled dialog hands back an empty string.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return ChosenFileAt(chosen);
}

void QtOpenDialog::Remember(const std::filesystem::path& saveGame) {
    RememberSaveGameFolder(saveGame);
}

}  // namespace kolbenhub
