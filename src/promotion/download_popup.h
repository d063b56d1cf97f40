#pragma once

#include "engine/render/progress_bar.h"
#include "framework/popup.h"

namespace wembleton {

/// Shows how far the host has come with an asset pack, and then goes on to the level that needed it.
/// Its parent is the level list or the exit popup. It cannot be dismissed.
class AssetDownload : public Popup {
public:
    /// Adds the popup on top of `parent`, its whole tree above the alerts.
    static void showOn(Node* parent);

protected:
    void init() override;
    void onDiscard() override;

private:
    void CreatePopup();
    void addProgressBar();

    void poll();
    void showProgress();
    void showPercentage();
    void stopWatching();
    void finish();
    void giveUpOffline();
    void goOnToLevel();

    ProgressBar* fill_ = nullptr;
    ProgressBar* shine_ = nullptr;
    Label* percentage_ = nullptr;
};

}  // namespace wembleton
