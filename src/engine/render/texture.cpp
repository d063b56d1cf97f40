#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/spare_memory.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

/// Pixels go to GL in strips of this many, so that no second copy of a large picture is ever made.
constexpr int kStripPixels = 64 * 1024;

/// Fresh memory costs the frame about 0.75 ms a MB. A smaller picture that is offered keeps its
/// storage, as a loop of frames shows it again soon and decoding it again would cost more.
constexpr std::size_t kLeastStorageTaken = std::size_t{4} << 20;

/// GL storage that a picture let go of, by its size.
struct Spare {
    GLuint name = 0;
    int width = 0;
    int height = 0;
};

struct Uploads {
    int context = 1;
    std::size_t bytes = 0;
    std::vector<GLuint> garbage;
    /// Kept until GL is next aimed at a target, for a new picture of the same size: storage that
    /// the driver makes anew is fresh memory, which it clears, and a scene's first frame may make tens
    /// of MB.
    std::vector<Spare> spares;
    /// Pictures that may give up their storage to a new one of the same size.
    std::vector<Texture*> offered;
};

Uploads& uploads() {
    // Never destroyed, as static nodes and caches free their textures during exit.
    static auto* const kUploads = new Uploads;
    return *kUploads;
}

/// Threads that decode files before they are drawn, in the order asked.
class AheadDecoders {
public:
    static constexpr int kThreads = 3;

    ~AheadDecoders() {
        for (std::jthread& thread : threads_) thread.request_stop();
        wake_.notify_all();
    }

    void add(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            if (threads_.size() < kThreads)
                threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
        wake_.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    /// Last, so that they stop before the rest goes.
    std::vector<std::jthread> threads_;
};

AheadDecoders& aheadDecoders() {
    static AheadDecoders decoders;
    return decoders;
}

/// What small files of large pictures hold, found when they were first decoded, by their bytes: where
/// they have something to show, and the colour of one that is all one colour. A dimmer over the whole
/// screen takes longer to inflate than a frame may, and scanning a background takes a millisecond or
/// two, yet each popup and each return to a screen loads its pictures anew. At most 2 MiB of files.
class SurveyedFiles {
public:
    struct Survey {
        Coverage coverage;
        std::optional<FlatImage> flat;
    };

    /// One that is found goes last, so that a file that keeps coming back, such as the popups' dimmer,
    /// outlasts those seen once.
    std::optional<Survey> find(std::string_view fileBytes) {
        const std::lock_guard lock(mutex_);
        const auto found = std::ranges::find(files_, fileBytes, &File::bytes);
        if (found == files_.end()) return std::nullopt;
        if (std::next(found) != files_.end()) {
            File file = std::move(*found);
            files_.erase(found);
            files_.push_back(std::move(file));
        }
        return files_.back().survey;
    }

    void note(std::string_view fileBytes, const AnyImage& image, const Coverage& coverage) {
        const Size size =
            std::visit([](const auto& pixels) { return Size(pixels.width, pixels.height); }, image);
        if (fileBytes.size() > kLargestFile || size.width * size.height < kSmallestArea) return;
        const FlatImage* flat = std::get_if<FlatImage>(&image);
        const std::lock_guard lock(mutex_);
        if (std::ranges::find(files_, fileBytes, &File::bytes) != files_.end()) return;
        if (files_.size() == kMostFiles) files_.pop_front();
        files_.push_back({std::string(fileBytes), {coverage, flat ? std::optional(*flat) : std::nullopt}});
    }

private:
    static constexpr std::size_t kLargestFile = 64 * 1024;
    static constexpr float kSmallestArea = 512 * 512;
    static constexpr std::size_t kMostFiles = 32;

    struct File {
        std::string bytes;
        Survey survey;
    };

