#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace engine {

class Scene;

/// Shares one texture among all users of a file. A texture outlives its last user by a few seconds,
/// so that a loop of frames is decoded once, but never outlives the scene.
class PictureCache {
public:
    /// Null, and a log line, when the file is no picture.
    std::shared_ptr<Texture> load(const std::string& path);
    /// Later loads read the file again. Whoever holds its texture keeps it.
    void forget(const std::string& path) { entries_.erase(path); }
    /// Whether a later load may give `texture`, which the cache then holds.
    bool holds(const Texture* texture) const;
    /// Later loads of `path` give `texture`, which holds what is being written there, while the file
    /// stays as that write leaves it. Returns what the writing thread calls with the file's bytes once
    /// they are in place, which hands them to the texture too. Unused, the texture goes sooner than
    /// one that was read, as the file can be read then.
    std::function<void(const std::string& bytes)> keepWhileWriting(const std::string& path,
                                                                   std::shared_ptr<Texture> texture);

    /// Drops what is due. Cheap enough for every frame.
    void tidy();
    void dropUnused();

private:
    /// Differs once the file has been written again.
    struct FileStamp {
        std::uint64_t inode = 0;
        std::int64_t length = 0;
        std::int64_t seconds = 0;
        std::int64_t nanoseconds = 0;

        bool operator==(const FileStamp&) const = default;
    };
    /// The stamp of a file that is being written, once it is.
    struct Written {
        std::mutex mutex;
        std::optional<FileStamp> stamp;
    };
    struct Entry {
        std::shared_ptr<Texture> texture;
        FileStamp stamp;
        std::uint64_t lastUsedStep = 0;
        /// Of a canvas's saved pixels, made before the file was written.
        bool isSaved = false;
        /// Until the stamp that the write gave is known.
        std::shared_ptr<Written> written;

        bool isUnused() const { return texture.use_count() == 1; }
        bool isCurrent(const FileStamp& now);
    };

    static FileStamp stampOf(const std::string& path);
    void dropOldestOverBudget();

    std::map<std::string, Entry> entries_;
    const Scene* scene_ = nullptr;
    std::uint64_t tidiedStep_ = 0;
};

PictureCache& pictureCache();

}  // namespace engine
