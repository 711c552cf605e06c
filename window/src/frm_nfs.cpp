/*
 * Builds the main window in code and ties it to the editing logic. The constructor creates the
 * widgets, wraps them in an Editor and connects their signals; Form_Load then finishes the look,
 * loads the car list and shows the start state. User input runs from a widget's signal to a
 * handler in the Editor, and the handlers are given adapters to reach the widgets. A dropped file
 * enters through OpenSaveGame and the same opener.
 */
#include "window/frm_nfs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include "asset_paths.h"
#include "editor/car_list_loading.h"
#include "editor/editor_handlers.h"
#include "editor/start_state.h"
#include "format/car_list_file.h"
#include "format/categories.h"
#include "window/car_list_input.h"
#include "window/chrome.h"
#include "window/control_adapters.h"
#include "window/file_drop.h"
#include "window/form_layout.h"
#include "window/glyph_label.h"
#include "window/link_addresses.h"

namespace kolbenhub {

namespace fl = form_layout;

// Keeps the editing data, the adapters and the handlers together. Members are initialised in the
// order they are declared, and controls is built from the adapters above it, handlers from cars,
// state and controls, so that order must stay. The interface pointers lead into levels and junk,
// so an Editor must not be copied or moved once built.
struct FrmNfs::Editor {
    Editor(QTreeView& list, LabelPair& titlePair, QGroupBox& frame2Box, QPushButton& saveButton,
           QRadioButton& optMY, const std::array<QComboBox*, kCategoryCount>& combos,
           const std::array<QCheckBox*, kCategoryCount>& boxes, Services services)
        : input(ShowModel(list, model)),
          carList(list, model, input),
          title(titlePair),
          frame2(frame2Box),
          cmdSave(saveButton),
          options(optMY),
          levels(Wrap<ComboLevelList>(combos)),
          junk(Wrap<JunkCheckBox>(boxes)),
          controls{carList,
                   title,
                   frame2,
                   cmdSave,
                   options,
                   AsInterfaces<LevelList>(levels),
                   AsInterfaces<CheckBox>(junk),
                   services.messages,
                   services.comDia},
          handlers(cars, state, controls) {}

    // The list shows the model before anything listens to its selection.
    static CarListInput& ShowModel(QTreeView& list, CarListModel& model) {
        // Setting a model gives the view a new selection model, so a listener attached before this
        // call would be left with the old one.
        list.setModel(&model);
        return *new CarListInput(list);  // owned by the list
    }

    template <typename Adapter, typename Widget>
    static std::array<Adapter, kCategoryCount> Wrap(
        const std::array<Widget*, kCategoryCount>& widgets) {
        // Expanding the indexes builds each adapter in place, so the adapter type needs no default
        // constructor. With three categories this would read {Adapter(*widgets[0]),
        // Adapter(*widgets[1]), Adapter(*widgets[2])}.
        return [&]<std::size_t... i>(std::index_sequence<i...>) {
            return std::array<Adapter, kCategoryCount>{Adapter(*widgets[i])...};
        }
        (std::make_index_sequence<kCategoryCount>());
    }

    // Takes the array by reference because the result holds addresses of its elements; a copy
    // would leave them dangling. They stay valid as long as the caller's array does.
    template <typename Interface, typename Adapter>
    static std::array<Interface*, kCategoryCount> AsInterfaces(
        std::array<Adapter, kCategoryCount>& adapters) {
        std::array<Interface*, kCategoryCount> pointers{};
        for (std::size_t i = 0; i < adapters.size(); ++i) {
            pointers[i] = &adapters[i];
        }
        return pointers;
    }

