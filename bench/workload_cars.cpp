#include "workload_cars.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "format/car_list_line.h"

namespace kolbenhub::bench {

namespace {

constexpr std::size_t kDigitBase = 255;  // key bytes run from 1 to 255

constexpr std::array<std::string_view, 6> kMakes = {"Alster", "Kestrel", "Mistral",
                                                    "Torvik", "Sakura",  "Veloce"};

// The index is split into two base-255 digits, and adding 1 keeps each byte from being zero. Car
// 256 has low 1 and high 1, which gives 62 02 4D 03 in hex.
Bytes KeyOf(std::size_t car) {
    const std::size_t low = car % kDigitBase;
    const std::size_t high = car / kDigitBase;
    // 97 has no factor in common with 255, so the first byte stays distinct per `low` while
    // neighbouring cars land far apart in the sorted keys.
    const auto spread = static_cast<std::uint8_t>(1 + low * 97 % kDigitBase);
    return {spread, static_cast<std::uint8_t>(1 + high), 0x4D,
            static_cast<std::uint8_t>(1 + (low + high) % kDigitBase)};
}

std::string NameOf(std::size_t car) {
    return std::string(kMakes[car % kMakes.size()]) + " Serie " + std::to_string(car + 1);
}

}  // namespace

std::vector<CarTableEntry> GeneratedCars(std::size_t count) {
    // From index 65,025 on, high would reach 255 and 1 + high would wrap to zero in its byte.
    if (count > kDigitBase * kDigitBase) {
        throw std::invalid_argument("too many generated cars");
    }
    std::vector<CarTableEntry> cars;
    cars.reserve(count);
    for (std::size_t car = 0; car < count; ++car) {
        cars.push_back({NameOf(car), KeyOf(car)});
    }
    return cars;
}

std::string CarListText(std::span<const CarTableEntry> cars) {
    std::string text;
    for (const CarTableEntry& car : cars) {
        if (!AppendCarListLine(text, car.key.value_or(Bytes{}), car.name)) {
            throw std::invalid_argument(car.name + ": not writable in Windows-1252");
        }
    }
    return text;
}

}  // namespace kolbenhub::bench
