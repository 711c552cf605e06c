/*
 * Picks the windowless run or the window from the raw arguments.
 */
#include "app/app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    if (kolbenhub::RunsWithoutWindow(argc, argv)) {
        return kolbenhub::RunCommandLine(argc, argv);
    }
    return kolbenhub::RunKolbenhub(argc, argv);
}
