/*
 * Makes a uniquely named folder under the system's temporary one and deletes it again.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "wembleton-test-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
    // Added only now, as mkdtemp needs the X's at the very end.
    path_ += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw from the destructor.
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    const fs::path file = path_ + name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
