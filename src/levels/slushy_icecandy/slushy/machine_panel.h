#pragma once

#include "levels/slushy_icecandy/slushy/panel.h"
#include "levels/slushy_icecandy/slushy/slush_machine.h"
#include "screens/video_lock.h"

namespace wembleton {

/// The second panel: the child picks a flavour from a list and fills the glass at the machine.
class MachinePanel : public SlushyPanel {
public:
    /// The pull has a hint overlay of its own, which may show beside the level's.
    MachinePanel(SlushyLevel& level, HintAnimation& pullHint) : SlushyPanel(level), pullHint_(pullHint) {}

    /// Puts the chosen glass under the tap and points at the list.
    void begin();
    const SlushMachine& machine() const { return *machine_; }

    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    void init() override;
    void update(float seconds) override;
    void addList();
    void addPourBar();

    void pressArrow(Sprite* arrow, int step);
    void tapThumbnail(int flavour);
    void MakerChangeAction(int flavour);
    std::string thumbnailPicture(int flavour) const;
    void hintPull();

    HintAnimation& pullHint_;
    bool hasChosen_ = false;
    SlushMachine* machine_ = nullptr;
    ProgressBar* pourBar_ = nullptr;
    ItemPages thumbnails_{2};
    VideoLockedFamily* locks_ = nullptr;
    Sprite* upArrow_ = nullptr;
    Sprite* downArrow_ = nullptr;
};

}  // namespace wembleton
