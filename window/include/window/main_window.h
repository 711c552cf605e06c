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

class MainWindow : public SkinnedFrame {
    Q_OBJECT

public:
    struct Services {
        Dialogs& dialogs;  // message boxes and the open-file dialog
        LinkOpener& links;
    };

    MainWindow(Services services, std::filesystem::path programFolder);
    ~MainWindow() override;

    // Start-up, before the window is shown: reads the car list. False when it is missing or
    // unreadable: the player has been told, and the program has to end without the window.
    bool Start();

    // Opens a save game named outside the dialog, on the command line or by a drop onto the
    // window, as if the player had chosen it in the dialog.
    void OpenSaveGame(const QString& path);

private:
    void CreateCarFrame(QWidget& content);
    void CreateTuningFrame(QWidget& content);
    void SetTabOrder();
    void ConnectActs();

    // Draws the session an act left, then tells the player what the act returned, one box
    // after the other once the event loop runs again: whatever reached the act returns first.
    void AfterAct(Messages told);
    void DrawSession();
    void DrawCarList(const EditingSession& session);
    void DrawTuning(const EditingSession& session);

    Dialogs& dialogs_;
    const std::filesystem::path programFolder_;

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

    std::unique_ptr<Editor> editor_;  // from start-up on
};

}  // namespace kolbenhub
