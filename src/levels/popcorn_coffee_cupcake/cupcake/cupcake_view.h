#pragma once

#include <array>

#include "levels/shared/drag.h"
#include "screens/level_step.h"

namespace wembleton {

class VideoLockedFamily;

/// The cupcake activity: batter, molds, oven and decoration in one view, with a source file for each.
///
/// It is laid out 128 points further right than other views, so the canvas runs from x 128 to 896.
/// It has an exit button and hints of its own in place of the control panel and the hint overlay.
class CupCakeView : public LevelStep {
protected:
    void init() override;
    void Start_Vocal() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    enum class Stage { Batter, Molds, Filling, Oven, Decoration, Finished };
    /// In the order in which they are used.
    enum Tool { kFlour, kSugar, kJug, kEgg, kMixer, kToolCount };
    enum OvenPart { kBody, kOpenButton, kCloseButton, kDisplay, kDoor, kHeatKnob, kTimerKnob, kPartCount };
    /// In the order in which they are offered.
    enum Panel { kCreams, kSprinkles, kFruits, kToppings, kPanelCount };

    static constexpr int kChoiceCount = 5;
    static constexpr int kNoItem = -1;
    /// Stages wait this far to the right of their places, and leave as far to either side.
    static constexpr Vec2 kOffStage{1500, 0};
    static constexpr Vec2 kPanelAway{-1000, 429};
    static constexpr Vec2 kPanelPlace{149, 429};
    static constexpr int kPanelZ = 5;
    static constexpr int kHandZ = 11;

    /// A tipped sack or box, and what runs out of it.
    struct Pour {
        Sprite* container = nullptr;
        ParticleSystem* grains = nullptr;
    };
    /// A piece on a cake, and the item of its panel that it shows.
    struct Decoration {
        Sprite* sprite = nullptr;
        int item = kNoItem;
    };
    struct Cup {
        /// The shadow, which carries all the rest. It is hidden until the place has a mold.
        Sprite* holder = nullptr;
        Sprite* cake = nullptr;
        Sprite* moldBack = nullptr;
        Sprite* moldFront = nullptr;
        Decoration cream, fruit, topping;
        bool isFilled = false;
        bool isSprinkled = false;

        bool hasMold() const { return holder->isVisible(); }
        /// Whether it has had something from that panel.
        bool has(Panel panel) const;
    };
    struct DecoPanel {
        Sprite* board = nullptr;
        std::array<Sprite*, kChoiceCount> items{};
        /// The copy of each item that follows the finger.
        std::array<Sprite*, kChoiceCount> dragItems{};
        VideoLockedFamily* locks = nullptr;
    };

    // cupcake_view.cpp: what all stages use, and the end
    void createButtons();
    void createHints();
    /// Unlike a screen's own lock, this one switches off all input, for the popups and keys too.
    void Touch_Method(float seconds);
    void showUI();
    void toolTouchEnd();
    void openExitPopup();
    /// Drops the line if another began less than two seconds ago.
    void playVocal(std::string_view line);
    void playRubSFX(std::string_view file);
    void Appriciation();
    void celebrate();
    static void celebrateOn(Node* piece, float wait);
    /// A point of `node`'s own space, in the view's.
    Vec2 inView(const Node* node, Vec2 point) const { return toLocal(node->toWorld(point)); }
    Vec2 centerOf(const Node* node) const { return inView(node, node->size().center()); }
    static Action beckon();
    void parkHints();
    /// The hand is raised above the buttons for the ones at the end, which stand over the dimmer.
    void showHand(Vec2 place, Action motion = beckon(), int z = kHandZ);
    /// The hand carries something from one place to the other, and again, by way of `via` if given.
    void slideHand(Vec2 from, Vec2 to, std::optional<Vec2> via = std::nullopt);
    void pointAtButton(const Sprite* button);
    void showRing(Vec2 place);
    /// Each cup has a ring of its own, and `placeFor` answers `kParked` for one that needs none.
    void ringCups(const std::function<Vec2(const Cup&)>& placeFor);
    void finish();
    void TakePhoto();
    void tapEnding();
    void eat();
    void giveAway();

