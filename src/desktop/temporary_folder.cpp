/*
 * Has mkdtemp replace the X's in path_ with a unique suffix, and deletes the folder's whole tree
 * on destruction, ignoring errors.
 */
#include "desktop/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace wembleton {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    path_ = std::filesystem::temp_directory_path(error) / "wembleton-XXXXXX";
    if (error || !mkdtemp(path_.data())) path_.clear();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace wembleton