    std::mutex mutex_;
    std::deque<File> files_;
};

/// The GL storage that a picture decoded for the next scene will fault in page by page, unless a
/// spare of its size is left for it, or it is small or flat.
std::size_t storageToWarm(const Coverage& coverage, const std::vector<Size>& sparesToCome) {
    if (coverage.flatColor) return 0;
    const Size stored = coverage.bounds.size();
    const std::size_t bytes =
        static_cast<std::size_t>(stored.width) * static_cast<std::size_t>(stored.height) * sizeof(Color);
    if (bytes < kLeastStorageTaken || std::ranges::find(sparesToCome, stored) != sparesToCome.end()) return 0;
    // The driver may round its rows and their count up a little.
    return bytes + bytes / 32;
}

SurveyedFiles& surveyedFiles() {
    // Never destroyed, as a decoder may still be looking in it while the process exits.
    static auto* const kFiles = new SurveyedFiles;
    return *kFiles;
}

}  // namespace

Texture::Texture(Made /*unused*/, std::string name, Size size) : name_(std::move(name)), size_(size) {}

std::shared_ptr<Texture> Texture::fromFile(std::string path, std::string fileBytes, Size size) {
    auto texture = std::make_shared<Texture>(Made{}, std::move(path), size);
    texture->fileBytes_ = std::move(fileBytes);
    return texture;
}

std::shared_ptr<Texture> Texture::painted(std::string name, Size size, std::function<Image()> paint) {
    auto texture = std::make_shared<Texture>(Made{}, std::move(name), size);
    texture->paint_ = std::move(paint);
    return texture;
}

std::shared_ptr<Texture> Texture::ofPixels(std::shared_ptr<const AnyImage> pixels, std::string savedAs) {
    const Size size = std::visit([](const auto& image) { return Size(image.width, image.height); }, *pixels);
    auto texture = std::make_shared<Texture>(Made{}, std::move(savedAs), size);
    texture->awaitsFile_ = !texture->name_.empty();
    Coverage coverage = coverageOf(*pixels);
    texture->keep(std::move(pixels), std::move(coverage));
    return texture;
}

std::shared_ptr<Texture> Texture::canvas(Size size, bool isSharp) {
    auto texture = std::make_shared<Texture>(Made{}, std::string(), size);
    texture->storedBox_ = {0, 0, size.width, size.height};
    texture->isSharp_ = isSharp;
    return texture;
}

Texture::~Texture() {
    if (isInGl()) letGoOfGl();
}

void Texture::letGoOfGl() {
    uploads().bytes -= storedBytes();
    if (storedBox_.isEmpty()) {
        uploads().garbage.push_back(glName_);
    } else {
        uploads().spares.push_back(
            {glName_, static_cast<int>(storedBox_.width), static_cast<int>(storedBox_.height)});
    }
}

std::size_t Texture::byteCount() const {
    return fileBytes_.size() + storedBytes();
}

bool Texture::needsDecoding() const {
    return (!fileBytes_.empty() || paint_) && !pending_ && !isInGl();
}

struct Texture::Decoded {
    AnyImage image;
    Coverage coverage;
    bool isDamaged = false;
};

struct Texture::Decoding {
    /// `Decoded` has the result, while the worker warms the heap for its storage.
    enum class Stage { Queued, Running, Decoded, Done, Taken };

    std::mutex mutex;
    std::condition_variable finished;
    Stage stage = Stage::Queued;
    Decoded result;
};

Texture::Decoded Texture::decodeAndScan(std::string_view fileBytes) {
    std::optional<SurveyedFiles::Survey> known = surveyedFiles().find(fileBytes);
    if (known && known->flat) return {*known->flat, std::move(known->coverage)};
    std::optional<AnyImage> image = decodeCompactly(fileBytes);
    if (!image) return {Image(), coverageOf(Image()), true};
    Coverage coverage = known ? std::move(known->coverage) : coverageOf(*image);
    if (!known) surveyedFiles().note(fileBytes, *image, coverage);
    return {std::move(*image), std::move(coverage)};
}

