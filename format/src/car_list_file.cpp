/*
 * Chooses, reads and parses the car list. ReadCarList prefers the list in the own folder to the
 * one in the program folder, and ReadCarListFile turns the chosen file's bytes into a table. Once
 * a place is chosen the other is not tried: a failed read comes back with the path that failed.
 */
#include "format/car_list_file.h"

#include <string_view>
#include <system_error>

#include "format/car_list_parser.h"
#include "format/whole_file.h"

namespace kolbenhub {

std::filesystem::path CarListPath(const std::filesystem::path& folder) {
    return folder / kCarListFileName;
}

std::variant<CarTable, FileProblem> ReadCarListFile(const std::filesystem::path& file) {
    const std::variant<FileContent, FileProblem> read = ReadWholeFile(file);
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        return *problem;
    }
    const FileContent& bytes = std::get<FileContent>(read);
    return ParseCarList(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::variant<CarTable, CarListFailure> ReadCarList(const CarListPlaces& places) {
    std::filesystem::path file = CarListPath(places.programFolder);
    if (places.ownFolder) {
        const std::filesystem::path own = CarListPath(*places.ownFolder);
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(own, error);
        // On an error `status` yields `none` or `unknown`, not `not_found`, so the read below
        // reports the failure instead of the program's list quietly standing in.
        if (status.type() != std::filesystem::file_type::not_found) {
            file = own;  // there, or hidden behind a folder the program may not look into
        }
    }
    std::variant<CarTable, FileProblem> read = ReadCarListFile(file);
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        return CarListFailure{file, *problem};
    }
    return std::move(std::get<CarTable>(read));
}

}  // namespace kolbenhub
