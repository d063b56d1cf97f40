#pragma once

#include "levels/shared/guided_step.h"

namespace wembleton {

class TileTray;

/// The gift box: the treat's photo is packed, the box chosen and shut, and a bow and a clip art put on.
/// `cupcake_flag` and `popcorn_flag` (treat_globals.h) say which treat it is.
class BoxView : public GuidedStep {
protected:
    void init() override;
    void Start_Vocal() override { setTool(); }
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    /// The numbers are part of the stored unlock keys.
    enum class Step { Pack = 1, Design, Lid, Bow, ClipArt, Done };

    /// How a treat's photo is shown; the photos differ in size.
    struct Treat {
        Vec2 home;
        float restingScale = 1;
        float carriedScale = 1;
        /// In the box's own space.
        float packedScale = 1;
    };

    void addBox();
    void addTreatPhoto();
    void addDecorationsAndHints();

    /// Enters `boxStep`.
    void setTool();
    void bringInBoxAndTreat();
    void offerDesigns();
    void offerLid();
    void offerBows();
    void offerClipArt();
    void pointAtFirstTile();
    /// In the view's space.
    Vec2 placeOfDoneButton() const;
    /// At a button by the screen's right edge.
    void pointAtCorner(const Node& button);

    void showPackingHint();
    void showLidHint();
    void parkHintHand();

    void pickUpPhoto();
    void dropPhoto();
    void packPhoto();
    void chooseTile(int tile);
    void foldLid();
    void putOn(Sprite* decoration, const char* pictures, int tile);
    void pickUpDecoration(Sprite* decoration);

    void revealNextButton();
    void pressNextButton();
    void UINevigate();
    void finish();

    Step boxStep = Step::Pack;
    int boxDesign = 0;
    int foldsDone_ = 0;
    bool praiseVoicePlayed = false;
    int touchLogCount = 0;
    Treat treat_;

    Sprite* box_ = nullptr;
    Sprite* boxFront = nullptr;
    Sprite* boxLid = nullptr;
    Sprite* treatPhoto = nullptr;
    Sprite* bow = nullptr;
    Sprite* clipArt = nullptr;
    Sprite* hintHand = nullptr;
    Sprite* dropArrow = nullptr;
    Sprite* nextButton = nullptr;
    TileTray* tray_ = nullptr;
    /// The photo, the bow or the clip art, while the finger holds it.
    Sprite* carried_ = nullptr;
};

}  // namespace wembleton
