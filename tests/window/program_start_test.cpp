// The program's own start-up, run in the test's application as main runs it: the editor and
// its window built from the places of the car list, shown, and run until they end.

#include <QCoreApplication>
#include <QTreeView>
#include <QUrl>

#include "app/app.h"
#include "qt_text/qt_strings.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

class ProgramStart : public WindowTest {
protected:
    // Runs the program; `whileShown` acts on its window, which is closed after it.
    int Run(std::function<void(QWidget&)> whileShown) {
        return RunEditor({ownFolder, programFolder.Path()}, view, links, {},
                         [whileShown](QWidget& shown) {
                             whileShown(shown);
                             shown.close();
                             QCoreApplication::quit();
                         });
    }
};

TEST_F(ProgramStart, WithoutACarListSaysSoAndEndsWithStatusOne) {
    bool shown = false;
    const int status = Run([&shown](QWidget&) { shown = true; });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Told(), std::vector<Message>{expected::kCarListMissing});
    EXPECT_FALSE(shown);
}

// The program's own window adopts a dropped car list into the player's data folder.
TEST_F(ProgramStart, ItsWindowOffersADroppedCarListAsThePlayersOwn) {
    WriteFile(programFolder / "Cardata.bin", SampleCarList());
    const fs::path list = saveFolder / "Liste.bin";
    WriteFile(list, "11 = Alster Coup\xE9\r\n");
    view.answers.push_back(true);

    const int status = Run([&list](QWidget& shown) {
        auto* carList = shown.findChild<QTreeView*>(QStringLiteral("carList"));
        ASSERT_NE(carList, nullptr);
        ASSERT_TRUE(
            DeliverDrop(*carList->viewport(), {QUrl::fromLocalFile(QStringFromPath(list))}));
        QCoreApplication::processEvents();
    });

    EXPECT_EQ(status, 0);
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told().front().title, "Wagenliste übernehmen");
    EXPECT_EQ(ReadFile(ownFolder / "Cardata.bin"), ReadFile(list));
}

}  // namespace
}  // namespace kolbenhub::test
