// Any bytes as a car list: the parser never fails, gives the same cars however the bytes are
// cut into pieces, and the table it gives can be searched.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "format/car_list_parser.h"
#include "format/car_search.h"
#include "format/save_layout.h"
#include "support/car_tables.h"

namespace {

using namespace kolbenhub;

// The pieces' size comes from the first byte, so that the fuzzer varies it too.
CarTable ParsedInPieces(std::string_view text) {
    const std::size_t pieceSize = text.empty() ? 1 : 1 + static_cast<std::uint8_t>(text[0]) % 64;
    CarListParser parser;
    for (std::size_t at = 0; at < text.size(); at += pieceSize) {
        parser.Feed(text.substr(at, pieceSize));
    }
    return std::move(parser).Finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CarTable table = ParseCarList(text);
    if (table.size() > kMaxCars ||
        test::EntriesOf(table) != test::EntriesOf(ParsedInPieces(text))) {
        std::abort();
    }
    // The list's own bytes as a save game: keys then stand where they are looked for.
    (void)FindCarRecords(table, std::span(data, size), layout::kFilterCareerCars);
    return 0;
}