    // Comes before input and carList, whose initialisers already use it.
    CarListModel model;
    // Holds no loaded cars until Form_Load moves the table in. The handlers are constructed before
    // that, with this very object.
    CarTable cars;
    FormState state;
    CarListInput& input;
    CarListAdapter carList;
    LabelPairControl title;
    FrameControl frame2;
    ButtonControl cmdSave;
    OptionFilter options;
    std::array<ComboLevelList, kCategoryCount> levels;
    std::array<JunkCheckBox, kCategoryCount> junk;
    FormControls controls;
    EditorHandlers handlers;
};

namespace {

// Passes the parent last, as Qt's widget constructors expect. The parent then owns the widget, so
// nothing here deletes it.
template <typename Widget, typename... Args>
Widget* Make(QWidget* parent, const QString& name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    return widget;
}

// Indexed("cmbTuning", 3) gives "cmbTuning3".
QString Indexed(const char* name, int index) {
    return QString::fromLatin1(name) + QString::number(index);
}

}  // namespace

FrmNfs::FrmNfs(Services services, std::filesystem::path programFolder)
    : services_(services), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("frmNFS"));
    // Without a system frame there is no native title bar, so the window brings its own title,
    // glyphs and drag handling.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(fl::kCaption);
    QIcon icon(QString::fromLatin1(assets::kIcon32));
    icon.addFile(QString::fromLatin1(assets::kIcon16));
    setWindowIcon(icon);
    setFont(fl::Arial(fl::kWindowFont));
    // The window is still hidden, so Qt holds the resize event back until it is shown. It must not
    // be shown before ConnectHandlers has created chrome_, which resizeEvent uses unchecked.
    resize(fl::kStartSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fl::kBackground);
    setPalette(palette);
    CreateControls();
    // Needs the finished widgets, since it dereferences them, and ConnectHandlers in turn needs
    // the Editor. These three steps cannot change places.
    editor_ = std::make_unique<Editor>(*lvCars_, *lbl3D_, *Frame2_, *cmdSave_, *optMY_, cmbTuning_,
                                       chkJunk_, services_);
    ConnectHandlers();
    // The window becomes the parent of the drop handler and deletes it.
    new FileDrop(*this, [this](const QString& path) { OpenSaveGame(path); });
}

// Defined here because Editor is a complete type only in this file, and the owning pointer needs
// that to delete it.
FrmNfs::~FrmNfs() = default;

// Opens a file without showing the file dialog. A relative path is made absolute first.
void FrmNfs::OpenSaveGame(const QString& path) {
    editor_->handlers.opener.OpenFile(ChosenFileAt(path));
}

void FrmNfs::CreateControls() {
    // Created back to front: what is made later lies in front.
    CreateChrome();
    Image1_ = Make<QLabel>(this, QStringLiteral("Image1"));
    Image1_->setGeometry(fl::kLogo);
    Image1_->setPixmap(QPixmap(QString::fromLatin1(assets::kLogo)));

    lblInfo_ = Make<QLabel>(this, QStringLiteral("lblInfo"));
    lblInfo_->setGeometry(fl::kInfo);
    lblInfo_->setWordWrap(true);
    lblInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The visible text is also the link's target: Chrome opens whatever the label shows.
    lblStartampel_ = Make<QLabel>(this, QStringLiteral("lblStartampel"), kStartampelAddress);
    lblZielflagge_ = Make<QLabel>(this, QStringLiteral("lblZielflagge"), kZielflaggeAddress);
    for (QLabel* link : {lblStartampel_, lblZielflagge_}) {
        link->setFont(fl::Arial(fl::kLinkFont));
        // Fits the label to its text, so it has to follow the font change.
        link->adjustSize();
    }
    lblStartampel_->move(fl::kStartampel);
    lblZielflagge_->move(fl::kZielflagge);

    CreateCarFrame();
    CreateTuningFrame();
}

void FrmNfs::CreateCarFrame() {
    Frame1_ = Make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Gefundene Wagen:"));
    Frame1_->setGeometry(fl::kFrame1);
    Frame1_->setFont(fl::Arial(fl::kBoldFont));

    cmdOpen_ =
        Make<QPushButton>(Frame1_, QStringLiteral("cmdOpen"), QStringLiteral("Spielstand laden"));
    // Positions of a frame's children count from the frame's corner, not from the window's.
    cmdOpen_->setGeometry(fl::kOpenButton);

    lvCars_ = Make<QTreeView>(Frame1_, QStringLiteral("lvCars"));
    lvCars_->setGeometry(fl::kCarList);
    // Without a font of its own the list would inherit the frame's bold one.
    lvCars_->setFont(fl::Arial(fl::kWindowFont));
    lvCars_->setRootIsDecorated(false);
    lvCars_->setUniformRowHeights(true);
    lvCars_->setItemsExpandable(false);
    lvCars_->setAllColumnsShowFocus(true);
    lvCars_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCars_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvCars_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The backdrop is as large as the list, so the brush never repeats it.
    QPalette listPalette = lvCars_->palette();
    listPalette.setBrush(QPalette::Base, QPixmap(QString::fromLatin1(assets::kListBackground)));
    lvCars_->setPalette(listPalette);

    optBuyed_ = Make<QRadioButton>(Frame1_, QStringLiteral("optBuyed"),
                                   QStringLiteral("\"Karrierewagen\" (keine gewonnenen)"));
    optBuyed_->setGeometry(fl::kOptBuyed);
    // Checked before any signal is connected, so no handler runs for it. The two radio buttons
    // share a parent, which makes Qt uncheck one when the other is checked.
    optBuyed_->setChecked(true);
    optMY_ =
        Make<QRadioButton>(Frame1_, QStringLiteral("optMY"), QStringLiteral("\"Meine Wagen\""));
    optMY_->setGeometry(fl::kOptMy);
}

