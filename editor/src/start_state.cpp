/*
 * Puts the form into its state before a save game is open: a placeholder row, saving disabled, and
 * the tuning frame enabled only when the car table holds cars.
 */
#include "editor/start_state.h"

#include "editor/form.h"
#include "editor/title.h"

namespace kolbenhub {

namespace {

constexpr std::string_view kNoCarChosen = "Kein Wagen gewählt";

}  // namespace

void ShowStartState(FormControls& controls, const CarTable& cars) {
    controls.title.SetText(TitleWith(kNoSaveGameLoaded));
    controls.lvCars.SetRows({CarRow::Placeholder()});
    controls.frame2.SetText(kNoCarChosen);
    controls.frame2.SetEnabled(!cars.empty());
    controls.cmdSave.SetEnabled(false);
}

}  // namespace kolbenhub
