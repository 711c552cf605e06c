#include "window/save_games_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "qt_text/qt_strings.h"
#include "window/car_list_input.h"
#include "window/row_table.h"

namespace kolbenhub {

namespace {

namespace texts = captions::save_games;

constexpr std::array<TextColumn<SaveGameRow>, 7> kSaveGameColumns{{
    {texts::kProfile, &SaveGameRow::profile},
    {texts::kPlace, &SaveGameRow::place, &SaveGameRow::path},
    {texts::kWritten, &SaveGameRow::written},
    {texts::kStage, &SaveGameRow::stage},
    {texts::kCash, &SaveGameRow::cash},
    {texts::kCars, &SaveGameRow::cars},
    {texts::kChecksums, &SaveGameRow::checksums},
}};

constexpr std::array<TextColumn<BackupRow>, 3> kBackupColumns{{
    {texts::kBackup, &BackupRow::name},
    {texts::kWritten, &BackupRow::written},
    {texts::kDifference, &BackupRow::difference},
}};

// The dialog opens this many average characters wide and text lines high, so that it grows
// with the font and the screen's scale.
constexpr int kStartWidthInCharacters = 110;
constexpr int kStartHeightInLines = 30;
// The save games' table takes more of the height than the backups' one.
constexpr int kSaveGamesStretch = 3;
constexpr int kBackupsStretch = 2;

// A table under its label; a screen reader names the table as the label does, which Qt's
// tables do not take from a buddy.
RowTable* LabelledTable(QVBoxLayout& layout, std::string_view label, QAbstractItemModel& model,
                        const QString& name, int stretch) {
    auto* caption = new QLabel(ToQString(label));
    auto* table = new RowTable(model, nullptr);
    table->setObjectName(name);
    table->setAccessibleName(caption->text());
    caption->setBuddy(table);
    layout.addWidget(caption);
    layout.addWidget(table, stretch);
    return table;
}

QPushButton* AddButton(QDialogButtonBox& box, std::string_view text, const QString& name,
                       QDialogButtonBox::ButtonRole role) {
    QPushButton* button = box.addButton(ToQString(text), role);
    button->setObjectName(name);
    return button;
}

// Selects the row, or none, as the program's own change: the table's input stays quiet.
void SelectQuietly(RowTable& table, CarListInput& input, std::optional<std::size_t> row) {
    const QSignalBlocker quiet(&input);
    if (!row) {
        table.clearSelection();
        return;
    }
    table.selectionModel()->setCurrentIndex(
        table.model()->index(static_cast<int>(*row), 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

SaveGamesDialog::SaveGamesDialog(QWidget* parent, SaveGameBrowser& browser)
    : QDialog(parent), browser_(browser) {
    setObjectName(QStringLiteral("saveGamesDialog"));
    setWindowTitle(ToQString(texts::kTitle));
    saveGameRows_ = new TextRowsModel<SaveGameRow>(kSaveGameColumns, this);
    backupRows_ = new TextRowsModel<BackupRow>(kBackupColumns, this);

    auto* layout = new QVBoxLayout(this);
    saveGames_ = LabelledTable(*layout, texts::kSaveGamesLabel, *saveGameRows_,
                               QStringLiteral("saveGames"), kSaveGamesStretch);
    backups_ = LabelledTable(*layout, texts::kBackupsLabel, *backupRows_, QStringLiteral("backups"),
                             kBackupsStretch);
    saveGamesInput_ = new CarListInput(*saveGames_);
    backupsInput_ = new CarListInput(*backups_);
    CreateButtons();

    saveGameRows_->Show(browser_.SaveGames());
    StartSize();
    SelectQuietly(*saveGames_, *saveGamesInput_, browser_.ChosenRow());
    openButton_->setEnabled(browser_.ChosenRow().has_value());
    DrawBackups();
    saveGames_->setFocus(Qt::OtherFocusReason);
    ConnectActs();
}

// As wide as the save games' columns need, so that none hides behind a scroll bar, and at least
// as wide as the start width; no wider than the screen.
void SaveGamesDialog::StartSize() {
    const QHeaderView& header = *saveGames_->horizontalHeader();
    // What each column's texts need (public where the view is seen as any item view).
    const QAbstractItemView& rows = *saveGames_;
    int columns = 0;
    for (int column = 0; column < header.count(); ++column) {
        columns += std::max(header.sectionSizeHint(column), rows.sizeHintForColumn(column));
    }
    const QMargins margins = layout()->contentsMargins();
    columns += 2 * saveGames_->frameWidth() + saveGames_->verticalScrollBar()->sizeHint().width() +
               margins.left() + margins.right();
    const int least = fontMetrics().averageCharWidth() * kStartWidthInCharacters;
    const QScreen* shownOn = screen();
    const int most = shownOn != nullptr ? shownOn->availableGeometry().width() : columns;
    resize(std::min(std::max(columns, least), most), fontMetrics().height() * kStartHeightInLines);
}

void SaveGamesDialog::CreateButtons() {
    auto* box = new QDialogButtonBox(this);
    openButton_ = AddButton(*box, texts::kOpen, QStringLiteral("openSaveGameButton"),
                            QDialogButtonBox::AcceptRole);
    restoreButton_ = AddButton(*box, texts::kRestore, QStringLiteral("restoreButton"),
                               QDialogButtonBox::ActionRole);
    otherFileButton_ = AddButton(*box, texts::kOtherFile, QStringLiteral("otherFileButton"),
                                 QDialogButtonBox::ActionRole);
    cancelButton_ = AddButton(*box, texts::kCancel, QStringLiteral("cancelButton"),
                              QDialogButtonBox::RejectRole);
    // Return opens the chosen save game wherever the focus is, but on another button.
    openButton_->setDefault(true);
    layout()->addWidget(box);
}

// What changed, not how: a click, a key and a screen reader all end up here.
void SaveGamesDialog::ConnectActs() {
    connect(saveGamesInput_, &CarListInput::rowChosen, this, &SaveGamesDialog::ChooseSaveGame);
    connect(backupsInput_, &CarListInput::rowChosen, this, &SaveGamesDialog::ChooseBackup);
    connect(saveGames_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& row) {
        if (row.isValid()) {
            Finish(OpenChosenSaveGame{});
        }
    });
    connect(openButton_, &QPushButton::clicked, this, [this] { Finish(OpenChosenSaveGame{}); });
    connect(restoreButton_, &QPushButton::clicked, this, [this] {
        if (chosenBackup_) {
            Finish(RestoreChosenBackup{browser_.Backups().at(*chosenBackup_).file});
        }
    });
    connect(otherFileButton_, &QPushButton::clicked, this, [this] { Finish(OpenOtherFile{}); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void SaveGamesDialog::ChooseSaveGame(int row) {
    browser_.ChooseSaveGame(static_cast<std::size_t>(row));
    chosenBackup_.reset();
    openButton_->setEnabled(browser_.ChosenRow().has_value());
    DrawBackups();
}

void SaveGamesDialog::ChooseBackup(int row) {
    chosenBackup_ = static_cast<std::size_t>(row);
    restoreButton_->setEnabled(true);
}

void SaveGamesDialog::DrawBackups() {
    backupRows_->Show(browser_.Backups());
    SelectQuietly(*backups_, *backupsInput_, chosenBackup_);
    restoreButton_->setEnabled(chosenBackup_.has_value());
}

void SaveGamesDialog::Finish(SaveGamesChoice choice) {
    choice_ = std::move(choice);
    accept();
}

}  // namespace kolbenhub
