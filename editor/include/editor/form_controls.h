#pragma once

// The window's controls as the editor sees them. The window implements these; the tests
// implement them with plain data.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/car_row.h"
#include "editor/messages.h"

namespace kolbenhub {

// Modal message boxes with the information icon and one OK button.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Inform(const Message& message) = 0;
};

struct ChosenFile {
    std::filesystem::path path;
    std::string title;  // the file's name without its folder, UTF-8
};

// The open-file dialog; nothing when the player cancels it. It starts in the folder of the
// save game opened last, also in later runs of the program.
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;
    virtual std::optional<ChosenFile> Choose() = 0;
    virtual void Remember(const std::filesystem::path& saveGame) = 0;
};

// The car list view. Rows count from 0 here; the player's row numbers count from 1.
class CarListView {
public:
    virtual ~CarListView() = default;
    virtual void SetRows(std::vector<CarRow> rows) = 0;
    virtual std::size_t RowCount() const = 0;
    virtual const CarRow& Row(std::size_t index) const = 0;
    virtual void SelectRow(std::optional<std::size_t> index) = 0;
};

// A control that can be switched on and off and carries a text: a frame, a button, a label.
class Control {
public:
    virtual ~Control() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetText(std::string_view text) = 0;
};

// The two option buttons that choose which records the search looks for.
class FilterOptions {
public:
    virtual ~FilterOptions() = default;
    virtual bool MyCarsSelected() const = 0;
};

// One tuning category's drop-down list of levels.
class LevelList {
public:
    virtual ~LevelList() = default;
    virtual void Clear() = 0;
    virtual void Append(std::string_view text) = 0;
    virtual std::size_t Count() const = 0;
    virtual std::string Text(std::size_t position) const = 0;
    virtual void SetText(std::size_t position, std::string_view text) = 0;
    virtual std::optional<std::size_t> Selected() const = 0;
    virtual void Select(std::size_t position) = 0;
};

// One tuning category's Junkman check box.
class CheckBox {
public:
    virtual ~CheckBox() = default;
    virtual bool IsChecked() const = 0;
    virtual void SetChecked(bool checked) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace kolbenhub
