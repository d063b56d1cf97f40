#pragma once

// The launcher's shortcuts into the game, and the way out of it to a link.

#include <string>

namespace wembleton {

/// The values are the ids that the host knows.
enum class Shortcut { PlayLevels = 2, MoreGames, Support, MoreVideos, NotificationRemove };

/// The label of the shortcut with that id, or "".
std::string getAppShortCutName(int id);
/// Does what the shortcut asks for, if the app was opened through one.
void followTappedShortcut();

/// Has the platform open the link in the browser, or in the app that handles it.
void OpenURL(const std::string& url);

}  // namespace wembleton
