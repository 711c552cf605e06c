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
#include <string_view>

#include "assets/asset_paths.h"
#include "assets/picture_file.h"
#include "font_check.h"
#include "frame_skin.h"
#include "icon_file.h"
#include "list_background.h"
#include "logo.h"
#include "program_icon.h"
#include "small_icon.h"

namespace {

using namespace kolbenhub;
namespace names = assets::picture_names;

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

// A window picture, under its name in picture_names.h.
bool SavePicture(const QDir& folder, std::string_view name, const QImage& image) {
    return SaveBytes(folder, assets::PictureFileName(name), assets::PictureFileBytes(image));
}

bool DrawAll(const QDir& folder) {
    const QImage icon16 = art::DrawSmallProgramIcon();
    const QImage icon32 = art::DrawProgramIcon32();
    // The desktop's icons: the window's own at their sizes, a large drawing at any other.
    bool ok = true;
    for (const int size : names::kDesktopIconSizes) {
        const QImage icon = size == icon16.width()   ? icon16
                            : size == icon32.width() ? icon32
                                                     : art::DrawLargeProgramIcon(size);
        ok &= SavePng(folder, QStringLiteral("icon%1.png").arg(size), icon);
    }
    // Windows' icon of the executable, in Explorer and the task bar.
    const std::string_view ico = names::kWindowsIcon;
    ok &= SaveBytes(folder, QString::fromLatin1(ico.data(), static_cast<qsizetype>(ico.size())),
                    assets::IconFileBytes({icon16, icon32}));
    // The window's.
    ok &= SavePicture(folder, names::kIcon16, icon16);
    ok &= SavePicture(folder, names::kIcon32, icon32);
    ok &= SavePicture(folder, names::kLogo, art::DrawLogo());
    ok &= SavePicture(folder, names::kListBackground, art::DrawListBackground());
    for (const assets::SkinTile tile : assets::kSkinTiles) {
        ok &= SavePicture(folder, assets::SkinTileName(tile), art::DrawSkinTile(tile));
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
