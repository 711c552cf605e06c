#pragma once

class QCoreApplication;

namespace kolbenhub {

// Qt's own dialogs, buttons and context menus speak German, like the rest of the program.
// False when Qt's translations are not installed: the program then runs on with Qt's English.
bool LoadGermanQtTranslations(QCoreApplication& app);

}  // namespace kolbenhub
