#pragma once

// Readable failure output for the editor's own types. Every test file that compares them
// includes this header.

#include <ostream>

#include "editor/car_row.h"
#include "format/car_table.h"
#include "texts/texts.h"

namespace kolbenhub {

void PrintTo(const CarRecord& record, std::ostream* out);
void PrintTo(const CarRow& row, std::ostream* out);
void PrintTo(const Message& message, std::ostream* out);
void PrintTo(const CarTableEntry& entry, std::ostream* out);

}  // namespace kolbenhub
