/*
 * Reads the tab-separated facts in one pass. Until the column line, ReadGameCars collects source
 * lines into a map; after it, each line that is neither blank nor a comment must be a car, and
 * ReadCar looks up its last column in that map. Sources therefore have to come first. The source
 * id is only checked and does not reach the GameCar. A malformed line throws, so the caller never
 * gets a partial list.
 */
#include "tools/game_cars.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>

#include "format/car_list_parser.h"

namespace kolbenhub::tools {

namespace {

// ReadCar and ReadPackages find fields by position, so a change to the order here must be made
// there too.
constexpr std::string_view kColumns =
    "vehicle\tfrontend\tname\tkey\tengine\ttransmission\tchassis\tnitrous\ttires\tbrakes\t"
    "turbo\tlevels_source";
constexpr std::size_t kFirstPackageColumn = 4;
// Four describing columns, seven counts and the source make 12.
constexpr std::size_t kColumnCount = kFirstPackageColumn + kCategoryCount + 1;

// The fields are views into the line's text, which must outlive them. Empty fields are kept: "a",
// two tabs and "b" give three fields, and an empty line gives one empty field.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end = line.find(separator); end != std::string_view::npos;
         end = line.find(separator)) {
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end + 1);
    }
    fields.push_back(line);
    return fields;
}

std::optional<int> Count(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be a number that fits an int: "3x" stops before the end, an empty field
    // fails to parse, and "-1" parses but is refused as negative.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// A car's packages: all seven columns filled, or all seven empty for a car without figures.
std::optional<Packages> ReadPackages(const std::vector<std::string_view>& fields,
                                     const std::string& where) {
    const auto first = fields.begin() + kFirstPackageColumn;
    if (std::all_of(first, first + kCategoryCount, [](auto field) { return field.empty(); })) {
        return std::nullopt;
    }
    Packages packages{};
    // Reached when at least one column is filled, so a single empty one among them fails in Count
    // and throws.
    for (int category = 0; category < kCategoryCount; ++category) {
        const std::optional<int> count = Count(first[category]);
        if (!count) {
            throw std::runtime_error(where + ": the packages are not seven counts");
        }
        packages[category] = *count;
    }
    return packages;
}

// The sources of the figures, by their ids, each cited once in the file.
using Sources = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kSourcePrefix = "source\t";

void ReadSource(std::string_view line, const std::string& where, Sources& sources) {
    const std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() != 3 || fields[1].empty() || fields[2].empty()) {
        throw std::runtime_error(where + ": a source line is \"source\", an id and a citation");
    }
    // emplace leaves an existing entry alone and returns false, which reveals a repeated id.
    if (!sources.emplace(fields[1], fields[2]).second) {
        throw std::runtime_error(where + ": the source " + std::string(fields[1]) +
                                 " is given twice");
    }
}

GameCar ReadCar(std::string_view line, const std::string& where, const Sources& sources) {
    const std::vector<std::string_view> fields = Split(line, '\t');
    // Checked before any field is read by its index.
    if (fields.size() != kColumnCount) {
        throw std::runtime_error(where + ": not " + std::to_string(kColumnCount) + " columns");
    }
    // The source is required even for a car without figures. The map's std::less<> allows the
    // lookup by string_view without building a string.
    if (!sources.contains(fields.back())) {
        throw std::runtime_error(where + ": the source " + std::string(fields.back()) +
                                 " is given by no source line");
    }
    Bytes key;
    // 16 digits make the 8 bytes of two 32-bit hashes.
    if (fields[3].size() != 16 || !HexToBytes(fields[3], key)) {
        throw std::runtime_error(where + ": the key is not 16 hexadecimal digits");
    }
    return {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), key,
            ReadPackages(fields, where)};
}

}  // namespace

std::vector<GameCar> ReadGameCars(std::string_view facts) {
    std::vector<GameCar> cars;
    Sources sources;
    bool columnsRead = false;
    int lineNumber = 0;
    for (std::string_view line : Split(facts, '\n')) {
        // Counts skipped lines too, so the number in a message is the line's real position in the
        // text.
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber);
        // Below the column line this test no longer applies: a source line there is read as a car
        // and fails on its column count.
        if (!columnsRead && line.starts_with(kSourcePrefix)) {
            ReadSource(line, where, sources);
            continue;
        }
        if (!columnsRead) {
            // The match is exact. Lines are split at the line feed alone, so a carriage return
            // before it would stay in the line and make it differ.
            if (line != kColumns) {
                throw std::runtime_error(where + ": the columns are not " + std::string(kColumns));
            }
            columnsRead = true;
            continue;
        }
        cars.push_back(ReadCar(line, where, sources));
    }
    return cars;
}

}  // namespace kolbenhub::tools
