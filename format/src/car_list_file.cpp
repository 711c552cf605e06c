#include "format/car_list_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <system_error>

#include "format/car_list_parser.h"

namespace kolbenhub {

namespace {

// The file is read in pieces of this size, so that its bytes never lie in memory whole: for
// the largest list, taking fresh memory for all of them cost more than reading them.
constexpr std::size_t kPieceSize = 64 * 1024;

std::optional<CarTable> ReadTable(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    CarListParser parser(error ? 0 : static_cast<std::size_t>(size));
    std::array<char, kPieceSize> piece;
    while (file) {
        file.read(piece.data(), piece.size());
        if (!parser.Feed(std::string_view(piece.data(), static_cast<std::size_t>(file.gcount())))) {
            break;  // the table is full
        }
    }
    if (file.bad()) {
        return std::nullopt;
    }
    return std::move(parser).Finish();
}

}  // namespace

std::filesystem::path CarListPath(const std::filesystem::path& programFolder) {
    return programFolder / kCarListFileName;
}

std::variant<CarTable, CarListFailure> ReadCarList(const std::filesystem::path& programFolder) {
    const std::filesystem::path path = CarListPath(programFolder);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return CarListFailure::Missing;
    }
    std::optional<CarTable> cars = ReadTable(path);
    if (!cars) {
        return CarListFailure::Unreadable;
    }
    return std::move(*cars);
}

}  // namespace kolbenhub
