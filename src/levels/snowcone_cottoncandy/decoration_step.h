#pragma once

#include "levels/shared/item_panel.h"
#include "levels/shared/photo.h"
#include "levels/snowcone_cottoncandy/fair_step.h"

namespace wembleton {

/// The pictures of the sprinkles and candies that both treats take.
inline constexpr const char* kSprinklePictures = "ph2_part6_DecorationPanel3_%d.png";
inline constexpr const char* kCandyPictures = "ph2_part6_DecorationPanel4_%d.png";

/// One panel of a `DecorationStep`.
struct DecorationStage {
    enum class Kind {
        /// The chosen item is dropped wherever the child taps the treat.
        Sprinkles,
        /// Each tap on an item adds a sticker of it.
        Stickers,
        /// The treat wears one item, and the child must choose it to go on.
        Accessory,
    };

    Kind kind;
    /// Takes the item's number.
    const char* pictures;
    int count;
    /// Spoken when the panel comes up.
    const char* voice;
};

/// What differs between the two treats' decoration steps.
struct DecorationPlan {
    const char* background;
    std::vector<DecorationStage> stages;
    /// By stage and item, both from 1.
    KeyFamily<bool, int, int> unlockKeys;
    /// Seconds before the first stage's line.
    float introWait;
    float boardY;
    const char* pageSound;
    Rect sprinkleZone;
    /// On the treat: where the hand taps for sprinkles, and where it leads a new sticker.
    Vec2 sprinkleHint;
    float sprinkleScale;
    Vec2 stickerStart;
    /// Seconds that the next button stays lit into an accessory's stage.
    float nextButtonLinger;
};

/// The last step of a fairground treat: one panel of decorations after another, then the level ends.
class DecorationStep : public FairStep {
protected:
    static constexpr int kAccessoryZ = 5;

    explicit DecorationStep(DecorationPlan plan) : plan_(std::move(plan)) {}

    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

    /// Adds the treat at z 0, and its accessories, which are empty as yet.
    virtual void Create_PlayArea() = 0;
    /// The room, with a hole where sprinkles may show (see `photographAround`). It is laid over them.
    virtual RenderTexture* cropebackground() = 0;
    /// Both numbers count from 1.
    virtual void showAccessory(int stage, int item) = 0;

private:
    void Start_Vocal() override;
    void UINevigate() override;
    void update(float seconds) override;

    void addPanel(int stage);
    bool isFinished() const { return stage_ > std::ssize(plan_.stages); }
    const DecorationStage& stage() const { return plan_.stages[stage_ - 1]; }
    ItemPanel* panel() const { return panels_[stage_ - 1]; }

    void endStage();
    void bringUpPanel();
    void finishLevel();
    void take(int item);
    void dropSprinkle(Vec2 point);
    void hideHint();
    /// The hand leads to the panel's first item, by the page arrows while another page shows.
    void hintItem(float wait);
    /// For a child who waits after moving a sticker: the next button, or the panel while it is unlit.
    void hintWayOn();
    void praise();

    DecorationPlan plan_;
    std::vector<ItemPanel*> panels_;
    /// From 1.
    int stage_ = 1;
    int stickerTag = 1000;
    int sprinkleTag = 4000;
    bool isStickerHintShown_ = false;
    /// Whether the hand is leading to the first item, and so follows the pages.
    bool isItemHinted_ = false;
    bool wasStickerHintShown_ = false;
    /// Whether a sticker was held at the last frame.
    bool wasStickerHeld_ = false;
};

}  // namespace wembleton
