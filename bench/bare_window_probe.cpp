// The floor of the program's start-up: a bare Qt window with text (bare_window.h), shown and
// ended the same way as the program in startup_probe.

#include <QApplication>

#include "bare_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kolbenhub::bench::BareWindow bare;
    return kolbenhub::bench::ShowUntilPainted(bare.Window());
}