    // batter.cpp
    void createBowl();
    Pour createPour(std::string_view picture, const std::string& particles);
    void createTools();
    void setTool(Tool tool);
    void pointAtTool();
    void tapBatter();
    void pickUpTool(Tool tool);
    void returnTool(Tool tool);
    void dropTool(Tool tool);
    void pourDry(Tool tool, const Pour& pour, float seconds);
    void pourWater();
    void crackEgg();
    void showStirringHint();
    void takeMixer();
    /// Answers whether that was the last stroke.
    bool stir();
    void finishStirring();

    // molds.cpp
    void createPlateView();
    Cup createCup(Vec2 place);
    void setPlateView();
    void tapMolds();
    void pickUpMold(int mold);
    /// Answers whether the mold went into an empty place.
    bool carryMold(int mold);
    void returnMold(int mold);
    /// From the next mold on the panel to the first place that has none.
    void pointAtMold();
    void bringInBag();
    void pointAtBag();
    void tapBag();
    /// Answers whether the nozzle or the finger has found an empty cup.
    bool aimBag();
    void setBagOverCup();
    void returnBag();
    void squeezeBag();
    bool areCupsFilled() const;

    // oven.cpp
    void createOvanView();
    void setOvanView();
    void tapOven();
    void ringOvenPart(OvenPart part);
    void swingDoorOpen(Callback opened);
    void turnKnob(OvenPart knob, Action turn, Callback turned);
    void showBaking(int stage);
    void openDoor();
    void loadTray();
    void closeDoor();
    void setTemperature();
    void bake();
    void turnTimerBack();
    void turnTemperatureBack();
    void takeTrayOut();

    // decoration.cpp
    void createDecorationView();
    void setDecorationView();
    void sendPanelsAway();
    void setDecorationPanel(Panel panel);
    void tapDecoration();
    void pickUpItem(int item);
    void ringUndecoratedCups();
    Vec2 placeOfRing(const Cup& cup) const;
    /// Items work at a distance from the finger, but a child takes the finger itself to the ring.
    /// Only a cup that still needs the item counts, so one that is done can be crossed unchanged.
    bool isFingerOnRing(const Cup& cup) const;
    /// Answers whether the item has left the hand.
    bool carryItem(int item);
    void returnItem(int item);
    /// From an item to the first cup that lacks one, or else at the next button.
    void pointAtItem();
    void pipeCream(Cup& cup, int item);
    void shakeBottle(Cup& cup, int item);
    void throwSprinkle(Sprite* cream, int bottle, Vec2 from);
    /// Answers whether the piece was put on.
    bool putOn(const Cup& cup, Decoration& piece, int item);
    void offerNextButton();
    void pressNextButton();
    void UINevigate();

    Stage stage_ = Stage::Batter;
    Dragger dragger_;
    SoundId sndVocal = kNoSound;
    SoundId rubSFX = kNoSound;

    Sprite* levelButton = nullptr;
    Sprite* nextButton = nullptr;
    Sprite* eatButton = nullptr;
    Sprite* giftButton = nullptr;
    Sprite* endDimmer = nullptr;
    Sprite* hintHand = nullptr;
    std::array<Sprite*, 2> hintRounds{};

    std::array<Sprite*, 12> bowls{};
    std::array<Sprite*, kToolCount> tools{};
    /// The tool that waits on the slot or is being carried.
    std::optional<Tool> offeredTool_;
    Pour flourPour, sugarPour;
    Sprite* jugPour = nullptr;
    Sprite* waterFlow = nullptr;
    Sprite* eggSprite = nullptr;
    Sprite* mixerInBowl = nullptr;
    int eggTaps_ = 0;
    int strokes_ = 0;

    Sprite* tray = nullptr;
    Sprite* trayBack = nullptr;
    std::array<Cup, 2> cupSlots;
    Sprite* moldPanel = nullptr;
    std::array<Sprite*, kChoiceCount> moldChoices{};
    Sprite* pipingBag = nullptr;
    Sprite* plunger_ = nullptr;
    Sprite* plungerCap_ = nullptr;
    /// The cup that a tap on the bag will fill; null while the bag is free.
    Cup* cupUnderBag_ = nullptr;

    Layer* ovenLayer = nullptr;
    std::array<Sprite*, kPartCount> ovenParts{};
    std::size_t ovenStep_ = 0;

    std::array<DecoPanel, kPanelCount> decoPanels;
    Panel currentDecoPanel = kCreams;
    /// The first shake after a bottle was picked up is celebrated.
    bool hasShaken_ = false;
};

}  // namespace wembleton
