/*
 * Builds a save game from a list of wanted cars and brings it up in the editor, so that a test can
 * address a car by its row. Show leads the way: SaveHolding turns the cars into bytes, the file
 * goes into the fixture's own folder, and the rows read back are compared with the list.
 * SelectedLevels and FittingLevels give a test the two sides of a level comparison.
 */
#include "support/listed_cars.h"

#include <string>

#include "format/categories.h"
#include "rules/car_rules.h"
#include "rules/level_table.h"
#include "support/car_tables.h"
#include "support/file_bytes.h"

namespace kolbenhub::test {

namespace {

constexpr int kCars = 51;

SaveBytes SaveHolding(const std::vector<StoredCar>& cars) {
    SaveBuilder save;
    std::int64_t position = 1000;
    for (const StoredCar& car : cars) {
        save.Record(position, NumberedKey(car.carIndex), layout::kFilterCareerCars, car.dataSet);
        // Data sets from 88 on have no block, so the car's levels and junkman are ignored there.
        if (car.dataSet < layout::kFirstDuplicateDataSet) {
            save.Levels(car.dataSet, car.levels).Junkman(car.dataSet, car.junkman);
        }
        position += 100;
    }
    return save.Bytes();
}

}  // namespace

Selection SelectedLevels(const EditorDriver& editor) {
    Selection selection;
    for (int category = 0; category < kCategoryCount; ++category) {
        selection[category] = editor.session().tuning[category].level;
    }
    return selection;
}

LevelBytes FittingLevels(int carIndex) {
    LevelBytes levels{};
    // A car without rules keeps level 0 in every category.
    if (const std::optional<CarRules> rules = RulesOfCar(carIndex)) {
        const GroupLists& lists = LevelGroupLists(rules->levelGroup);
        for (int category = 0; category < kCategoryCount; ++category) {
            // Level 1 exists from two entries on; a list of one or none leaves 0.
            levels[category] = LevelCount(lists[category]) > 1 ? 1 : 0;
        }
    }
    return levels;
}

ListedCars::ListedCars() : editor(NumberedCars(kCars)) {}

void ListedCars::Show(const std::vector<StoredCar>& cars) {
    const std::filesystem::path path = folder / "Spiel01";
    WriteFile(path, SaveHolding(cars));
    editor.Open(path, "Spiel01");
    // A failed ASSERT leaves Show but not the calling test.
    ASSERT_EQ(editor.session().Rows().size(), cars.size());
    for (std::size_t row = 0; row < cars.size(); ++row) {
        ASSERT_EQ(editor.Cell(row, Column::CarIndex), std::to_string(cars[row].carIndex));
    }
}

}  // namespace kolbenhub::test
