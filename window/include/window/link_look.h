#pragma once

class QLabel;

namespace kolbenhub {

// A link label at rest: the system's button-text colour, not underlined.
void ShowLinkNormal(QLabel& link);

// A link label under the pointer: blue and underlined.
void ShowLinkHighlighted(QLabel& link);

}  // namespace kolbenhub
