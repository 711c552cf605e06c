#include "support/listed_cars.h"

#include <string>

#include "format/categories.h"
#include "rules/level_table.h"
#include "support/car_tables.h"

namespace kolbenhub::test {

namespace {

constexpr int kCars = 51;

SaveBytes SaveHolding(const std::vector<StoredCar>& cars) {
    SaveBuilder save;
    std::int64_t position = 1000;
    for (const StoredCar& car : cars) {
        save.Record(position, NumberedKey(car.carIndex), layout::kFilterCareerCars, car.dataSet);
        if (car.dataSet < layout::kFirstDuplicateDataSet) {
            save.Levels(car.dataSet, car.levels).Junkman(car.dataSet, car.junkman);
        }
        position += 100;
    }
    return save.Bytes();
}

}  // namespace

Selection SelectedLevels(const Editor& editor) {
    Selection selection;
    for (int category = 0; category < kCategoryCount; ++category) {
        selection[category] = editor.levels[category].selected;
    }
    return selection;
}

LevelBytes FittingLevels(int carIndex) {
    LevelBytes levels{};
    if (const std::optional<GroupLists> lists = LevelGroupLists(carIndex)) {
        for (int category = 0; category < kCategoryCount; ++category) {
            levels[category] = LevelNames((*lists)[category]).size() > 1 ? 1 : 0;
        }
    }
    return levels;
}

ListedCars::ListedCars() : editor(NumberedCars(kCars)) {}

void ListedCars::Show(const std::vector<StoredCar>& cars) {
    ASSERT_TRUE(editor.Load(SaveHolding(cars)));
    ASSERT_EQ(editor.list.rows.size(), cars.size());
    for (std::size_t row = 0; row < cars.size(); ++row) {
        ASSERT_EQ(editor.list.Cell(row, Column::CarIndex), std::to_string(cars[row].carIndex));
    }
}

}  // namespace kolbenhub::test
