#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/coverage.h"

namespace engine {

/// The pixels behind pictures. They pass from file bytes to an image to GL, each step only when
/// drawing needs it. GL gets no transparent margins, and of a flat image one pixel.
class Texture : public std::enable_shared_from_this<Texture> {
    /// Only the makers below can give it, so that every texture is shared, as decoding ahead needs.
    struct Made {
        explicit Made() = default;
    };

public:
    /// Decoded from `fileBytes`, on any thread, when it is drawn or asked for ahead. `path` is for the
    /// log.
    static std::shared_ptr<Texture> fromFile(std::string path, std::string fileBytes, Size size);
    /// Of the pixels that `paint` makes, on any thread, when they are drawn or asked for ahead.
    static std::shared_ptr<Texture> painted(std::string name, Size size, std::function<Image()> paint);
    /// Of `pixels` as they are. Those that a canvas is being saved as, to the file at `savedAs`, are
    /// shared with its writer, and stay until `keepFile` gives that file, for a new context to take.
    static std::shared_ptr<Texture> ofPixels(std::shared_ptr<const AnyImage> pixels,
                                             std::string savedAs = {});
    /// A transparent canvas. A sharp one is read one texel to a pixel, without smoothing.
    static std::shared_ptr<Texture> canvas(Size size, bool isSharp = false);

    Texture(Made, std::string name, Size size);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Size size() const { return size_; }
    /// In main memory and in GL.
    std::size_t byteCount() const;

    bool needsDecoding() const;
    /// Needs no GL, and different textures may be decoded on different threads at once. When the
    /// texture is being decoded ahead, it waits for that instead.
    void decode();
    /// Has a worker decode the file, unless that is under way or done. The result joins the texture
    /// on the frame thread, through work posted to the director, or at the latest when it is drawn.
    void decodeAhead();
    /// The same for a picture of the scene to come. A large one, unless it will be stored at one of
    /// the sizes in `sparesToCome` (those of the storage that the last scene's pictures will leave),
    /// also has the worker warm the heap for its GL storage (`warmHeapFor`): a frame that needs its
    /// pixels waits for that too, so that the block is free again before GL asks for its own, but
    /// `awaitDecodedAhead` does not.
    void decodeAhead(std::shared_ptr<const std::vector<Size>> sparesToCome);
    bool isDecodingAhead() const { return ahead_ != nullptr; }
    /// Until the worker that decodes it ahead is done, or `until`; the result joins it as before.
    void awaitDecodedAhead(std::chrono::steady_clock::time_point until) const;
    /// Known once it is decoded.
    const Coverage& coverage() const { return coverage_; }
    /// Whether the first row of its file, read alone, has a pixel that is not opaque, which its
    /// coverage will then say too. Only the frame thread asks, and the answer is kept.
    bool isKnownTranslucent() const;
    /// The part of the whole that GL holds.
    const Rect& storedBox() const { return storedBox_; }

    /// Uploads first when need be.
    unsigned glName();
    /// The file of a texture made from its pixels, from which a new context decodes them again. The
    /// pixels go, even those that GL has not taken yet, as they would only wait in memory for a sprite
    /// that may never be drawn: the file gives them again.
    void keepFile(std::string fileBytes);
    /// Whether GL holds its pixels now.
    bool isInGl() const;
    /// Frees the pixels of a picture from a file, which is decoded again should it be drawn again.
    void release();
    /// Tells a canvas that `box` may no longer be transparent.
    void notePainted(const Rect& box);
    void noteCleared() {
        coverage_.bounds = {};
        ++version_;
    }
    /// Counts the times that a canvas was painted or cleared.
    std::uint64_t version() const { return version_; }
    /// Whether a canvas was painted on and GL has yet to draw that, as it must before the canvas is
    /// shown, read or cleared.
    bool awaitsPainting() const { return awaitsPainting_; }
    void setAwaitsPainting(bool awaits) { awaitsPainting_ = awaits; }

    /// Has a worker decode `fileBytes` for what the run remembers of small files of large pictures,
    /// and keep nothing else.
    static void surveyAhead(std::string fileBytes);
    /// Whether the run remembers what `fileBytes` show. Asking counts as a use of the file, which the run
    /// then keeps the longer.
    static bool isSurveyed(std::string_view fileBytes);

    static std::size_t uploadedBytes();
    /// Until the next call, pictures that need storage of one of these pictures' size, and find no
    /// spare storage, may have one of them give up its own, as with a background that another takes
    /// the place of. Those given must stay alive until then.
    static void offerStorageOf(std::vector<Texture*> pictures);
    /// Frees in GL what destroyed textures held; they may die while no context is current.
    static void collectGarbage();
    /// The context is a new one: files will be decoded again and flat pictures made again; other
    /// pixels are gone.
    static void forgetUploads();

private:
    struct Decoded;
    struct Decoding;

    static Decoded decodeAndScan(std::string_view fileBytes);
    Decoded decodeOrPaint() const;
    void keep(Decoded decoded);
    void keep(AnyImage image, Coverage coverage);
    void keep(std::shared_ptr<const AnyImage> image, Coverage coverage);
    /// What a worker decoded, on the frame thread.
    void takeDecodedAhead();
    void uploadPixels(bool hasStorage) const;
    /// Leaves its storage to a picture of the same size.
    void letGoOfGl();
    /// All that GL gets of a flat picture.
    std::shared_ptr<const AnyImage> flatTexel() const;
    std::size_t storedBytes() const;

    std::string name_;
    std::string fileBytes_;
    std::function<Image()> paint_;
    Size size_;
    /// Decoded, and not yet in GL. A saved canvas shares them with the writer of its file, and keeps
    /// them in GL too until the file comes.
    std::shared_ptr<const AnyImage> pending_;
    Coverage coverage_;
    Rect storedBox_;
    unsigned glName_ = 0;
    int context_ = 0;
    std::uint64_t version_ = 0;
    bool isSharp_ = false;
    bool awaitsPainting_ = false;
    bool awaitsFile_ = false;
    /// Shared with the worker that decodes the file ahead.
    std::shared_ptr<Decoding> ahead_;
    mutable std::optional<bool> isKnownTranslucent_;
};

/// Makes a GL texture clamped at its edges and leaves it bound. `smooth` samples it linearly;
/// otherwise one texel is one pixel.
unsigned newGlTexture(bool smooth);
/// Binds `name` and gives it the parameters that `newGlTexture` gives.
void setUpGlTexture(unsigned name, bool smooth);

}  // namespace engine
