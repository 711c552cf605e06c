// The program as a player starts it, ended as soon as its window is shown: startup_bench
// times it from process start to that moment and reads its peak memory.

#include "app/app.h"
#include "shown_signal.h"

int main(int argc, char** argv) {
    return kolbenhub::RunKolbenhub(
        argc, argv, [](QWidget& window) { kolbenhub::bench::ReportShownAndQuit(window); });
}
