#pragma once

#include <string>

namespace wembleton {

/// Replaces `destination` in one go, a piece at a time, and has it on the disk before it returns;
/// after a failure it is as it was. A link at `source` is not followed. Any thread may call this.
bool copyFile(const std::string& source, const std::string& destination);

/// Starts copying the files at the top level of `source` on a thread of its own, and answers true.
/// Links are left out, and so are files named like those that the game writes itself.
bool copyDirectory(const std::string& source, const std::string& destination);

/// Waits for the copies that have been started. The end of the process does so too.
void finishDirectoryCopies();

}  // namespace wembleton
