#pragma once

// Where every control of the main window sits, with its font: the one table the window builds
// itself from. Its texts are the editor's (editor/texts.h). Positions inside a frame count from the
// frame's corner.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace kolbenhub::form_layout {

inline constexpr QSize kStartSize{700, 538};
inline constexpr QColor kBackground{0xE4, 0xE7, 0xEB};

struct FontSpec {
    double pointSize;
    int weight;
};
inline constexpr FontSpec kWindowFont{9.75, QFont::Normal};
inline constexpr FontSpec kBoldFont{9.75, QFont::Bold};
inline constexpr FontSpec kLinkFont{9.0, QFont::Normal};
inline constexpr FontSpec kTitleFont{13.0, QFont::Bold};
inline constexpr FontSpec kGlyphFont{14.0, QFont::Bold};

QFont Arial(FontSpec style);

// On the window.
inline constexpr QRect kCarFrame{36, 161, 308, 341};
inline constexpr QRect kTuningFrame{352, 161, 308, 341};
inline constexpr QRect kDisclaimer{352, 36, 308, 65};
inline constexpr QPoint kStartampel{352, 112};
inline constexpr QPoint kZielflagge{352, 132};
inline constexpr QRect kLogo{37, 36, 307, 122};

// In the car frame.
inline constexpr QRect kCarList{16, 24, 276, 220};
inline constexpr QRect kCareerCarsOption{16, 250, 284, 21};
inline constexpr QRect kMyCarsOption{16, 270, 284, 21};
inline constexpr QRect kOpenButton{16, 294, 276, 33};

// In the tuning frame, one row per tuning category.
inline constexpr int kRowPitch = 38;
inline constexpr QPoint kCategoryLabel{16, 30};
inline constexpr int kCategoryLabelHeight = 16;
inline constexpr QRect kLevelList{80, 26, 120, 24};
inline constexpr QRect kJunkBox{212, 26, 80, 24};
inline constexpr QRect kSaveButton{16, 294, 276, 33};

// The car list's columns before they are hidden, and their alignment.
inline constexpr std::array<int, 14> kColumnWidths = {240, 37, 76, 40, 65, 65, 65,
                                                      65,  65, 65, 65, 96, 65, 65};
Qt::Alignment ColumnAlignment(int column);

// The y positions of each label pair's front copy; the back copy sits one pixel lower.
inline constexpr int kTitleY = 4;
inline constexpr int kGlyphY = 5;

}  // namespace kolbenhub::form_layout