void FrmNfs::CreateTuningFrame() {
    Frame2_ = Make<QGroupBox>(this, QStringLiteral("Frame2"));
    Frame2_->setGeometry(fl::kFrame2);
    Frame2_->setFont(fl::Arial(fl::kBoldFont));

    // Each category gets one row, kRowPitch below the one before: row 0 sits at the base position,
    // row 2 two pitches lower.
    for (int i = 0; i < kCategoryCount; ++i) {
        const std::string_view name = kCategories[static_cast<std::size_t>(i)].name;
        // Label numbers run two ahead of the category, so category 0 gets "Label2".
        auto* label = Make<QLabel>(Frame2_, Indexed("Label", i + 2), ToQString(name));
        // Measures the text's width, which the next call keeps while replacing the height with a
        // fixed one.
        label->adjustSize();
        label->setGeometry(fl::kCategoryLabel.x(), fl::kCategoryLabel.y() + fl::kRowPitch * i,
                           label->width(), fl::kCategoryLabelHeight);

        cmbTuning_[i] = Make<QComboBox>(Frame2_, Indexed("cmbTuning", i));
        cmbTuning_[i]->setGeometry(fl::kLevelList.translated(0, fl::kRowPitch * i));

        chkJunk_[i] = Make<QCheckBox>(Frame2_, Indexed("chkJunk", i), QStringLiteral("Junkman"));
        chkJunk_[i]->setGeometry(fl::kJunkBox.translated(0, fl::kRowPitch * i));
    }
    cmdSave_ = Make<QPushButton>(Frame2_, QStringLiteral("cmdSave"),
                                 QStringLiteral("Änderungen speichern"));
    cmdSave_->setGeometry(fl::kSaveButton);

    // The keyboard goes through the car frame first, then category by category.
    QWidget::setTabOrder(cmdOpen_, lvCars_);
    QWidget::setTabOrder(lvCars_, optBuyed_);
    QWidget::setTabOrder(optBuyed_, optMY_);
    // Carries the end of the chain from row to row: optMY_, then the list and box of category 0,
    // then those of category 1. The save button follows the last box.
    QWidget* previous = optMY_;
    for (int i = 0; i < kCategoryCount; ++i) {
        QWidget::setTabOrder(previous, cmbTuning_[i]);
        QWidget::setTabOrder(cmbTuning_[i], chkJunk_[i]);
        previous = chkJunk_[i];
    }
    QWidget::setTabOrder(previous, cmdSave_);
}

void FrmNfs::CreateChrome() {
    for (int i = 0; i < assets::kSkinTileCount; ++i) {
        iSkin_[i] = Make<QLabel>(this, Indexed("iSkin", i));
        // The loop index doubles as the enumerator, so a tile's place in iSkin_ is also its
        // SkinTile value.
        iSkin_[i]->setPixmap(QPixmap(assets::skinTilePath(static_cast<assets::SkinTile>(i))));
        // Lets the picture fill whatever size the layout later gives the label.
        iSkin_[i]->setScaledContents(true);
    }
    const auto pair = [this](std::optional<LabelPair>& target, const char* name, auto make) {
        // C++ leaves open which of the two labels is made first, so creation order cannot decide
        // which lies in front. StackLabelPairs settles that.
        target.emplace(*make(Indexed(name, 0)), *make(Indexed(name, 1)));
    };
    pair(lbl3D_, "lbl3D", [this](const QString& n) { return Make<QLabel>(this, n); });
    pair(lbl3DMinimise_, "lbl3D_", [this](const QString& n) {
        return Make<GlyphLabel>(this, n, GlyphLabel::Glyph::Minimise);
    });
    pair(lbl3DX_, "lbl3DX",
         [this](const QString& n) { return Make<GlyphLabel>(this, n, GlyphLabel::Glyph::Close); });
    pair(lbl3DSize_, "lbl3DSize", [this](const QString& n) {
        return Make<GlyphLabel>(this, n, GlyphLabel::Glyph::SizeGrip);
    });
    lbl3DMinimise_->SetToolTip(QStringLiteral("Programm minimieren"));
    lbl3DX_->SetToolTip(QStringLiteral("Programm beenden"));
    // A child hidden explicitly stays hidden when the window is shown.
    lbl3DSize_->front().hide();
    lbl3DSize_->back().hide();
}

