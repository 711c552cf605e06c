#pragma once

// The window's controls as plain data, so that the tests can set them up and read them back.

#include <array>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/form_controls.h"

namespace kolbenhub::test {

// Every message box shown, in order.
struct MessageLog : MessageBoxes {
    void Inform(const Message& message) override;

    std::vector<Message> shown;
    // Runs while a box is open, to look at the window at that moment.
    std::function<void(const Message&)> whileOpen;
};

// Answers the open-file dialog with the scripted choices, one per showing; nothing stands for
// the player cancelling.
struct ScriptedOpenDialog : OpenFileDialog {
    std::optional<ChosenFile> Choose() override;
    void Remember(const std::filesystem::path& saveGame) override {
        remembered.push_back(saveGame);
    }

    std::deque<std::optional<ChosenFile>> answers;
    int shown = 0;
    std::vector<std::filesystem::path> remembered;  // in order
};

// Like any list view, it forgets the selection when it gets new rows.
struct FakeListView : CarListView {
    void SetRows(std::vector<CarRow> newRows) override;
    std::size_t RowCount() const override { return rows.size(); }
    const CarRow& Row(std::size_t index) const override { return rows.at(index); }
    void SelectRow(std::optional<std::size_t> index) override;

    // What the list shows in a cell of a row, counted from 0.
    std::string Cell(std::size_t row, Column column) const;
    std::array<std::string, kColumnCount> Texts(std::size_t row) const;

    std::vector<CarRow> rows;
    std::optional<std::size_t> selected;
};

struct FakeControl : Control {
    void SetEnabled(bool on) override { enabled = on; }
    void SetText(std::string_view newText) override { text = newText; }

    bool enabled = true;
    std::string text;
};

struct FakeFilterOptions : FilterOptions {
    bool MyCarsSelected() const override { return myCars; }

    bool myCars = false;  // the career cars' option is selected at start-up
};

struct FakeLevelList : LevelList {
    void Clear() override;
    void Append(std::string_view text) override { entries.emplace_back(text); }
    std::size_t Count() const override { return entries.size(); }
    std::string Text(std::size_t position) const override { return entries.at(position); }
    void SetText(std::size_t position, std::string_view text) override;
    std::optional<std::size_t> Selected() const override { return selected; }
    void Select(std::size_t position) override;

    std::vector<std::string> entries;
    std::optional<std::size_t> selected;
};

struct FakeCheckBox : CheckBox {
    bool IsChecked() const override { return checked; }
    void SetChecked(bool on) override { checked = on; }
    void SetEnabled(bool on) override { enabled = on; }

    bool checked = false;
    bool enabled = true;
};

}  // namespace kolbenhub::test
