#pragma once

// The main window as the chrome tests drive it: shown on the offscreen screen with a car list
// of its own, fake message boxes and file dialog, and a link opener that only records.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/form_controls.h"
#include "window/frm_nfs.h"
#include "window/link_opener.h"

// Readable failure messages for Qt's geometry; found by the test framework through argument-
// dependent lookup, so they live beside the types.
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);

namespace kolbenhub::chrome_test {

class RecordingLinkOpener final : public LinkOpener {
public:
    void Open(const QString& address) override { opened.append(address); }
    QStringList opened;
};

class RecordingMessages final : public MessageBoxes {
public:
    void Inform(const Message& message) override { shown.push_back(message); }
    std::vector<Message> shown;
};

class FixedFileDialog final : public OpenFileDialog {
public:
    std::optional<ChosenFile> Choose() override { return chosen; }
    void Remember(const std::filesystem::path&) override {}
    std::optional<ChosenFile> chosen;
};

// A started, shown window; removed with its folder when the object goes.
class TestWindow {
public:
    TestWindow();
    ~TestWindow();

    FrmNfs& window() { return *window_; }
    const QTemporaryDir& folder() const { return folder_; }
    RecordingLinkOpener links;
    RecordingMessages messages;
    FixedFileDialog dialog;

    // A control of the window by its name; the test fails when there is none.
    QWidget& Control(const char* name);
    template <typename Widget>
    Widget& Control(const char* name) {
        return dynamic_cast<Widget&>(Control(name));
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<FrmNfs> window_;
};

// Pointer events as the system delivers them to one control, at a position relative to it.
// For a press or a release, `buttons` are those held after the event.
void Press(QWidget& control, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons);
void Release(QWidget& control, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons);
void Move(QWidget& control, QPointF at, Qt::MouseButtons buttons = Qt::NoButton);
// Left button down and up again at the control's centre.
void Click(QWidget& control);

// Names of parameterised cases after what each case is about: a control, a size, a pixel.
std::string NameOf(const char* control);
std::string NameOf(QSize size);
std::string NameOf(QPoint pixel);

struct ByName {
    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return NameOf(info.param);
    }
};

}  // namespace kolbenhub::chrome_test
