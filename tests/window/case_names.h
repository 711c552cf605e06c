#pragma once

// Names of parameterised cases after what each case is about: a control, a size, a pixel.
// A case type gets its name from an overload of NameOf beside it.

#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <string>

namespace kolbenhub::test {

// A point on one of the window's controls, relative to the control.
struct PointOn {
    const char* control;
    QPoint at;
};

std::string NameOf(const char* control);
std::string NameOf(const PointOn& point);  // after the control
std::string NameOf(QSize size);
std::string NameOf(QPoint pixel);

struct ByName {
    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return NameOf(info.param);
    }
};

}  // namespace kolbenhub::test
