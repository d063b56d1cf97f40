#pragma once

#include "framework/toolkit/sounds.h"
#include "host/hosted_application.h"

namespace wembleton {

/// The volume of a channel that is switched off, and of both while the app is hidden.
inline constexpr float kMutedVolume = 0.000001f;

/// The game's launch, and what it does when it is hidden and when it comes back.
class GameApplication : public HostedApplication {
public:
    GameApplication();

    void configureSurface() override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    bool hasReturnedBefore_ = false;
    /// What was playing when the app was hidden; a popup's paused loops stay the popup's.
    HeldEffects heldEffects_;
};

}  // namespace wembleton
