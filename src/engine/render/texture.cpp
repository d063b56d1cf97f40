#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Pixels go to GL in strips of this many, so that no second copy of a large picture is ever made.
constexpr int kStripPixels = 64 * 1024;

struct Uploads {
    int context = 1;
    std::size_t bytes = 0;
    std::vector<GLuint> garbage;
};

Uploads& uploads() {
    // Never destroyed, as static nodes and caches free their textures during exit.
    static auto* const kUploads = new Uploads;
    return *kUploads;
}

}  // namespace

Texture::Texture(std::string name, std::string fileBytes, Size size)
    : name_(std::move(name)), fileBytes_(std::move(fileBytes)), size_(size) {}

Texture::Texture(Image image) : size_(image.width, image.height) {
    keep(std::move(image));
}

Texture::Texture(Size size) : size_(size), storedBox_{0, 0, size.width, size.height} {}

Texture::~Texture() {
    if (!isUploaded()) return;
    uploads().bytes -= storedBytes();
    uploads().garbage.push_back(glName_);
}

std::size_t Texture::byteCount() const {
    return fileBytes_.size() + storedBytes();
}

bool Texture::needsDecoding() const {
    return !fileBytes_.empty() && !pending_ && !isUploaded();
}

void Texture::decode() {
    std::optional<AnyImage> image = decodeCompactly(fileBytes_);
    if (!image) logWarning("Damaged picture: %s", name_.c_str());
    keep(image ? std::move(*image) : Image());
}

void Texture::keep(AnyImage image) {
    coverage_ = coverageOf(image);
    if (coverage_.flatColor) {
        storedBox_ = {0, 0, 1, 1};
        pending_ = Image(1, 1, *coverage_.flatColor);
    } else {
        storedBox_ = coverage_.bounds;
        pending_ = std::move(image);
    }
}

unsigned Texture::glName() {
    if (isUploaded()) return glName_;
    glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    uploadPixels();

    pending_.reset();
    context_ = uploads().context;
    uploads().bytes += storedBytes();
    return glName_;
}

/// Transparent ones where none are pending.
void Texture::uploadPixels() const {
    const int width = static_cast<int>(storedBox_.width);
    const int height = static_cast<int>(storedBox_.height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (storedBox_.isEmpty()) return;

    Image strip(width, std::clamp(kStripPixels / width, 1, height));
    for (int row = 0; row < height; row += strip.height) {
        strip.height = std::min(strip.height, height - row);
        if (pending_) {
            copyPart(*pending_, static_cast<int>(storedBox_.x), static_cast<int>(storedBox_.y) + row, strip);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.pixels.data());
    }
}

void Texture::notePainted(const Rect& box) {
    coverage_.bounds = hull(coverage_.bounds, box);
    ++version_;
}

bool Texture::isUploaded() const {
    return context_ == uploads().context;
}

std::size_t Texture::storedBytes() const {
    return static_cast<std::size_t>(storedBox_.width) * static_cast<std::size_t>(storedBox_.height) *
           sizeof(Color);
}

std::size_t Texture::uploadedBytes() {
    return uploads().bytes;
}

void Texture::collectGarbage() {
    std::vector<GLuint>& garbage = uploads().garbage;
    if (!garbage.empty()) glDeleteTextures(static_cast<GLsizei>(garbage.size()), garbage.data());
    garbage.clear();
}

void Texture::forgetUploads() {
    uploads() = {uploads().context + 1, 0, {}};
}

}  // namespace engine
