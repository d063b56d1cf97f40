/*
 * Keeps textures by file path and hands the same one out while the file's stamp stays the same.
 * `load` and `keepWhileWriting` call `tidy` first, which brings `tidiedStep_` up to the current
 * step that they then record as the last use. An entry is unused when the cache holds the only
 * reference; such entries go by age, at a change of scene, or when together they take too many
 * bytes. `Written` is what the writing thread shares with an entry, hence its mutex.
 */
#include "engine/render/picture_cache.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::uint64_t kUnusedSteps = 10 * kStepsPerSecond;
constexpr std::uint64_t kUnusedSavedSteps = kStepsPerSecond;
constexpr std::size_t kUnusedBytes = std::size_t{24} << 20;

}  // namespace

std::shared_ptr<Texture> PictureCache::load(const std::string& path) {
    // This may erase entries, so it must come before the lookup whose iterator is used below.
    tidy();
    // Taken before the bytes are read: if the file changes in between, the entry has the older
    // stamp and the next load reads again. The other order could pair old pixels with the new
    // stamp.
    const FileStamp stamp = stampOf(path);
    const auto found = entries_.find(path);
    if (found != entries_.end() && found->second.isCurrent(stamp)) {
        found->second.lastUsedStep = tidiedStep_;
        return found->second.texture;
    }

    // The bytes are read now, so that the file may change before the first drawing.
    std::string bytes = files().read(path).value_or("");
    // An unreadable file arrives here as "" and is refused like a damaged one. No entry is made
    // for it, so a later load tries again.
    const std::optional<Size> size = probeImage(bytes);
    if (!size) {
        logWarning("Damaged picture: %s", path.c_str());
        return nullptr;
    }
    auto texture = Texture::fromFile(path, std::move(bytes), *size);
    entries_[path] = {texture, stamp, tidiedStep_};
    return texture;
}

std::function<void(const std::string& bytes)> PictureCache::keepWhileWriting(
    const std::string& path, std::shared_ptr<Texture> texture) {
    tidy();
    auto written = std::make_shared<Written>();
    // Weak, so that a pending write neither keeps the texture alive nor counts as a user in
    // `isUnused`.
    const std::weak_ptr<Texture> saved = texture;
    entries_[path] = {std::move(texture), {}, tidiedStep_, true, written};
    return [path, written, saved](const std::string& bytes) {
        const FileStamp stamp = stampOf(path);
        {
            const std::lock_guard lock(written->mutex);
            written->stamp = stamp;
        }
        // The file gives the very pixels that the texture shows.
        director().postUnseen([saved, file = bytes]() mutable {
            // If the texture is gone by now, the bytes are simply dropped.
            if (const std::shared_ptr<Texture> texture = saved.lock()) texture->keepFile(std::move(file));
        });
    };
}

bool PictureCache::holds(const Texture* texture) const {
    return std::ranges::any_of(entries_,
                               [texture](const auto& item) { return item.second.texture.get() == texture; });
}

// Until the writer reports its stamp, the entry is current whatever the file looks like, as it may
// be half written. After that the reported stamp is compared like any other.
bool PictureCache::Entry::isCurrent(const FileStamp& now) {
    if (written) {
        const std::lock_guard lock(written->mutex);
        if (!written->stamp) return true;
        stamp = *written->stamp;
    }
    // Must stay outside the block above: this may destroy the mutex, which the guard has to
    // release first.
    written.reset();
    return stamp == now;
}

void PictureCache::tidy() {
    const std::uint64_t now = director().stepCount();
    if (now == tidiedStep_) return;
    tidiedStep_ = now;

    if (scene_ != director().runningScene()) {
        scene_ = director().runningScene();
        dropUnused();
    }
    // Use is noticed by looking, once per step: an entry that someone holds has an age of 0 below
    // and is kept.
    for (auto& [path, entry] : entries_) {
        if (!entry.isUnused()) entry.lastUsedStep = now;
    }
    std::erase_if(entries_, [now](const auto& item) {
        return now - item.second.lastUsedStep > (item.second.isSaved ? kUnusedSavedSteps : kUnusedSteps);
    });
    dropOldestOverBudget();
}

void PictureCache::dropUnused() {
    std::erase_if(entries_, [](const auto& item) { return item.second.isUnused(); });
}

void PictureCache::dropOldestOverBudget() {
    std::vector<decltype(entries_)::iterator> unused;
    for (auto item = entries_.begin(); item != entries_.end(); ++item) {
        if (item->second.isUnused()) unused.push_back(item);
    }
    // Most recently used first, so the budget is spent on those. With 10, 10 and 8 MiB unused, the
    // sums are 10, 20 and 28, and the third is dropped.
    std::ranges::sort(unused, std::greater{}, [](auto item) { return item->second.lastUsedStep; });
    std::size_t bytes = 0;
    for (const auto item : unused) {
        bytes += item->second.texture->byteCount();
        // Erasing from a map leaves the other collected iterators valid.
        if (bytes > kUnusedBytes) entries_.erase(item);
    }
}

PictureCache::FileStamp PictureCache::stampOf(const std::string& path) {
    struct stat status {};
    // A file that is gone gets the zero stamp, which differs from that of the file once read.
    if (stat(path.c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

PictureCache& pictureCache() {
    static PictureCache cache;
    return cache;
}

}  // namespace engine
