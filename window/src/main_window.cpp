/*
 * Builds the window's controls at fixed places and turns what the player does with them into calls
 * on the editor. The constructor creates the controls, chains their tab order, draws the session
 * and only then connects the signals. An act runs from its signal or a dropped file to editor_,
 * and the messages that come back go to AfterAct, which redraws the window first and shows them
 * later. Opening a save game takes the same way through AfterOpening, which also remembers the
 * file.
 */
#include "window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "assets/asset_paths.h"
#include "assets/picture.h"
#include "editor/car_list_loading.h"
#include "qt_text/qt_strings.h"
#include "window/car_list_input.h"
#include "window/car_list_model.h"
#include "window/car_list_setup.h"
#include "window/car_list_view.h"
#include "window/chosen_file.h"
#include "window/dialogs.h"
#include "window/file_drop.h"
#include "window/form_layout.h"
#include "window/group_box_style.h"
#include "window/save_folder_memory.h"

namespace kolbenhub {

namespace {

// A control of the window with the name the tests and assistive technology find it by.
template <typename Widget, typename... Args>
Widget* NamedControl(QWidget* parent, const QString& name, Args&&... args) {
    // The parent goes last, as Qt's constructors take it, and owns the widget: the disclaimer's
    // call becomes new QLabel(text, parent).
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    return widget;
}

}  // namespace

MainWindow::MainWindow(Editor& editor, Services services)
    : SkinnedFrame(services.links),
      editor_(editor),
      dialogs_(services.dialogs),
      ownCarListFolder_(std::move(services.ownCarListFolder)),
      frameStyle_(GroupBoxStyleFor(*style())) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(ToQString(captions::kWindow));
    // Both pictures go into one icon, so that Qt can take the one that suits the size it needs.
    QIcon icon(assets::LoadPicture(assets::PicturePath(assets::picture_names::kIcon32)));
    icon.addPixmap(assets::LoadPicture(assets::PicturePath(assets::picture_names::kIcon16)));
    setWindowIcon(icon);
    setFont(form_layout::Arial(form_layout::kWindowFont));
    resize(form_layout::kStartSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, form_layout::kBackground);
    setPalette(palette);

    QWidget& content = Content();
    auto* logo = NamedControl<QLabel>(&content, QStringLiteral("logo"));
    logo->setGeometry(form_layout::kLogo);
    logo->setPixmap(assets::LoadPicture(assets::PicturePath(assets::picture_names::kLogo)));
    auto* disclaimer = NamedControl<QLabel>(&content, QStringLiteral("disclaimer"),
                                            ToQString(captions::kDisclaimer));
    disclaimer->setGeometry(form_layout::kDisclaimer);
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreateCarFrame(content);
    CreateTuningFrame(content);
    SetTabOrder();
    // The window is the filter's parent and deletes it, so no pointer is kept.
    new FileDrop(*this, [this](const std::filesystem::path& path) { OpenDroppedFile(path); });
    // Drawn before the signals are connected, so that filling the controls for the first time does
    // not reach the editor as the player's act.
    DrawSession();
    ConnectActs();
}

MainWindow::~MainWindow() = default;

void MainWindow::OpenSaveGame(const std::filesystem::path& path) {
    OpenSaveGame(ChosenFileAt(path));
}

void MainWindow::OpenSaveGame(const ChosenFile& file) {
    AfterOpening(file, editor_.OpenSaveGame(file));
}

