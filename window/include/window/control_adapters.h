#pragma once

// The window's controls behind the interfaces through which the editor's handlers reach them.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include "editor/form_controls.h"
#include "window/car_list_model.h"

namespace kolbenhub {

class LabelPair;

QString ToQString(std::string_view utf8);
std::filesystem::path ToPath(const QString& path);
QString QStringFromPath(const std::filesystem::path& path);
// A file named by its path, as the dialog names the one the player chose.
ChosenFile ChosenFileAt(const QString& path);

// The program's own changes of the rows and the selection are not the player's choice: the
// list's input stays quiet while they are made.
class CarListAdapter final : public CarListView {
public:
    CarListAdapter(QTreeView& view, CarListModel& model, QObject& input)
        : view_(view), model_(model), input_(input) {}
    void SetRows(std::vector<CarRow> rows) override;
    std::size_t RowCount() const override { return model_.RowCount(); }
    const CarRow& Row(std::size_t index) const override { return model_.Row(index); }
    void SelectRow(std::optional<std::size_t> index) override;

private:
    QTreeView& view_;
    CarListModel& model_;
    QObject& input_;
};

class FrameControl final : public Control {
public:
    explicit FrameControl(QGroupBox& frame) : frame_(frame) {}
    void SetEnabled(bool enabled) override { frame_.setEnabled(enabled); }
    void SetText(std::string_view text) override { frame_.setTitle(ToQString(text)); }

private:
    QGroupBox& frame_;
};

class ButtonControl final : public Control {
public:
    explicit ButtonControl(QPushButton& button) : button_(button) {}
    void SetEnabled(bool enabled) override { button_.setEnabled(enabled); }
    void SetText(std::string_view text) override { button_.setText(ToQString(text)); }

private:
    QPushButton& button_;
};

class LabelPairControl final : public Control {
public:
    explicit LabelPairControl(LabelPair& pair) : pair_(pair) {}
    void SetEnabled(bool enabled) override;
    void SetText(std::string_view text) override;

private:
    LabelPair& pair_;
};

class OptionFilter final : public FilterOptions {
public:
    explicit OptionFilter(QRadioButton& optMY) : optMY_(optMY) {}
    bool MyCarsSelected() const override { return optMY_.isChecked(); }

private:
    QRadioButton& optMY_;
};

// The program fills and selects the list without running the player's handler.
class ComboLevelList final : public LevelList {
public:
    explicit ComboLevelList(QComboBox& combo) : combo_(combo) {}
    void Clear() override;
    void Append(std::string_view text) override;
    std::size_t Count() const override { return static_cast<std::size_t>(combo_.count()); }
    std::string Text(std::size_t position) const override;
    void SetText(std::size_t position, std::string_view text) override;
    std::optional<std::size_t> Selected() const override;
    void Select(std::size_t position) override;

private:
    QComboBox& combo_;
};

// The program sets the box without running the player's handler.
class JunkCheckBox final : public CheckBox {
public:
    explicit JunkCheckBox(QCheckBox& box) : box_(box) {}
    bool IsChecked() const override { return box_.isChecked(); }
    void SetChecked(bool checked) override;
    void SetEnabled(bool enabled) override { box_.setEnabled(enabled); }

private:
    QCheckBox& box_;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Inform(const Message& message) override;

private:
    QWidget* parent_ = nullptr;
};

class QtOpenDialog final : public OpenFileDialog {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    std::optional<ChosenFile> Choose() override;
    void Remember(const std::filesystem::path& saveGame) override;

private:
    QWidget* parent_ = nullptr;
};

}  // namespace kolbenhub