Texture::Decoded Texture::decodeOrPaint() const {
    if (!paint_) return decodeAndScan(fileBytes_);
    AnyImage image = paint_();
    Coverage coverage = coverageOf(image);
    return {std::move(image), std::move(coverage)};
}

void Texture::decode() {
    const std::shared_ptr<Decoding> ahead = std::move(ahead_);
    if (!ahead) return keep(decodeOrPaint());

    std::unique_lock lock(ahead->mutex);
    if (ahead->stage == Decoding::Stage::Queued) {
        // Sooner done here than waited for.
        ahead->stage = Decoding::Stage::Taken;
        lock.unlock();
        return keep(decodeOrPaint());
    }
    ahead->finished.wait(lock, [&] { return ahead->stage == Decoding::Stage::Done; });
    keep(std::move(ahead->result));
}

bool Texture::isKnownTranslucent() const {
    if (!isKnownTranslucent_)
        isKnownTranslucent_ = !fileBytes_.empty() && isFirstRowOpaque(fileBytes_) == false;
    return *isKnownTranslucent_;
}

void Texture::decodeAhead() {
    decodeAhead(nullptr);
}

void Texture::decodeAhead(std::shared_ptr<const std::vector<Size>> sparesToCome) {
    if (!needsDecoding() || ahead_) return;
    ahead_ = std::make_shared<Decoding>();
    aheadDecoders().add(
        [texture = shared_from_this(), ahead = ahead_, sparesToCome = std::move(sparesToCome)]() mutable {
            std::unique_lock lock(ahead->mutex);
            if (ahead->stage == Decoding::Stage::Queued) {
                ahead->stage = Decoding::Stage::Running;
                lock.unlock();
                Decoded decoded = texture->decodeOrPaint();
                const std::size_t warmth = sparesToCome ? storageToWarm(decoded.coverage, *sparesToCome) : 0;
                lock.lock();
                ahead->result = std::move(decoded);
                ahead->stage = Decoding::Stage::Decoded;
                ahead->finished.notify_all();
                if (warmth > 0) {
                    lock.unlock();
                    warmHeapFor(warmth);
                    lock.lock();
                }
                ahead->stage = Decoding::Stage::Done;
                ahead->finished.notify_all();
            }
            // The texture goes to the frame thread whole, as it may be freed there. No frame has drawn
            // what joins it there, as a frame that draws it waits for the worker and takes the pixels.
            // It is posted before the lock is let go, so that whoever saw the decoding done finds it
            // in the next step.
            director().postUnseen([texture = std::move(texture)] { texture->takeDecodedAhead(); });
        });
}

void Texture::surveyAhead(std::string fileBytes) {
    aheadDecoders().add([bytes = std::move(fileBytes)] { decodeAndScan(bytes); });
}

bool Texture::isSurveyed(std::string_view fileBytes) {
    return surveyedFiles().find(fileBytes).has_value();
}

void Texture::awaitDecodedAhead(std::chrono::steady_clock::time_point until) const {
    if (!ahead_) return;
    std::unique_lock lock(ahead_->mutex);
    ahead_->finished.wait_until(lock, until, [&] {
        return ahead_->stage == Decoding::Stage::Decoded || ahead_->stage == Decoding::Stage::Done;
    });
}

void Texture::takeDecodedAhead() {
    if (!ahead_) return;
    {
        const std::lock_guard lock(ahead_->mutex);
        if (ahead_->stage != Decoding::Stage::Done) return;
    }
    decode();
}

void Texture::keep(Decoded decoded) {
    if (decoded.isDamaged) logWarning("Damaged picture: %s", name_.c_str());
    keep(std::move(decoded.image), std::move(decoded.coverage));
}

void Texture::keep(AnyImage image, Coverage coverage) {
    keep(std::make_shared<const AnyImage>(std::move(image)), std::move(coverage));
}

