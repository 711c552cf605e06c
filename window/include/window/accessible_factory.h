#pragma once

#include <QAccessible>

namespace kolbenhub {

// Installs a factory of accessible interfaces the first time a control that needs it is made.
// Qt asks every installed factory for every object it makes an interface for: one of each is
// enough.
template <QAccessible::InterfaceFactory factory>
void InstallAccessibleFactoryOnce() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    static_cast<void>(installed);
}

}  // namespace kolbenhub
