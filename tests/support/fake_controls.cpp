/*
 * Keeps the state of the window's controls in plain members and refuses what a test should not ask
 * for, by throwing.
 */
#include "support/fake_controls.h"

#include <stdexcept>

namespace kolbenhub::test {

void MessageLog::Inform(const Message& message) {
    // The callback runs before the message is logged, so during it the log holds only the earlier
    // boxes.
    if (whileOpen) {
        whileOpen(message);
    }
    shown.push_back(message);
}

std::optional<ChosenFile> ScriptedOpenDialog::Choose() {
    ++shown;
    if (answers.empty()) {
        // An unplanned showing stops the test instead of passing for a cancel, which must be
        // scripted as an empty answer.
        throw std::logic_error("the open-file dialog was shown without a scripted answer");
    }
    std::optional<ChosenFile> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

std::string FakeListView::Cell(std::size_t row, Column column) const {
    // Rows count from 0, but CellText is given the number from 1: row 0 passes 1.
    return CellText(rows.at(row), row + 1, column);
}

std::array<std::string, kColumnCount> FakeListView::Texts(std::size_t row) const {
    std::array<std::string, kColumnCount> texts;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        texts[column] = Cell(row, static_cast<Column>(column));
    }
    return texts;
}

void FakeListView::SetRows(std::vector<CarRow> newRows) {
    rows = std::move(newRows);
    selected.reset();
}

void FakeListView::SelectRow(std::optional<std::size_t> index) {
    // No index is valid and clears the selection; with 3 rows, index 3 throws.
    if (index && *index >= rows.size()) {
        throw std::out_of_range("row to select does not exist");
    }
    selected = index;
}

void FakeLevelList::Clear() {
    entries.clear();
    selected.reset();
}

void FakeLevelList::SetText(std::size_t position, std::string_view text) {
    entries.at(position) = text;
}

void FakeLevelList::Select(std::size_t position) {
    // An empty list has no valid position, so selecting in it throws.
    if (position >= entries.size()) {
        throw std::out_of_range("level list has no entry at that position");
    }
    selected = position;
}

}  // namespace kolbenhub::test
