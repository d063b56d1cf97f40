/*
 * Creates particle systems from cached definitions and plays the celebrations built on them. Both
 * `AddParticle` forms go through `ParticleFileCache`, and the grouped form adds its tag and
 * grouping to what the free form returns. The two delayed functions wait on the node's timer, then
 * offer praise, play a sound and show a burst; the right sign also sends off a star that reveals
 * the tick mark when it lands.
 */
#include "framework/toolkit/particles.h"

#include "framework/globals.h"
#include "framework/toolkit/factories.h"
#include "host/links.h"

namespace wembleton {
namespace {

constexpr float kPraiseDelay = 0.1f;
constexpr int kBurstZ = 1000;
constexpr int kUsualGroupedZ = 10;
constexpr int kAsksForUsualZ = -10;
constexpr const char* kStarBurst = "ToolCompletionPar.plist";

bool wantsPraise(const Node* node) {
    return node->name() != kNoPraiseName && !links().isHomeScreen(node);
}

void popIntoSight(Node* tickMark) {
    // The scale is read before it is set to 0, since the pop has to grow back to it.
    const float scale = tickMark->scale();
    tickMark->setScale(0);
    tickMark->show();
    tickMark->run(backOut(scaleTo(0.3f, scale)));
    if (tickMark->parent()) AddParticle(kStarBurst, tickMark->parent(), tickMark->box().center(), 1, false);
}

void flyStar(Node* node, Vec2 from, Vec2 to, const Ref<Node>& tickMark, int z) {
    constexpr float kSmall = 0.1f;
    const Action swell = together(repeat(2, rotateBy(0.5f, 360)), scaleTo(1, 0.6f));
    const Action fly = together(moveTo(0.7f, to), rotateBy(0.7f, 360), scaleTo(0.7f, kSmall));
    const auto land = [tickMark] {
        if (tickMark) popIntoSight(tickMark);
    };

    Sprite* star = createSprite(node, "ViewCmplt_StarParticle.png", from, z);
    star->setScale(kSmall);
    // The star swells for 1 second, waits 0.1, flies for 0.7 and waits 0.1, so it lands 1.9
    // seconds after it appears. Without a tick mark it is simply removed.
    star->run(swell, delay(0.1f), fly, delay(0.1f), land, removeSelf());
}

}  // namespace

ParticleSystem* ParticleFileCache(const std::string& file) {
    // The entry is made before the file is read. If reading fails, it stays null, and later calls
    // answer null without trying again. The key ends at the first dot, so "Star.plist" and
    // "Star.big.plist" would share one entry.
    const auto [entry, isNew] = ParticleMAP.try_emplace(file.substr(0, file.find('.')));
    std::shared_ptr<const ParticleDefinition>& cached = entry->second;
    if (isNew) {
        if (auto read = readParticleDefinition(file)) cached = std::make_shared<ParticleDefinition>(*read);
    }
    // The definition is shared, but each call makes a system of its own, so callers can change
    // theirs freely.
    return cached ? make<ParticleSystem>(*cached) : nullptr;
}

ParticleSystem* AddParticle(Node* parent, const std::string& file, Vec2 position, ParticleOptions options) {
    ParticleSystem* system = ParticleFileCache(file);
    if (!system) return nullptr;
    system->setPosition(position);
    system->setRemovesItself(options.removesItself);
    if (options.stopped) system->stop();
    return parent->addChild(system, options.z);
}

ParticleSystem* AddParticle(const std::string& file, Node* parent, Vec2 position, int z, bool removesItself) {
    const ParticleOptions options{.z = z == kAsksForUsualZ ? kUsualGroupedZ : z,
                                  .removesItself = removesItself};
    ParticleSystem* system = AddParticle(parent, file, position, options);
    if (!system) return nullptr;
    system->setTag(kGroupedParticlesTag);
    system->setGrouped(true);
    return system;
}

void offerPraise(Node* node) {
    // With input off the offer is dropped, not postponed.
    if (node && input().isEnabled()) links().callGreatJobPopup(node, kPraiseDelay);
}

void AddParticleWithDelay(Node* node, Vec2 position, float wait, bool withSound) {
    node->after(wait, [=] {
        // The level list is looked for at the node's parent here, but at the node itself in
        // `AddRightSignWithParticle`.
        if (wantsPraise(node) && !links().isLevelList(node->parent())) offerPraise(node);
        AddParticle(node, "ToolApplyParticle.plist", position, {.z = kBurstZ, .removesItself = true});
        if (withSound) audio().playEffect("ToolApplyParticle.mp3");
    });
}

void AddRightSignWithParticle(Node* node, float wait, Vec2 from, Vec2 to, Node* tickMark, int z) {
    // The tick mark is held through a `Ref` because it is first used when the star lands, `wait`
    // plus about 1.9 seconds after this call.
    node->after(wait, [=, tickMark = Ref<Node>(tickMark)] {
        if (wantsPraise(node) && !links().isLevelList(node)) offerPraise(node);
        audio().playEffect("ToolCompletionPar.mp3");
        AddParticle(node, kStarBurst, from, {.z = z, .removesItself = true});
        flyStar(node, from, to, tickMark, z);
    });
}

}  // namespace wembleton
