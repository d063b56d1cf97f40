/*
 * Opens an MP3 file through mpg123 and answers either its length or its samples. Both entry points
 * make a fresh Mp3File and take a rate of 0 as failure. For samples, the whole file is read into
 * memory first and then resampled in place.
 */
#include "engine/audio/mp3.h"

#include <SDL_audio.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <memory>

namespace engine {
namespace {

class Mp3File {
public:
    explicit Mp3File(const std::string& path) {
        mpg123_param(decoder_.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
        int channels = 0;
        int encoding = 0;
        // The output is pinned to 16-bit stereo whatever the file holds, so only the rate is left
        // for convertToMixRate to change.
        const bool opened = mpg123_open_fixed(decoder_.get(), path.c_str(), MPG123_STEREO,
                                              MPG123_ENC_SIGNED_16) == MPG123_OK &&
                            mpg123_getformat(decoder_.get(), &rate_, &channels, &encoding) == MPG123_OK;
        if (!opened) rate_ = 0;
    }

    /// 0 if the file could not be opened.
    int rate() const { return static_cast<int>(rate_); }
    // mpg123 reports a length it cannot tell as a negative number, hence the floor of 0.
    long frameCount() const { return std::max<long>(0, mpg123_length(decoder_.get())); }

    Samples readAll() {
        Samples samples;
        std::array<std::int16_t, 8192> block{};
        for (int result = MPG123_OK; result == MPG123_OK;) {
            std::size_t bytes = 0;
            result = mpg123_read(decoder_.get(), block.data(), sizeof block, &bytes);
            // Appends before the result is tested, so samples that arrive together with the end or
            // an error are kept.
            samples.insert(samples.end(), block.begin(), block.begin() + bytes / sizeof block[0]);
        }
        return samples;
    }

private:
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder_{mpg123_new(nullptr, nullptr),
                                                                      mpg123_delete};
    long rate_ = 0;
};

void convertToMixRate(Samples& samples, int rate) {
    SDL_AudioCVT conversion;
    const int needed = SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, kMixChannels, rate, AUDIO_S16SYS,
                                         kMixChannels, kMixRate);
    if (needed <= 0 || samples.empty()) return;

    conversion.len = static_cast<int>(samples.size() * sizeof samples[0]);
    // SDL converts in place and needs len * len_mult bytes. `len` is set before the growth, and
    // `buf` after it, since resizing may move the data.
    samples.resize(samples.size() * conversion.len_mult);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    // A len_cvt of 4000 bytes leaves 2000 samples; a failed conversion leaves none.
    samples.resize(SDL_ConvertAudio(&conversion) == 0 ? conversion.len_cvt / sizeof samples[0] : 0);
}

}  // namespace

float mp3Duration(const std::string& path) {
    const Mp3File file(path);
    if (file.rate() == 0) return 0;
    return static_cast<float>(file.frameCount()) / static_cast<float>(file.rate());
}

Samples decodeMp3(const std::string& path) {
    Mp3File file(path);
    if (file.rate() == 0) return {};
    Samples samples = file.readAll();
    convertToMixRate(samples, file.rate());
    samples.shrink_to_fit();
    return samples;
}

}  // namespace engine
