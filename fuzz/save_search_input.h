#pragma once

// How save_search_fuzzer reads its input, shared with the program that writes its seeds.

#include <cstddef>

namespace kolbenhub::fuzz {

// The car list's text comes first, up to a backslash followed by another byte or this many
// characters; a doubled backslash stands for one.
inline constexpr std::size_t kMaxCarListText = 1024;

}  // namespace kolbenhub::fuzz
