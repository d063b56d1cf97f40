#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Makes a file under a temporary name beside it and renames it into place, so that no reader sees
/// half of it and a kill at any moment leaves the old file or the new one. Until `commit`, the
/// temporary is held locked: that is how a later start tells a leftover from a write at work.
class FileReplacement {
public:
    /// Opens the temporary; `isOpen` says whether that worked.
    explicit FileReplacement(std::string path);
    /// Removes the temporary unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    /// False once any append has failed.
    bool append(std::string_view bytes);
    /// Puts the bytes on the disk, renames the file into place, and puts the rename on the disk.
    /// False, with `errno` set, if any of it failed; the old file is then as it was.
    bool commit();

private:
    std::string path_;
    std::string temporary_;
    int descriptor_ = -1;
    bool isWhole_ = true;
};

/// Removes the temporaries in `folder` that a write killed before its rename left there.
void removeUnfinishedReplacements(const std::string& folder);

/// True for the names that `FileReplacement` gives its temporaries.
bool isUnfinishedReplacement(std::string_view name);

/// Puts a rename or a removal in `folder` on the disk. False, with `errno` set, if that failed.
bool syncFolder(const std::string& folder);

}  // namespace engine
