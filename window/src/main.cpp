/*
 * Starts the program and returns its result as exit code.
 */
#include "window/app.h"

int main(int argc, char** argv) {
    return kolbenhub::RunKolbenhub(argc, argv);
}
