#pragma once

#include <QImage>

namespace kolbenhub::art {

// The 16 px program icon, set pixel by pixel. At this size the gear of the
// larger icons turns into noise, so only the piston with its red crank pin
// remains, with every groove on a whole pixel row.
QImage DrawSmallProgramIcon();

}  // namespace kolbenhub::art
