#include "window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "asset_paths.h"
#include "editor/car_list_loading.h"
#include "picture.h"
#include "qt_text/qt_strings.h"
#include "window/car_list_input.h"
#include "window/car_list_model.h"
#include "window/car_list_setup.h"
#include "window/car_list_view.h"
#include "window/chosen_file.h"
#include "window/chrome.h"
#include "window/file_drop.h"
#include "window/form_layout.h"
#include "window/glyph_label.h"
#include "window/junkman_box.h"
#include "window/link_addresses.h"
#include "window/rounded_outline.h"

namespace kolbenhub {

namespace fl = form_layout;

// The dialogs as the editor reaches them: a message shows in front of the session as the act
// has left it so far.
class MainWindow::DrawingView final : public EditorView {
public:
    DrawingView(MainWindow& window, EditorView& dialogs) : window_(window), dialogs_(dialogs) {}

    void Inform(const Message& message) override {
        window_.DrawSession();
        dialogs_.Inform(message);
    }
    std::optional<ChosenFile> ChooseSaveGame() override { return dialogs_.ChooseSaveGame(); }
    void RememberSaveGame(const std::filesystem::path& saveGame) override {
        dialogs_.RememberSaveGame(saveGame);
    }

private:
    MainWindow& window_;
    EditorView& dialogs_;
};

namespace {

template <typename Widget, typename... Args>
Widget* Make(QWidget* parent, const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

template <typename Widget, typename... Args>
Widget* MakeIndexed(QWidget* parent, const char* name, int index, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name) + QString::number(index));
    return widget;
}

}  // namespace

MainWindow::MainWindow(Services services, std::filesystem::path programFolder)
    : services_(services),
      programFolder_(std::move(programFolder)),
      view_(std::make_unique<DrawingView>(*this, services.dialogs)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Where the system cannot cut the window to its rounded outline, the window leaves its
    // corners transparent itself.
    setAttribute(Qt::WA_TranslucentBackground, !SystemShapesWindows());
    setWindowTitle(ToQString(captions::kWindow));
    QIcon icon(assets::LoadPicture(QString::fromLatin1(assets::kIcon32)));
    icon.addPixmap(assets::LoadPicture(QString::fromLatin1(assets::kIcon16)));
    setWindowIcon(icon);
    setFont(fl::Arial(fl::kWindowFont));
    resize(fl::kStartSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fl::kBackground);
    setPalette(palette);
    CreateControls();
    ConnectActs();
    new FileDrop(*this, [this](const QString& path) { OpenSaveGame(path); });
}

MainWindow::~MainWindow() = default;

bool MainWindow::Start() {
    titleText_->SetFont(fl::Arial(fl::kTitleFont));
    titleText_->SetY(0, fl::kTitleY);
    titleText_->SetY(1, fl::kTitleY + 1);
    for (LabelPair* glyphs : {&*closeGlyph_, &*minimiseGlyph_}) {
        glyphs->SetFont(fl::Arial(fl::kGlyphFont));
        glyphs->SetY(0, fl::kGlyphY);
        glyphs->SetY(1, fl::kGlyphY + 1);
    }
    StackLabelPairs();
    disclaimer_->setText(ToQString(captions::kDisclaimer));

    std::optional<CarTable> cars = LoadCarList(programFolder_, services_.dialogs);
    if (!cars) {
        return false;
    }
    editor_ = std::make_unique<Editor>(std::move(*cars), *view_, SystemDisk());
    DrawSession();
    return true;
}

void MainWindow::OpenSaveGame(const QString& path) {
    Do([this, file = ChosenFileAt(path)] { editor_->OpenFile(file); });
}

template <typename Act>
void MainWindow::Do(Act act) {
    if (editor_) {
        act();
        DrawSession();
    }
}

