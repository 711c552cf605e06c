/*
 * Lays out the sample records in one chain of builder calls, leaving each test free to add to the
 * builder it gets back.
 */
#include "support/sample_save.h"

#include "format/save_layout.h"

namespace kolbenhub::test {

// Junkman byte 80 has two bits set, one for each part.
SaveBuilder SampleSave() {
    return SaveBuilder()
        .Record(412, SampleKey(2), layout::kFilterCareerCars, 1)
        .Levels(1, {4, 1, 2, 3, 0, 2, 1})
        .Junkman(1, 16 + 64)
        .Record(2000, SampleKey(4), layout::kFilterCareerCars, 2)
        .Record(3000, SampleKey(4), layout::kFilterCareerCars, 88)
        .Record(4000, SampleKey(5), layout::kFilterMyCars, 3);
}

}  // namespace kolbenhub::test
