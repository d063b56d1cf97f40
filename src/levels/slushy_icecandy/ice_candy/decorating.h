#pragma once

#include "levels/shared/photo.h"
#include "levels/slushy_icecandy/ice_candy/candy_step.h"
#include "levels/slushy_icecandy/ice_candy/item_tray.h"
#include "levels/slushy_icecandy/ice_candy/sticker_panel.h"

namespace wembleton {

class ResetQuestion;

/// Ice candy, step 6: the child stamps decorations on the frozen candy, sticks sweets and faces on it
/// and picks a background.
class View_6 : public CandyStep {
public:
    /// Where the candy stands, here and in the eating step.
    static constexpr Vec2 kCandyPlace{390, 683};
    /// How much of the stick's picture shows outside the candy.
    static constexpr float kHandlePercent = 67;

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void Start_Vocal() override;

private:
    void addCandy();
    void addControls();
    void addResetQuestion();
    void cutBG();

    void answerTouch(Vec2 point);
    void tapTab(CandyItemTray::Tab tab);
    void chooseItem(CandyItemTray::Choice item);
    void chooseBackground(int number);
    void chooseSticker(CandySticker kind);
    void promptToDecorate();

    void touchCandy(Vec2 point);
    void startStamping(Vec2 point);
    bool grabSticker(Vec2 point);
    bool isFreeForSticker(Vec2 point) const;
    void placeSticker(Vec2 point);
    void offerFinish();
    void setCornerButtonsVisible(bool visible);

    void askToReset();
    void answerResetQuestion();
    void finish();
    void take_Finel_Photo();
    void photographStickers();
    void handOver();

    Sprite* candy_ = nullptr;
    Sprite* handle_ = nullptr;
    Sprite* gloss_ = nullptr;
    Node* drops_ = nullptr;
    Node* stickers_ = nullptr;
    RenderTexture* stamps_ = nullptr;
    /// Hides the stamps that lie beside the candy.
    RenderTexture* cutOut_ = nullptr;
    CandyItemTray* tray_ = nullptr;
    CandyStickerPanel* editPanel_ = nullptr;
    Sprite* finishButton_ = nullptr;
    Sprite* resetButton_ = nullptr;
    ResetQuestion* resetQuestion_ = nullptr;

    /// The picture that a touch stamps; while there is one, no sticker is placed.
    std::string decoration_;
    /// Counts down to the next stamp of a drag; 0 unless this touch began with a stamp.
    int movesToStamp_ = 0;
    std::optional<CandySticker> chosenSticker_;
    /// False from a tap that was meant for something else until a finger is heard to lift.
    bool isArmed_ = false;
    /// Something is on the candy, so it can be finished.
    bool hasDecorated_ = false;
    /// What the touch being answered has hinted at, or has left a hint to.
    bool hasHinted_ = false;
    std::optional<Vec2> itemHint_;
};

}  // namespace wembleton
