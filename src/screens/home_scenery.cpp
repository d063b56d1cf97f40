#include "screens/home_scenery.h"

#include <algorithm>

#include "engine/render/color_layer.h"
#include "engine/render/still_layer.h"
#include "framework/toolkit.h"

namespace wembleton {
namespace {

/// The colour at the top of "Sky.png", which carries on above it on a tall screen.
constexpr Color kHighSky{85, 191, 255};

struct Cloud {
    const char* picture;
    Vec2 fromTopRight;
    Vec2 scale;
};

constexpr Cloud kClouds[] = {
    {"Cloud (1).png", {100, 100}, {1, 1}},
    {"Cloud (2).png", {330, 50}, {1, 1}},
    {"Cloud (3).png", {570, 70}, {1, 0.8f}},
    {"Cloud (4).png", {750, 40}, {0.6f, 0.6f}},
};

struct TitleLine {
    const char* picture;
    Vec2 top;
    float wait;
};

constexpr TitleLine kTitleLines[] = {
    {"Layer 5.png", {374.02f, 890.5f}, 0.5f},
    {"Layer 6.png", {375.01f, 772.57f}, 0.4f},
    {"Maker.png", {379.01f, 649.77f}, 0.6f},
};

constexpr const char* kTitleVoice = "wembleton.mp3";

/// In seconds: the sky and its trees zoom in to their size, stretched upward at first.
constexpr float kSkyZooms = 0.7f;
constexpr float kSkyStretches = 0.5f;
/// How long the sky lies still before it becomes one picture: made while the chair and the table
/// come in, that picture adds 3 to 5 MiB to the peak memory of a visit to the home.
constexpr float kSkyRests = 0.3f;
/// By then the sky has zoomed in and rested.
constexpr float kSkySettles = std::max(kSkyZooms, kSkyStretches) + kSkyRests;

Action fun_Tree_Effect(float rest) {
    return forever(delay(rest), rotateTo(1, 2), delay(0.1f), rotateTo(1, -2));
}

void addTree(Node* holder, std::string_view picture, float x, float rest) {
    Sprite* tree = createSprite(holder, picture, {x, holder->height() / 2 - 40});
    tree->setAnchor({0.5f, 0});
    tree->run(delay(0.6f), fun_Tree_Effect(rest));
}

/// The sky zooms in and then lies still under the trees, which sway on it for good. It is made
/// twice: the picture with its clouds, sun and hedge, and a node that zooms with it and holds the
/// trees. Once it has settled, the first becomes one picture with the colour above it.
void addSky(Node* screen) {
    auto* still = screen->add<StillLayer>();
    Node* highSky = screen->add<ColorLayer>(kHighSky);
    highSky->setPosition(-canvasOrigin());

    Sprite* sky = createBackground(screen, "Sky.png");
    Node* trees = screen->add<Node>();
    trees->setAnchor(sky->anchor());
    trees->setSize(sky->size());
    trees->setPosition(sky->position());
    for (Node* zooming : {static_cast<Node*>(sky), trees}) {
        zooming->setScale(1.5f);
        // The second stretches the sky while it lasts, and the first then settles it.
        zooming->run(scaleTo(kSkyZooms, 1));
        zooming->run(scaleTo(kSkyStretches, 1, 1.3f));
    }

    for (const Cloud& cloud : kClouds) {
        createSprite(sky, cloud.picture, Vec2{sky->width(), sky->height()} - cloud.fromTopRight)
            ->setScale(cloud.scale.x, cloud.scale.y);
    }
    createSprite(sky, "sun.png", kCanvasCenter);
    createSprite(sky, "Leaf.png", sky->size().center() - Vec2{0, 100});
    addTree(trees, "tree (1).png", 20, 0);
    addTree(trees, "tree (2).png", trees->width() + 30, 0.3f);

    trees->after(kSkySettles, [=] {
        still->hold(*highSky);
        still->hold(*sky);
    });
}

/// Rises a little past `rest`, drops onto it and bounces.
Action riseTo(Vec2 rest, float overshoot, float bounce) {
    return sequence(moveTo(0.4f, rest + Vec2{0, overshoot}), delay(0.2f), moveTo(0.1f, rest),
                    jumpBy(1, {}, bounce, 2));
}

void popUp(Node* parent, const TitleLine& line) {
    Sprite* sprite = createSprite(parent, line.picture, line.top);
    sprite->setAnchor({0.5f, 1});
    sprite->setScale(0);
    sprite->run(delay(line.wait), scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1));
}

}  // namespace

void addPoolside(Node* screen) {
    addSky(screen);

    Sprite* pool = createSprite(screen, "Swiming_Pool.png", {383, 344.21f});
    pool->setScale(1.6f);
    pool->run(scaleTo(0.5f, 1, 0.95f));

    createSprite(screen, "Chair.png", {1024, 695.7f})->run(delay(0.7f), moveTo(0.7f, {380.01f, 695.7f}));
    createSprite(screen, "Tabel.png", {385, -30 - HeightAdjust})
        ->run(delay(0.7f), riseTo({385, 152.59f - HeightAdjust}, 4, 1));
    createSprite(screen, "Fruite.png", {388.99f, -HeightAdjust / 2 - 50})
        ->run(delay(1), riseTo({388.99f, 450.1f - HeightAdjust}, 5, 5));
}

void HomeTitle::init() {
    setPosition({0, HeightAdjust / 1.3f});
    setScale(1.15f);

    Sprite* glow = createSprite(this, "Outer_Glow.png", {392.98f, 751.61f});
    glow->setOpacity(0);
    glow->run(delay(0.9f), fadeIn(0.2f));

    plate_ = createSprite(this, "Back.png", {392.98f, 777.61f});
    plate_->setScale(0);
    plate_->run(delay(0.1f), scaleTo(0.5f, 1));
    plate_->run(delay(1), startSound(kTitleVoice));
    speakFor(3);

    for (const TitleLine& line : kTitleLines) popUp(this, line);
    popUp(plate_, {"Cooking Game.png", {plate_->width() / 2 - 22, 25}, 0.7f});
}

void HomeTitle::speakFor(float seconds) {
    isSpeaking_ = true;
    after(seconds, [this] { isSpeaking_ = false; });
}

void HomeTitle::speakAgain() {
    speakFor(2);
    audio().playEffect(kTitleVoice);
    for (Node* piece : children()) piece->run(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1));
}

void HomeTitle::startIdling() {
    for (Node* piece : children()) piece->run(forever(delay(7), jumpBy(1.5f, {}, 20, 4)));
}

}  // namespace wembleton
