/*
 * Tells which line ends a text uses and rewrites them to kCarListLineEnd, both by way of one scan
 * that recognises LF, CR and CR LF.
 */
#include "format/line_ends.h"

#include <cstddef>

#include "format/car_list_line.h"

namespace kolbenhub {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

// Calls `atEnd` with the kind of each line end in the text, and the position after it.
template <typename AtEnd>
void ForEachLineEnd(std::string_view text, AtEnd atEnd) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kLf) {
            atEnd(LineEnds::Lf, i + 1);
        } else if (text[i] == kCr) {
            const bool crLf = i + 1 < text.size() && text[i + 1] == kLf;
            // Steps over the LF of a pair, which would otherwise count as a second line end.
            i += crLf ? 1 : 0;
            atEnd(crLf ? LineEnds::CrLf : LineEnds::Cr, i + 1);
        }
    }
}

}  // namespace

LineEnds LineEndsOf(std::string_view text) {
    LineEnds seen = LineEnds::None;
    ForEachLineEnd(text, [&seen](LineEnds end, std::size_t) {
        // Once Mixed it stays so, as no single line end is of that kind.
        seen = seen == LineEnds::None || seen == end ? end : LineEnds::Mixed;
    });
    return seen;
}

std::string WithCrLf(std::string_view text) {
    std::string written;
    written.reserve(text.size() + text.size() / 8);
    std::size_t lineStart = 0;
    ForEachLineEnd(text, [&](LineEnds end, std::size_t after) {
        const std::size_t endSize = end == LineEnds::CrLf ? 2 : 1;
        // For "a\r\nb" the position after is 3 and the end takes 2, leaving "a".
        written.append(text.substr(lineStart, after - endSize - lineStart)).append(kCarListLineEnd);
        lineStart = after;
    });
    // The last line may have no end, and gets none.
    written.append(text.substr(lineStart));
    return written;
}

}  // namespace kolbenhub
