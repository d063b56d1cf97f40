#pragma once

#include <string>

namespace wembleton {

/// Replaces `destination` in one go; after a failure it is as it was. Any thread may call this.
bool copyFile(const std::string& source, const std::string& destination);

/// Starts copying the files at the top level of `source` on a thread of its own, and answers true.
bool copyDirectory(const std::string& source, const std::string& destination);

/// Waits for the copies that have been started. The end of the process does so too.
void finishDirectoryCopies();

}  // namespace wembleton
