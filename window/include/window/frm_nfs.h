#pragma once

// The program's one window: the car list, the tuning frame and the skinned frame around them.

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "asset_paths.h"
#include "editor/form.h"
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

class Chrome;
class LinkOpener;

class FrmNfs : public QWidget {
    Q_OBJECT

public:
    struct Services {
        MessageBoxes& messages;
        OpenFileDialog& comDia;
        LinkOpener& links;
    };

    FrmNfs(Services services, std::filesystem::path programFolder);
    ~FrmNfs() override;

    // Start-up, before the window is shown. False when the car list is missing: the player
    // has been told, and the program has to end without showing the window.
    bool Form_Load();

    // Opens a save game named outside the dialog, on the command line or by a drop onto the
    // window, as if the player had chosen it in the dialog.
    void OpenSaveGame(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void CreateCarFrame();
    void CreateTuningFrame();
    void CreateChrome();
    void ConnectHandlers();
    void HideColumns();
    void StackLabelPairs();

    Services services_;
    const std::filesystem::path programFolder_;

    QGroupBox* Frame1_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    QLabel* lblInfo_ = nullptr;
    QLabel* lblStartampel_ = nullptr;
    QLabel* lblZielflagge_ = nullptr;
    QLabel* Image1_ = nullptr;
    QTreeView* lvCars_ = nullptr;
    QRadioButton* optBuyed_ = nullptr;
    QRadioButton* optMY_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    std::array<QComboBox*, kCategoryCount> cmbTuning_{};
    std::array<QCheckBox*, kCategoryCount> chkJunk_{};
    QPushButton* cmdSave_ = nullptr;
    std::array<QLabel*, assets::kSkinTileCount> iSkin_{};
    std::optional<LabelPair> lbl3D_;
    std::optional<LabelPair> lbl3DMinimise_;
    std::optional<LabelPair> lbl3DX_;
    std::optional<LabelPair> lbl3DSize_;

    // The editor's state and handlers, and the controls as they reach them.
    struct Editor;
    std::unique_ptr<Editor> editor_;
    Chrome* chrome_ = nullptr;
};

}  // namespace kolbenhub