// OfferedCarList answers with a refusal, a number of cars or neither. A refusal is only told; a
// number leads to the question whether to adopt the list; the rest is opened as a save game.
void MainWindow::OpenDroppedFile(const std::filesystem::path& path) {
    const ChosenFile file = ChosenFileAt(path);
    DroppedFile dropped = OfferedCarList(file.path);
    if (auto* refusal = std::get_if<Message>(&dropped)) {
        AfterAct({std::move(*refusal)});
        return;
    }
    const auto* cars = std::get_if<std::size_t>(&dropped);
    // Without a folder to keep an own car list in, there is nowhere to adopt one to, so even a
    // file with a car count takes the save game's way.
    if (cars == nullptr || !ownCarListFolder_) {
        OpenSaveGame(file);
        return;
    }
    // A no ends here: the editor is not called and nothing is redrawn.
    if (dialogs_.Ask(this, messages::AdoptCarListQuestion(file.name, *cars))) {
        AfterAct(editor_.AdoptCarList(file.path, *ownCarListFolder_));
    }
}

QGroupBox* MainWindow::CreateFrame(QWidget& content, const QString& name, const QRect& place,
                                   const QString& title) {
    auto* frame = NamedControl<QGroupBox>(&content, name, title);
    frame->setGeometry(place);
    // Qt hands a widget's font on to children that set none of their own, so this reaches the
    // controls made inside the frame as well.
    frame->setFont(form_layout::Arial(form_layout::kBoldFont));
    if (frameStyle_) {
        // setStyle takes no ownership: frameStyle_ keeps the one style that both frames share. It
        // is null unless the application runs in Fusion, and the frames then keep the
        // application's style.
        frame->setStyle(frameStyle_.get());
    }
    return frame;
}

void MainWindow::CreateCarFrame(QWidget& content) {
    QGroupBox* frame = CreateFrame(content, QStringLiteral("carFrame"), form_layout::kCarFrame,
                                   ToQString(captions::kCarFrame));

    openButton_ = NamedControl<QPushButton>(frame, QStringLiteral("openButton"),
                                            ToQString(captions::kOpenButton));
    openButton_->setGeometry(form_layout::kOpenButton);

    carList_ = NamedControl<CarListView>(frame, QStringLiteral("carList"));
    carList_->setGeometry(form_layout::kCarList);
    carListModel_ = new CarListModel(carList_);
    SetUpCarList(*carList_, *carListModel_);
    // Made once the list shows its model, so that it follows that model's selection.
    carListInput_ = new CarListInput(*carList_);

    careerCarsOption_ = NamedControl<QRadioButton>(frame, QStringLiteral("careerCarsOption"),
                                                   ToQString(captions::kCareerCarsOption));
    careerCarsOption_->setGeometry(form_layout::kCareerCarsOption);
    // Checked before ConnectActs, so this first choice does not call ChooseFilter. The two options
    // exclude each other because they share the frame as their parent.
    careerCarsOption_->setChecked(true);
    myCarsOption_ = NamedControl<QRadioButton>(frame, QStringLiteral("myCarsOption"),
                                               ToQString(captions::kMyCarsOption));
    myCarsOption_->setGeometry(form_layout::kMyCarsOption);
}

void MainWindow::CreateTuningFrame(QWidget& content) {
    tuningFrame_ = CreateFrame(content, QStringLiteral("tuningFrame"), form_layout::kTuningFrame);

    for (int i = 0; i < kCategoryCount; ++i) {
        // The form's constants place row 0, and row i lies i * kRowPitch lower, row 3 thus three
        // pitches down. The index also serves as the Category value, so the enumerators must run
        // from 0 to kCategoryCount - 1 in the order of the rows.
        auto* label =
            NamedControl<QLabel>(tuningFrame_, QStringLiteral("categoryLabel%1").arg(i),
                                 ToQString(captions::CategoryName(static_cast<Category>(i))));
        // Gives the new label the size of its text, whose width is read just below; only the
        // height comes from the form.
        label->adjustSize();
        label->setGeometry(form_layout::kCategoryLabel.x(),
                           form_layout::kCategoryLabel.y() + form_layout::kRowPitch * i,
                           label->width(), form_layout::kCategoryLabelHeight);

        levelLists_[i] =
            NamedControl<QComboBox>(tuningFrame_, QStringLiteral("levelList%1").arg(i));
        levelLists_[i]->setGeometry(
            form_layout::kLevelList.translated(0, form_layout::kRowPitch * i));

        junkmanBoxes_[i] = NamedControl<QCheckBox>(
            tuningFrame_, QStringLiteral("junkmanBox%1").arg(i), ToQString(captions::kJunkmanBox));
        junkmanBoxes_[i]->setGeometry(
            form_layout::kJunkBox.translated(0, form_layout::kRowPitch * i));
    }
    saveButton_ = NamedControl<QPushButton>(tuningFrame_, QStringLiteral("saveButton"),
                                            ToQString(captions::kSaveButton));
    saveButton_->setGeometry(form_layout::kSaveButton);
}

