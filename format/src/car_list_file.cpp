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

std::filesystem::path CarListPath(const std::filesystem::path& folder) {
    return folder / kCarListFileName;
}

std::variant<CarTable, CarListFailure> ReadCarListFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return CarListFailure::Missing;
    }
    std::optional<CarTable> cars = ReadTable(file);
    if (!cars) {
        return CarListFailure::Unreadable;
    }
    return std::move(*cars);
}

std::variant<CarTable, CarListFailure> ReadCarList(const CarListPlaces& places) {
    if (places.ownFolder) {
        const std::filesystem::path own = CarListPath(*places.ownFolder);
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(own, error);
        if (status.type() != std::filesystem::file_type::not_found) {
            // There, or hidden behind a folder the program may not look into.
            std::variant<CarTable, CarListFailure> read = ReadCarListFile(own);
            if (std::holds_alternative<CarListFailure>(read)) {
                return CarListFailure::Unreadable;
            }
            return read;
        }
    }
    return ReadCarListFile(CarListPath(places.programFolder));
}

}  // namespace kolbenhub
