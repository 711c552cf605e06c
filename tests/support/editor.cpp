#include "support/editor.h"

#include "editor/start_state.h"
#include "format/categories.h"

namespace kolbenhub::test {

namespace {

template <typename Fake, typename Interface>
std::array<Interface*, kCategoryCount> Pointers(std::array<Fake, kCategoryCount>& fakes) {
    std::array<Interface*, kCategoryCount> pointers{};
    for (std::size_t i = 0; i < fakes.size(); ++i) {
        pointers[i] = &fakes[i];
    }
    return pointers;
}

}  // namespace

Editor::Editor(CarTable carTable, const Disk& disk)
    : cars(std::move(carTable)),
      controls{list,
               title,
               frame2,
               cmdSave,
               options,
               Pointers<FakeLevelList, LevelList>(levels),
               Pointers<FakeCheckBox, CheckBox>(boxes),
               messages,
               dialog},
      handlers(cars, state, controls, disk) {
    ShowStartState(controls, cars);
}

void Editor::Open(const std::filesystem::path& path, const std::string& fileTitle) {
    dialog.answers.push_back(ChosenFile{path, fileTitle});
    handlers.opener.cmdOpen_Click();
}

void Editor::CancelOpen() {
    dialog.answers.push_back(std::nullopt);
    handlers.opener.cmdOpen_Click();
}

bool Editor::Load(const SaveBytes& save) {
    state.SaveBuffer = save;
    list.SetRows({});
    return handlers.opener.AutosSuchen();
}

void Editor::ChooseMyCars() {
    options.myCars = true;
    handlers.opener.optMY_Click();
}

void Editor::ChooseCareerCars() {
    options.myCars = false;
    handlers.opener.optBuyed_Click();
}

void Editor::ClickRow(std::size_t row) {
    handlers.selection.lvCars_ItemClick(row);
}

void Editor::ChooseLevel(Category category, std::size_t position) {
    levels[category].Select(position);
    handlers.frame.cmbTuning_Click(category);
}

void Editor::SetBox(Category category, bool checked) {
    boxes[category].checked = checked;
    handlers.frame.chkJunk_Click(category);
}

void Editor::Save() {
    handlers.saver.cmdSave_Click();
}

}  // namespace kolbenhub::test