// The keyboard goes through the car frame first, then category by category.
void MainWindow::SetTabOrder() {
    // Each call puts its second widget right after its first, so the calls form a chain: every one
    // starts with the widget the one before ended with.
    QWidget::setTabOrder(openButton_, carList_);
    QWidget::setTabOrder(carList_, careerCarsOption_);
    QWidget::setTabOrder(careerCarsOption_, myCarsOption_);
    QWidget* previous = myCarsOption_;
    for (int i = 0; i < kCategoryCount; ++i) {
        QWidget::setTabOrder(previous, levelLists_[i]);
        QWidget::setTabOrder(levelLists_[i], junkmanBoxes_[i]);
        // For i = 0 the chain runs from myCarsOption_ to list 0 and box 0; box 0 then leads to
        // list 1, and the last box to the save button.
        previous = junkmanBoxes_[i];
    }
    QWidget::setTabOrder(previous, saveButton_);
}

// What changed, not how: a click, a key and an assistive technology all end up here. The
// window's own drawing changes nothing while these listen.
void MainWindow::ConnectActs() {
    connect(openButton_, &QPushButton::clicked, this, &MainWindow::ChooseSaveGameToOpen);
    const auto chooseFilter = [this](CarFilter filter) {
        return [this, filter](bool selected) {
            // A switch toggles both options, one off and one on. Only the one switched on acts, so
            // the editor is asked once.
            if (selected) {
                AfterAct(editor_.ChooseFilter(filter));
            }
        };
    };
    connect(careerCarsOption_, &QRadioButton::toggled, this, chooseFilter(CarFilter::CareerCars));
    connect(myCarsOption_, &QRadioButton::toggled, this, chooseFilter(CarFilter::MyCars));
    connect(carListInput_, &CarListInput::rowChosen, this,
            [this](int row) { AfterAct(editor_.SelectCar(static_cast<std::size_t>(row))); });
    for (int i = 0; i < kCategoryCount; ++i) {
        const auto category = static_cast<Category>(i);
        connect(levelLists_[i], &QComboBox::currentIndexChanged, this, [this, category](int level) {
            // A combo box reports -1 when it has no current entry, for instance after it is
            // cleared; cast to std::size_t, that would become a huge level.
            if (level >= 0) {
                AfterAct(editor_.ChooseLevel(category, static_cast<std::size_t>(level)));
            }
        });
        connect(junkmanBoxes_[i], &QCheckBox::toggled, this, [this, category](bool fitted) {
            AfterAct(editor_.SetJunkmanPart(category, fitted));
        });
    }
    connect(saveButton_, &QPushButton::clicked, this, [this] { AfterAct(editor_.SaveChanges()); });
}

// The last step of an act: the controls are drawn from the session again even if nothing is told,
// so they also show the true state after an act that failed.
void MainWindow::AfterAct(Messages told) {
    DrawSession();
    if (told.empty()) {
        return;
    }
    // Queued, so that the signal handler that led here returns before a message box opens and
    // waits. The messages move into the call and appear one after another in their order. With the
    // window as context, the call is dropped if the window is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, told = std::move(told)] {
            for (const Message& message : told) {
                dialogs_.Inform(this, message);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace kolbenhub
