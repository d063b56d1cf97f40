#pragma once

#include <string>
#include <string_view>

/// An empty folder that is removed, with all it holds, when this goes out of scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Ends in a slash.
    const std::string& path() const { return path_; }
    /// Creates a file and the folders that lead to it, and returns its full path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};
