// Qt's own dialogs speak the program's language.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "qt_text/qt_translations.h"

namespace kolbenhub::test {
namespace {

TEST(GermanDialogs, TheOpenFileDialogSpeaksGerman) {
    ASSERT_TRUE(LoadGermanQtTranslations(*QCoreApplication::instance()));
    // The widget dialog: what Qt shows where the desktop offers no dialog of its own.
    QFileDialog dialog(nullptr, QStringLiteral("NFSMW Spielstand laden"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Shown without the marks of their keyboard shortcuts.
    const auto shown = [](QString text) { return text.remove(QLatin1Char('&')); };
    const auto label = [&dialog, &shown](const char* name) {
        const auto* found = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        return found ? shown(found->text()) : QStringLiteral("(none)");
    };
    EXPECT_EQ(label("lookInLabel"), QStringLiteral("Suchen in:"));
    EXPECT_EQ(label("fileNameLabel"), QStringLiteral("Dateiname:"));
    EXPECT_EQ(label("fileTypeLabel"), QStringLiteral("Dateien des Typs:"));
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(shown(buttons->button(QDialogButtonBox::Open)->text()), QStringLiteral("Öffnen"));
    EXPECT_EQ(shown(buttons->button(QDialogButtonBox::Cancel)->text()),
              QStringLiteral("Abbrechen"));
}

}  // namespace
}  // namespace kolbenhub::test
