// Draws every picture the program shows and writes them as PNG files into
// the folder given on the command line. The build runs this once and then
// compiles the files into the program as Qt resources, so no binary art is
// kept in version control and every build draws identical pixels.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdlib>

#include "asset_paths.h"
#include "font_check.h"
#include "frame_skin.h"
#include "list_background.h"
#include "logo.h"
#include "program_icon.h"
#include "small_icon.h"

namespace {

using namespace kolbenhub;

bool save(const QDir& folder, const QString& name, const QImage& image) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "draw_assets: cannot write " << path << '\n';
    return false;
}

bool drawAll(const QDir& folder) {
    bool ok = save(folder, QStringLiteral("icon16.png"), art::drawSmallProgramIcon());
    ok &= save(folder, QStringLiteral("icon32.png"), art::drawProgramIcon32());
    ok &= save(folder, QStringLiteral("icon256.png"), art::drawLargeProgramIcon(256));
    ok &= save(folder, QStringLiteral("logo.png"), art::drawLogo());
    ok &= save(folder, QStringLiteral("list_background.png"), art::drawListBackground());
    for (int i = 0; i < assets::kSkinTileCount; ++i) {
        const auto tile = static_cast<assets::SkinTile>(i);
        ok &= save(folder, QStringLiteral("skin%1.png").arg(i), art::drawSkinTile(tile));
    }
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application object, though nothing is ever shown;
    // the build runs this with the offscreen platform.
    const QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: draw_assets OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    if (!art::letteringFontAvailable()) {
        QTextStream(stderr) << "draw_assets: font '" << art::kLetteringFamily
                            << "' (bold italic) not found; install fonts-liberation\n";
        return EXIT_FAILURE;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "draw_assets: cannot create " << folder.path() << '\n';
        return EXIT_FAILURE;
    }
    return drawAll(folder) ? EXIT_SUCCESS : EXIT_FAILURE;
}