void MainWindow::CreateControls() {
    // Created back to front: what is made later lies in front.
    CreateChrome();
    logo_ = Make<QLabel>(this, "logo");
    logo_->setGeometry(fl::kLogo);
    logo_->setPixmap(assets::LoadPicture(QString::fromLatin1(assets::kLogo)));

    disclaimer_ = Make<QLabel>(this, "disclaimer");
    disclaimer_->setGeometry(fl::kDisclaimer);
    disclaimer_->setWordWrap(true);
    disclaimer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    startampelLink_ = Make<ActivatableLabel>(this, "startampelLink", QAccessible::Link);
    zielflaggeLink_ = Make<ActivatableLabel>(this, "zielflaggeLink", QAccessible::Link);
    startampelLink_->setText(kStartampelAddress);
    zielflaggeLink_->setText(kZielflaggeAddress);
    for (QLabel* link : {startampelLink_, zielflaggeLink_}) {
        link->setFont(fl::Arial(fl::kLinkFont));
        link->adjustSize();
    }
    startampelLink_->move(fl::kStartampel);
    zielflaggeLink_->move(fl::kZielflagge);

    CreateCarFrame();
    CreateTuningFrame();
}

void MainWindow::CreateCarFrame() {
    carFrame_ = Make<QGroupBox>(this, "carFrame", ToQString(captions::kCarFrame));
    carFrame_->setGeometry(fl::kCarFrame);
    carFrame_->setFont(fl::Arial(fl::kBoldFont));

    openButton_ = Make<QPushButton>(carFrame_, "openButton", ToQString(captions::kOpenButton));
    openButton_->setGeometry(fl::kOpenButton);

    carList_ = Make<CarListView>(carFrame_, "carList");
    carList_->setGeometry(fl::kCarList);
    carListModel_ = new CarListModel(carList_);
    SetUpCarList(*carList_, *carListModel_);
    // Made once the list shows its model, so that it follows that model's selection.
    carListInput_ = new CarListInput(*carList_);

    careerCarsOption_ =
        Make<QRadioButton>(carFrame_, "careerCarsOption", ToQString(captions::kCareerCarsOption));
    careerCarsOption_->setGeometry(fl::kCareerCarsOption);
    careerCarsOption_->setChecked(true);
    myCarsOption_ =
        Make<QRadioButton>(carFrame_, "myCarsOption", ToQString(captions::kMyCarsOption));
    myCarsOption_->setGeometry(fl::kMyCarsOption);
}

void MainWindow::CreateTuningFrame() {
    tuningFrame_ = Make<QGroupBox>(this, "tuningFrame");
    tuningFrame_->setGeometry(fl::kTuningFrame);
    tuningFrame_->setFont(fl::Arial(fl::kBoldFont));

    for (int i = 0; i < kCategoryCount; ++i) {
        auto* label = MakeIndexed<QLabel>(tuningFrame_, "categoryLabel", i,
                                          ToQString(captions::CategoryName(Category(i))));
        label->adjustSize();
        label->setGeometry(fl::kCategoryLabel.x(), fl::kCategoryLabel.y() + fl::kRowPitch * i,
                           label->width(), fl::kCategoryLabelHeight);

        levelLists_[i] = MakeIndexed<QComboBox>(tuningFrame_, "levelList", i);
        levelLists_[i]->setGeometry(fl::kLevelList.translated(0, fl::kRowPitch * i));

        junkmanBoxes_[i] = MakeIndexed<JunkmanBox>(tuningFrame_, "junkmanBox", i,
                                                   ToQString(captions::kJunkmanBox));
        junkmanBoxes_[i]->setGeometry(fl::kJunkBox.translated(0, fl::kRowPitch * i));
    }
    saveButton_ = Make<QPushButton>(tuningFrame_, "saveButton", ToQString(captions::kSaveButton));
    saveButton_->setGeometry(fl::kSaveButton);

    // The keyboard goes through the car frame first, then category by category.
    QWidget::setTabOrder(openButton_, carList_);
    QWidget::setTabOrder(carList_, careerCarsOption_);
    QWidget::setTabOrder(careerCarsOption_, myCarsOption_);
    QWidget* previous = myCarsOption_;
    for (int i = 0; i < kCategoryCount; ++i) {
        QWidget::setTabOrder(previous, levelLists_[i]);
        QWidget::setTabOrder(levelLists_[i], junkmanBoxes_[i]);
        previous = junkmanBoxes_[i];
    }
    QWidget::setTabOrder(previous, saveButton_);
}