void FrmNfs::ConnectHandlers() {
    // The lambdas below keep this reference, so editor_ must not be replaced once they are
    // connected.
    Editor& e = *editor_;
    connect(cmdOpen_, &QPushButton::clicked, this, [&e] { e.handlers.opener.cmdOpen_Click(); });
    // What changed, not how: a click, a key and an assistive technology all end up here. The
    // adapters keep the program's own changes quiet.
    connect(optBuyed_, &QRadioButton::toggled, this, [&e](bool selected) {
        // One switch toggles both buttons, one off and one on. Acting only on the selected one
        // runs a single handler.
        if (selected) {
            e.handlers.opener.optBuyed_Click();
        }
    });
    connect(optMY_, &QRadioButton::toggled, this, [&e](bool selected) {
        if (selected) {
            e.handlers.opener.optMY_Click();
        }
    });
    connect(&e.input, &CarListInput::rowChosen, this, [&e](int row) {
        e.handlers.selection.lvCars_ItemClick(static_cast<std::size_t>(row));
    });
    for (int i = 0; i < kCategoryCount; ++i) {
        connect(cmbTuning_[i], &QComboBox::currentIndexChanged, this, [&e, i](int position) {
            // An index of -1 means that nothing is selected, which is no choice to act on.
            if (position >= 0) {
                e.handlers.frame.cmbTuning_Click(i);
            }
        });
        // Here both directions count: setting and clearing the box each call the handler.
        connect(chkJunk_[i], &QCheckBox::toggled, this,
                [&e, i] { e.handlers.frame.chkJunk_Click(i); });
    }
    connect(cmdSave_, &QPushButton::clicked, this, [&e] { e.handlers.saver.cmdSave_Click(); });

    // Reads every widget through its pointer, so it comes after CreateControls. The window owns
    // the object.
    chrome_ = new Chrome(
        ChromeParts{*this, iSkin_, *lbl3D_, *lbl3DMinimise_, *lbl3DX_, *lbl3DSize_, *lblStartampel_,
                    *lblZielflagge_, *Frame1_, *Frame2_, *Image1_, *lblInfo_, services_.links},
        this);
}

// Returns false when no car list could be loaded; the window is then laid out, but the start state
// is not shown.
bool FrmNfs::Form_Load() {
    HideColumns();
    lbl3DSize_->SetFont(fl::Arial(fl::kGripFont));
    lbl3D_->SetFont(fl::Arial(fl::kTitleFont));
    lbl3D_->SetY(0, fl::kTitleY);
    // The second label of the pair sits one pixel lower than the first, as with the glyphs below.
    lbl3D_->SetY(1, fl::kTitleY + 1);
    for (LabelPair* glyphs : {&*lbl3DX_, &*lbl3DMinimise_}) {
        glyphs->SetFont(fl::Arial(fl::kGlyphFont));
        glyphs->SetY(0, fl::kGlyphY);
        glyphs->SetY(1, fl::kGlyphY + 1);
    }
    StackLabelPairs();
    lblInfo_->setText(fl::kDisclaimer);

    std::optional<CarTable> cars = LadeWagenliste(programFolder_, services_.messages);
    if (!cars) {
        return false;
    }
    // Has to precede ShowStartState, which is given this table.
    editor_->cars = std::move(*cars);
    ShowStartState(editor_->controls, editor_->cars);
    return true;
}

// Works only once the Editor has attached the model, because without it the view has no columns to
// size.
void FrmNfs::HideColumns() {
    lvCars_->setHeaderHidden(true);
    lvCars_->header()->setMinimumSectionSize(0);
    lvCars_->header()->setStretchLastSection(false);
    for (int column = 0; column < static_cast<int>(kColumnCount); ++column) {
        lvCars_->setColumnWidth(column, fl::kColumnWidths[static_cast<std::size_t>(column)]);
    }
    // Only the names stay visible; the other columns carry each row's data.
    for (int column = 1; column < static_cast<int>(kColumnCount); ++column) {
        // A width of 16 becomes 0, one of 15 stays.
        if (lvCars_->columnWidth(column) > 15) {
            lvCars_->setColumnWidth(column, 0);
        }
    }
}

void FrmNfs::StackLabelPairs() {
    for (LabelPair* pair : {&*lbl3D_, &*lbl3DX_, &*lbl3DMinimise_, &*lbl3DSize_}) {
        // Raising puts a widget above all its siblings, so the label raised last wins: front lies
        // over back, and both lie over the skin and the frames.
        pair->back().raise();
        pair->front().raise();
    }
}

void FrmNfs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    chrome_->LayOut();
}

void FrmNfs::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The constructor's font and palette changes also arrive here, before chrome_ exists; this
    // test keeps them away from it.
    if (event->type() == QEvent::WindowStateChange) {
        chrome_->LayOut();
    }
}

}  // namespace kolbenhub
