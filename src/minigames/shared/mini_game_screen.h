#pragma once

#include "minigames/shared/help_popup.h"
#include "screens/change_of_scene.h"

namespace wembleton {

/// What the mini-games' screens share: an input lock, a help popup and the way out.
class MiniGameScreen : public Screen {
protected:
    /// How long most screens ignore touches after they open.
    static constexpr float kOpeningLock = 1;
    /// How long a button's squash takes; what the button does comes after it.
    static constexpr float kTapSeconds = 0.3f;

    /// Adds the main layer, unlocked.
    void init() override;

    /// Input is locked while the main layer runs an action. Touch handlers have to ask.
    bool isLocked() const { return mainLayer_->isBusy(); }
    void lockFor(float seconds) { mainLayer_->run(delay(seconds)); }

    using TapMotion = void (*)(Node*);

    /// The sound and the squash of a tapped button.
    static void answerTap(Node* button, TapMotion motion = TapEffect2);
    /// A button that answers a click and calls `clicked`, unless input is locked or the help is open.
    Button* addButton(Node* parent, std::string picture, Vec2 position, int z, Callback clicked,
                      TapMotion motion = TapEffect2);

    HelpPopup* addHelp(const std::string& picture, Vec2 closeOffset);
    bool isHelpOpen() const { return help_ && help_->isOpen(); }
    /// Opens the help once the tap on its button has played out.
    void openHelp();
    /// If the latest touch is on the help's close button: closes it likewise, then calls `closed`.
    void CloseHelpPopup(Callback closed = {});

    /// Locks input for good and, once the tap has played out, brings the loading cover and `arrive`.
    void leave(std::string placement, Callback arrive, FullScreenAd ad = FullScreenAd::Show);
    template <class Next>
    void leaveTo(const std::string& placement, FullScreenAd ad = FullScreenAd::Show) {
        leave(placement, replaceScene<Next>, ad);
    }
    template <class Next>
    static void replaceScene() {
        director().replace(createScene<Next>());
    }
    static void popScene() { director().pop(); }

    Layer* mainLayer_ = nullptr;
    HelpPopup* help_ = nullptr;
};

}  // namespace wembleton
