/*
 * Restores the outgoing scene to full height on a push or replace, and gives the incoming scene
 * the stored scale; either may be null.
 */
#include "framework/scene_switch.h"

#include "host/stored_keys.h"

namespace wembleton {

void SceneSwitch(const SceneChange& change) {
    if (change.kind == SceneChange::Kind::Pop) {
        keys::IsPopSceneDone.set(true);
    } else if (change.outgoing) {
        if (change.kind == SceneChange::Kind::Replace) keys::IsLocalAdsCreated.set(false);
        // Stopped before the reset, so that a running scale action cannot overwrite it.
        change.outgoing->stopActions();
        change.outgoing->setScaleY(1);
    }
    if (change.incoming) change.incoming->setScaleY(keys::Scale_Ratio.get());
}

}  // namespace wembleton
