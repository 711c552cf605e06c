#pragma once

// The program's one window: the car list and the tuning frame in the skinned frame. It draws the
// editing session, hands each change the player makes to the editor, and then tells the player
// what the editor's act returned.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "editor/editor.h"
#include "format/categories.h"
#include "rules/level_table.h"
#include "window/skinned_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kolbenhub {

class CarListInput;
class CarListModel;
class CarListView;
class Dialogs;
class SaveGameBrowser;

class MainWindow : public SkinnedFrame {
    Q_OBJECT

public:
    struct Services {
        Dialogs& dialogs;  // message boxes, questions and the open-file dialog
        LinkOpener& links;
        // Where a car list the player adopts goes; none where the system names no such place.
        std::optional<std::filesystem::path> ownCarListFolder;
    };

    // The window of a started editor, which it draws and hands the player's acts to.
    MainWindow(Editor& editor, Services services);
    ~MainWindow() override;

    // Opens a save game named outside the dialog, on the command line, as if the player had
    // chosen it in the dialog.
    void OpenSaveGame(const std::filesystem::path& path);
    void OpenSaveGame(const ChosenFile& file);
    // A file dropped onto the window: a save game, or a car list offered as the player's own.
    void OpenDroppedFile(const std::filesystem::path& path);

private:
    // A frame of the window at its place, lettered in bold.
    QGroupBox* CreateFrame(QWidget& content, const QString& name, const QRect& place,
                           const QString& title = {});
    void CreateCarFrame(QWidget& content);
    void CreateTuningFrame(QWidget& content);
    void SetTabOrder();
    void ConnectActs();

    // "Spielstand laden": the list of the player's save games where it finds any, else at once
    // the open-file dialog; then what the player chose there.
    void ChooseSaveGameToOpen();
    void OpenFromFileDialog();
    // Asks first, naming the save game, the backup and where the save game's state is kept;
    // false when the player said no.
    bool RestoreBackup(const SaveGameBrowser& browser, const std::filesystem::path& backup);
    // A save game opened, or restored and opened, is remembered for the dialogs of later runs.
    void AfterOpening(const ChosenFile& file, Opening opening);

    // Draws the session an act left, then tells the player what the act returned, one box
    // after the other once the event loop runs again: whatever reached the act returns first.
    void AfterAct(Messages told);
    void DrawSession();
    void DrawCarList(const EditingSession& session);
    void DrawTuning(const EditingSession& session);

    Editor& editor_;
    Dialogs& dialogs_;
    const std::optional<std::filesystem::path> ownCarListFolder_;
    // Null where the application's style draws the frames itself. The frames hold it by
    // QPointer, so it may go before them.
    const std::unique_ptr<QStyle> frameStyle_;

    CarListView* carList_ = nullptr;
    CarListModel* carListModel_ = nullptr;
    CarListInput* carListInput_ = nullptr;
    QRadioButton* careerCarsOption_ = nullptr;
    QRadioButton* myCarsOption_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QGroupBox* tuningFrame_ = nullptr;
    std::array<QComboBox*, kCategoryCount> levelLists_{};
    std::array<QCheckBox*, kCategoryCount> junkmanBoxes_{};
    QPushButton* saveButton_ = nullptr;

    // What was drawn last, so that a list is filled anew and scrolled only when it changes.
    std::array<std::optional<LevelList>, kCategoryCount> levelListsDrawn_{};
    std::optional<std::size_t> selectedRowDrawn_;
};

}  // namespace kolbenhub
