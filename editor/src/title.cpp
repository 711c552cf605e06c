/*
 * Builds the window title from fixed text, the version and the caller's text in square brackets.
 */
#include "editor/title.h"

#include "editor/version.h"

namespace kolbenhub {

std::string TitleWith(std::string_view bracketed) {
    std::string title = "NFSMW Kolbenhub ";
    title.append(kVersion).append(" [").append(bracketed).append("]");
    return title;
}

}  // namespace kolbenhub
