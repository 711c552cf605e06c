// How far down the program's start-up can go while its window keeps its look: the bare window
// (bare_window.h) with every text the program's first window shows, each in the program's font
// for it and at its place, as plain labels: no skin, no pictures, no other controls, no car
// list. What this window costs beyond the bare one is the lettering alone (each font found and
// loaded, its glyphs measured and drawn); what the program costs beyond this window is its
// controls, its pictures and its own work.

#include <QApplication>
#include <QLabel>

#include "bare_window.h"
#include "format/categories.h"
#include "qt_text/qt_strings.h"
#include "texts/texts.h"
#include "window/form_layout.h"
#include "window/link_addresses.h"

namespace kolbenhub::bench {

namespace {

namespace layout = form_layout;

QLabel& Letter(QWidget& window, const QString& text, layout::FontSpec font, QPoint at) {
    auto* label = new QLabel(text, &window);
    label->setFont(layout::Arial(font));
    label->move(at);
    label->adjustSize();
    return *label;
}

QLabel& Letter(QWidget& window, std::string_view text, layout::FontSpec font, QPoint at) {
    return Letter(window, ToQString(text), font, at);
}

// The title, and its white copy one pixel to the right and below.
void LetterTitleBar(QWidget& window) {
    const QString title = ToQString(captions::Title(std::nullopt));
    Letter(window, title, layout::kTitleFont, layout::kTitle + QPoint(1, 1));
    Letter(window, title, layout::kTitleFont, layout::kTitle);
}

void LetterHead(QWidget& window) {
    QLabel& disclaimer =
        Letter(window, captions::kDisclaimer, layout::kWindowFont, layout::kDisclaimer.topLeft());
    disclaimer.setWordWrap(true);
    disclaimer.setGeometry(layout::kDisclaimer);
    for (std::size_t i = 0; i < layout::kFanSiteLinks.size(); ++i) {
        Letter(window, kFanSiteAddresses[i], layout::kLinkFont, layout::kFanSiteLinks[i]);
    }
}

void LetterCarFrame(QWidget& window) {
    const QPoint frame = layout::kCarFrame.topLeft();
    Letter(window, captions::kCarFrame, layout::kBoldFont, frame);
    Letter(window, captions::kNoSaveGameLoaded, layout::kWindowFont,
           frame + layout::kCarList.topLeft());
    Letter(window, captions::kCareerCarsOption, layout::kBoldFont,
           frame + layout::kCareerCarsOption.topLeft());
    Letter(window, captions::kMyCarsOption, layout::kBoldFont,
           frame + layout::kMyCarsOption.topLeft());
    Letter(window, captions::kOpenButton, layout::kBoldFont, frame + layout::kOpenButton.center());
}

void LetterTuningFrame(QWidget& window) {
    const QPoint frame = layout::kTuningFrame.topLeft();
    Letter(window, captions::kNoCarChosen, layout::kBoldFont, frame);
    for (int i = 0; i < kCategoryCount; ++i) {
        const QPoint row(0, layout::kRowPitch * i);
        Letter(window, captions::CategoryName(static_cast<Category>(i)), layout::kBoldFont,
               frame + layout::kCategoryLabel + row);
        Letter(window, captions::kJunkmanBox, layout::kBoldFont,
               frame + layout::kJunkBox.topLeft() + row);
    }
    Letter(window, captions::kSaveButton, layout::kBoldFont, frame + layout::kSaveButton.center());
}

void LetterAsTheProgram(QWidget& window) {
    LetterTitleBar(window);
    LetterHead(window);
    LetterCarFrame(window);
    LetterTuningFrame(window);
}

}  // namespace

}  // namespace kolbenhub::bench

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kolbenhub::bench::BareWindow bare;
    kolbenhub::bench::LetterAsTheProgram(bare.Window());
    return kolbenhub::bench::ShowUntilPainted(bare.Window());
}
