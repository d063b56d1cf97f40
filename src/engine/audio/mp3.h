#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Everything is mixed at this many frames a second.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

/// Interleaved stereo at the mixing rate.
using Samples = std::vector<std::int16_t>;

/// The length in seconds, from the file's first frames; 0 if it is not an MP3 file.
float mp3Duration(const std::string& path);
/// As much of the file as can be decoded, without the encoder's padding, so that it loops cleanly.
Samples decodeMp3(const std::string& path);

}  // namespace engine
