#pragma once

#include <string>

namespace bench {

inline constexpr int kSheetCount = 7;
inline constexpr int kSweetCount = 5;

inline std::string numbered(const std::string& stem, int number) {
    return stem + std::to_string(number) + ".png";
}

/// Writes the pictures that the drawing benchmarks show to the writable folder.
void writeBenchPictures();

}  // namespace bench
