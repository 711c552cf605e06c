#pragma once

// The program's one window: the car list, the tuning frame and the skinned frame around them.
// It draws the editing session, and hands each change the player makes to the editor.

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "asset_paths.h"
#include "editor/editor.h"
#include "format/categories.h"
#include "window/label_pair.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace kolbenhub {

class ActivatableLabel;
class CarListInput;
class CarListModel;
class CarListView;
class Chrome;
class LinkOpener;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    struct Services {
        EditorView& dialogs;  // message boxes and the open-file dialog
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class DrawingView;

    void CreateControls();
    void CreateCarFrame();
    void CreateTuningFrame();
    void CreateChrome();
    void ConnectActs();
    void StackLabelPairs();

    // Runs one act of the editor, then shows the session it leaves.
    template <typename Act>
    void Do(Act act);
    void DrawSession();
    void DrawCarList(const EditingSession& session);
    void DrawTuning(const EditingSession& session);

    Services services_;
    const std::filesystem::path programFolder_;

    QGroupBox* carFrame_ = nullptr;
    QGroupBox* tuningFrame_ = nullptr;
    QLabel* disclaimer_ = nullptr;
    ActivatableLabel* startampelLink_ = nullptr;
    ActivatableLabel* zielflaggeLink_ = nullptr;
    QLabel* logo_ = nullptr;
    CarListView* carList_ = nullptr;
    CarListModel* carListModel_ = nullptr;
    CarListInput* carListInput_ = nullptr;
    QRadioButton* careerCarsOption_ = nullptr;
    QRadioButton* myCarsOption_ = nullptr;
    QPushButton* openButton_ = nullptr;
    std::array<QComboBox*, kCategoryCount> levelLists_{};
    std::array<QCheckBox*, kCategoryCount> junkmanBoxes_{};
    QPushButton* saveButton_ = nullptr;
    std::array<QLabel*, assets::kSkinTileCount> skinTiles_{};
    std::optional<LabelPair> titleText_;
    std::optional<LabelPair> minimiseGlyph_;
    std::optional<LabelPair> closeGlyph_;
    Chrome* chrome_ = nullptr;

    std::unique_ptr<DrawingView> view_;
    std::unique_ptr<Editor> editor_;  // from start-up on
};

}  // namespace kolbenhub
