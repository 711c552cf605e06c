// Draws every picture the program shows and writes them into the folder given
// on the command line: the window's pictures as picture files, which the build
// compiles into the program as Qt resources, and the program icon as PNG files
// for the desktop and as an ICO file for Windows. No binary art is kept in
// version control and every build draws identical pixels.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdlib>

#include "asset_paths.h"
#include "font_check.h"
#include "frame_skin.h"
#include "icon_file.h"
#include "list_background.h"
#include "logo.h"
#include "picture_file.h"
#include "program_icon.h"
#include "small_icon.h"

namespace {

using namespace kolbenhub;

bool ReportUnwritten(const QString& path) {
    QTextStream(stderr) << "draw_assets: cannot write " << path << '\n';
    return false;
}

bool SavePng(const QDir& folder, const QString& name, const QImage& image) {
    const QString path = folder.filePath(name);
    return image.save(path, "PNG") || ReportUnwritten(path);
}

bool SaveBytes(const QDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    const bool written =
        !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    return written || ReportUnwritten(path);
}

bool SavePicture(const QDir& folder, const QString& name, const QImage& image) {
    return SaveBytes(folder, name, assets::PictureFileBytes(image));
}

bool DrawAll(const QDir& folder) {
    const QImage icon16 = art::DrawSmallProgramIcon();
    const QImage icon32 = art::DrawProgramIcon32();
    // The desktop's icons.
    bool ok = SavePng(folder, QStringLiteral("icon16.png"), icon16);
    ok &= SavePng(folder, QStringLiteral("icon32.png"), icon32);
    ok &= SavePng(folder, QStringLiteral("icon256.png"), art::DrawLargeProgramIcon(256));
    // Windows' icon of the executable, in Explorer and the task bar.
    ok &= SaveBytes(folder, QStringLiteral("icon.ico"), assets::IconFileBytes({icon16, icon32}));
    // The window's.
    ok &= SavePicture(folder, QStringLiteral("icon16.pixels"), icon16);
    ok &= SavePicture(folder, QStringLiteral("icon32.pixels"), icon32);
    ok &= SavePicture(folder, QStringLiteral("logo.pixels"), art::DrawLogo());
    ok &= SavePicture(folder, QStringLiteral("list_background.pixels"), art::DrawListBackground());
    for (const assets::SkinTile tile : assets::kSkinTiles) {
        ok &= SavePicture(folder, QStringLiteral("skin%1.pixels").arg(static_cast<int>(tile)),
                          art::DrawSkinTile(tile));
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
    if (!art::LetteringFontAvailable()) {
        QTextStream(stderr) << "draw_assets: font '" << art::kLetteringFamily
                            << "' (bold italic) not found; install fonts-liberation\n";
        return EXIT_FAILURE;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "draw_assets: cannot create " << folder.path() << '\n';
        return EXIT_FAILURE;
    }
    return DrawAll(folder) ? EXIT_SUCCESS : EXIT_FAILURE;
}