void MainWindow::CreateChrome() {
    for (int i = 0; i < assets::kSkinTileCount; ++i) {
        skinTiles_[i] = MakeIndexed<QLabel>(this, "skinTile", i);
        skinTiles_[i]->setPixmap(
            assets::LoadPicture(assets::skinTilePath(static_cast<assets::SkinTile>(i))));
        skinTiles_[i]->setScaledContents(true);
    }
    const auto pair = [this](std::optional<LabelPair>& target, const char* name, auto make) {
        target.emplace(*make(name, 0), *make(name, 1));
    };
    pair(titleText_, "titleText",
         [this](const char* name, int i) { return MakeIndexed<QLabel>(this, name, i); });
    // A screen reader finds the front copy of each glyph as a button; the back copy is only
    // the glyph's white edge.
    const auto glyph = [this](GlyphLabel::Glyph shape) {
        return [this, shape](const char* name, int i) {
            return MakeIndexed<GlyphLabel>(this, name, i, shape,
                                           i == 0 ? QAccessible::Button : QAccessible::NoRole);
        };
    };
    pair(minimiseGlyph_, "minimiseGlyph", glyph(GlyphLabel::Glyph::Minimise));
    pair(closeGlyph_, "closeGlyph", glyph(GlyphLabel::Glyph::Close));
    minimiseGlyph_->SetToolTip(ToQString(captions::kMinimiseTip));
    closeGlyph_->SetToolTip(ToQString(captions::kCloseTip));
    minimiseGlyph_->front().setAccessibleName(ToQString(captions::kMinimiseName));
    closeGlyph_->front().setAccessibleName(ToQString(captions::kCloseName));
}

void MainWindow::ConnectActs() {
    connect(openButton_, &QPushButton::clicked, this,
            [this] { Do([this] { editor_->OpenSaveGame(); }); });
    // What changed, not how: a click, a key and an assistive technology all end up here. The
    // window's own drawing changes nothing while these listen.
    const auto showCars = [this](CarFilter filter) {
        return [this, filter](bool selected) {
            if (selected) {
                Do([this, filter] { editor_->ShowCars(filter); });
            }
        };
    };
    connect(careerCarsOption_, &QRadioButton::toggled, this, showCars(CarFilter::CareerCars));
    connect(myCarsOption_, &QRadioButton::toggled, this, showCars(CarFilter::MyCars));
    connect(carListInput_, &CarListInput::rowChosen, this, [this](int row) {
        Do([this, row] { editor_->SelectCar(static_cast<std::size_t>(row)); });
    });
    for (int i = 0; i < kCategoryCount; ++i) {
        const auto category = static_cast<Category>(i);
        connect(levelLists_[i], &QComboBox::currentIndexChanged, this, [this, category](int level) {
            if (level >= 0) {
                Do([this, category, level] {
                    editor_->ChooseLevel(category, static_cast<std::size_t>(level));
                });
            }
        });
        connect(junkmanBoxes_[i], &QCheckBox::toggled, this, [this, category](bool fitted) {
            Do([this, category, fitted] { editor_->SetJunkmanPart(category, fitted); });
        });
    }
    connect(saveButton_, &QPushButton::clicked, this,
            [this] { Do([this] { editor_->SaveChanges(); }); });

    chrome_ = new Chrome(ChromeParts{*this, skinTiles_, *titleText_, *minimiseGlyph_, *closeGlyph_,
                                     *startampelLink_, *zielflaggeLink_, *carFrame_, *tuningFrame_,
                                     *logo_, *disclaimer_, services_.links},
                         this);
}

void MainWindow::StackLabelPairs() {
    for (LabelPair* pair : {&*titleText_, &*closeGlyph_, &*minimiseGlyph_}) {
        pair->back().raise();
        pair->front().raise();
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        QPainter painter(this);
        painter.setClipRegion(mask());
        painter.fillRect(rect(), palette().window());
    }
    QWidget::paintEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    chrome_->LayOut();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        chrome_->LayOut();
    }
}

}  // namespace kolbenhub