void Texture::keep(std::shared_ptr<const AnyImage> image, Coverage coverage) {
    coverage_ = std::move(coverage);
    if (coverage_.flatColor) {
        storedBox_ = {0, 0, 1, 1};
        pending_ = flatTexel();
    } else {
        storedBox_ = coverage_.bounds;
        pending_ = std::move(image);
    }
}

unsigned Texture::glName() {
    if (isInGl()) return glName_;
    std::vector<Spare>& spares = uploads().spares;
    const auto findSpare = [&] {
        return std::ranges::find_if(spares, [&](const Spare& candidate) {
            return candidate.width == static_cast<int>(storedBox_.width) &&
                   candidate.height == static_cast<int>(storedBox_.height);
        });
    };
    auto spare = findSpare();
    if (spare == spares.end() && storedBytes() >= kLeastStorageTaken) {
        std::vector<Texture*>& offered = uploads().offered;
        const auto giver = std::ranges::find_if(offered, [&](const Texture* picture) {
            return picture->isInGl() && picture->storedBox_.size() == storedBox_.size();
        });
        if (giver != offered.end()) {
            (*giver)->release();
            offered.erase(giver);
            spare = findSpare();
        }
    }
    const bool hasStorage = spare != spares.end();
    if (hasStorage) {
        glName_ = spare->name;
        spares.erase(spare);
        setUpGlTexture(glName_, !isSharp_);
    } else {
        glName_ = newGlTexture(!isSharp_);
    }
    // A flat picture's one pixel is known, so a new context gets it again, whoever made the picture.
    if (!pending_ && coverage_.flatColor) pending_ = flatTexel();
    uploadPixels(hasStorage);

    if (!awaitsFile_) pending_.reset();
    context_ = uploads().context;
    uploads().bytes += storedBytes();
    return glName_;
}

/// Transparent ones where none are pending. Every texel is written, so storage of the right size that
/// held another picture serves as well as new.
void Texture::uploadPixels(bool hasStorage) const {
    const int width = static_cast<int>(storedBox_.width);
    const int height = static_cast<int>(storedBox_.height);
    if (!hasStorage)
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

void Texture::keepFile(std::string fileBytes) {
    fileBytes_ = std::move(fileBytes);
    awaitsFile_ = false;
    pending_.reset();
}

void Texture::release() {
    // A worker may be decoding it, and a canvas has no file to read again.
    if (fileBytes_.empty() || ahead_) return;
    pending_.reset();
    if (!isInGl()) return;
    letGoOfGl();
    glName_ = 0;
    context_ = 0;
}

void Texture::notePainted(const Rect& box) {
    coverage_.bounds = hull(coverage_.bounds, box);
    ++version_;
}

bool Texture::isInGl() const {
    return context_ == uploads().context;
}

std::shared_ptr<const AnyImage> Texture::flatTexel() const {
    return std::make_shared<const AnyImage>(Image(1, 1, *coverage_.flatColor));
}

std::size_t Texture::storedBytes() const {
    return static_cast<std::size_t>(storedBox_.width) * static_cast<std::size_t>(storedBox_.height) *
           sizeof(Color);
}

void Texture::offerStorageOf(std::vector<Texture*> pictures) {
    uploads().offered = std::move(pictures);
}

std::size_t Texture::uploadedBytes() {
    return uploads().bytes;
}

void Texture::collectGarbage() {
    std::vector<GLuint>& garbage = uploads().garbage;
    for (const Spare& spare : uploads().spares) garbage.push_back(spare.name);
    uploads().spares.clear();
    if (!garbage.empty()) glDeleteTextures(static_cast<GLsizei>(garbage.size()), garbage.data());
    garbage.clear();
}

void Texture::forgetUploads() {
    uploads() = {uploads().context + 1, 0, {}};
}

unsigned newGlTexture(bool smooth) {
    GLuint name = 0;
    glGenTextures(1, &name);
    setUpGlTexture(name, smooth);
    return name;
}

void setUpGlTexture(unsigned name, bool smooth) {
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine
