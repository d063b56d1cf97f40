#pragma once

#include <string>

namespace wembleton {

/// A new, private folder that is removed, with all that it holds, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// "" if no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace wembleton
