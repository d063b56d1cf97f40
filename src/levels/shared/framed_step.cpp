/*
 * Wraps a drag's callbacks so that the control panel steps aside and returns with it, then starts
 * the drag.
 */
#include "levels/shared/framed_step.h"

namespace wembleton {

void FramedStep::beginDrag(Drag drag) {
    if (!controlPanel_) return dragger_.begin(std::move(drag));
    const auto showingPanel = [this](Callback ending) {
        // The panel returns before the ending runs, so an ending that begins another drag can hide
        // it again.
        return [this, ending = std::move(ending)] {
            showControlPanel();
            ending();
        };
    };
    if (!drag.panelBackAtLift) drag.done = showingPanel(std::move(drag.done));
    drag.abandoned = showingPanel(std::move(drag.abandoned));
    if (drag.keepsPanelUntilMoved) {
        drag.advance = [this, advance = std::move(drag.advance)] {
            hideControlPanel();
            return advance();
        };
    } else {
        hideControlPanel();
    }
    dragger_.begin(std::move(drag));
}

}  // namespace wembleton
