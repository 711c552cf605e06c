#pragma once

// How the lines of a text end. A car list's lines end in CR LF; an editor on Linux writes LF
// alone, an old one on a Mac CR alone, and the parser would read such a list as one line.

#include <string>
#include <string_view>

namespace kolbenhub {

enum class LineEnds {
    None,   // the text has no line end at all
    CrLf,   // every line ends in CR LF
    Lf,     // every line ends in LF alone
    Cr,     // every line ends in CR alone
    Mixed,  // some lines end one way, some another
};

LineEnds LineEndsOf(std::string_view text);

// The text with every line end, of whichever kind, written as CR LF.
std::string WithCrLf(std::string_view text);

}  // namespace kolbenhub
