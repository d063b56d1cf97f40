#pragma once

#include "levels/slushy_icecandy/slushy/beach_bar.h"
#include "levels/slushy_icecandy/slushy/decoration_panel.h"
#include "levels/slushy_icecandy/slushy/glass_panel.h"
#include "levels/slushy_icecandy/slushy/machine_panel.h"

namespace wembleton {

/// The slushy level: a glass, the machine and the decoration, one panel after another. It then
/// photographs what the child has made and hands it to the drinking scene.
class PlayArea : public BeachBar, private SlushyLevel {
public:
    PlayArea() : BeachBar({}) {}

private:
    void init() override;
    void Create_PlayArea();
    void Start_Vocal() override;

    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    bool isListening() const { return !isShare && !isChangingPanel_; }
    SlushyPanel* currentPanel() const;

    HintAnimation& hints() override { return *hints_; }
    void celebrate(Vec2 point, float wait) override;
    void Appriciation(float wait) override;
    void inviteNext() override;
    void setControlsVisible(bool visible) override;
    void handOver() override;

    void pressNext();
    void ChangePanel();
    void enterMachinePanel();
    void enterDecorationPanel();

    void TakePhoto();
    void TakePhotoForCamera();
    void Redirect();

    Glass plateGlass_;
    /// The photographed slush, behind the straw and, see-through, in front of it.
    Sprite* slush_ = nullptr;
    Sprite* straw_ = nullptr;
    Sprite* slushVeil_ = nullptr;

    GlassPanel* glassPanel_ = nullptr;
    MachinePanel* machinePanel_ = nullptr;
    DecorationPanel* decorationPanel_ = nullptr;
    HintAnimation* pullHint_ = nullptr;
    ResetPrompt* resetPrompt_ = nullptr;
    Sprite* flash_ = nullptr;
    Sprite* nextButton_ = nullptr;
    bool isChangingPanel_ = false;
};

}  // namespace wembleton
