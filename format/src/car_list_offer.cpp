#include "format/car_list_offer.h"

#include <optional>
#include <string_view>

#include "format/car_list_parser.h"

namespace kolbenhub {

namespace {

std::string_view AsText(const FileContent& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A list whose lines do not end in CR LF would be read as one car named after the rest of the
// file. It is refused for its line ends where it would list cars if they were CR LF.
std::optional<CarListRefusal> RefusalOfLineEnds(std::string_view text) {
    const LineEnds ends = LineEndsOf(text);
    if (ends == LineEnds::CrLf || ends == LineEnds::None) {
        return std::nullopt;
    }
    if (ParseCarList(WithCrLf(text)).HasFindableCar()) {
        return ends;
    }
    return NoFindableCar{};
}

}  // namespace

std::variant<OfferedList, CarListRefusal> ReadOfferedCarList(const std::filesystem::path& file) {
    std::variant<FileContent, FileProblem> read = ReadWholeFile(file);
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        return *problem;
    }
    OfferedList list{std::move(std::get<FileContent>(read)), {}};
    const std::string_view text = AsText(list.bytes);
    if (std::optional<CarListRefusal> refusal = RefusalOfLineEnds(text)) {
        return *refusal;
    }
    list.cars = ParseCarList(text);
    if (!list.cars.HasFindableCar()) {
        return NoFindableCar{};
    }
    return list;
}

std::variant<std::size_t, CarListRefusal> CarListSize(const std::filesystem::path& file) {
    std::variant<OfferedList, CarListRefusal> read = ReadOfferedCarList(file);
    if (const auto* refusal = std::get_if<CarListRefusal>(&read)) {
        return *refusal;
    }
    return std::get<OfferedList>(read).cars.size();
}

}  // namespace kolbenhub
