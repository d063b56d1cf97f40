#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wembleton {

/// Each fuzzer defines this: it reads the bytes as the game would, and uses what it has read.
void fuzz(std::string_view bytes);

}  // namespace wembleton

// NOLINTNEXTLINE(misc-definitions-in-headers, readability-identifier-naming): one source to a program.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wembleton::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
