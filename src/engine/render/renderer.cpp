#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "engine/render/changed_boxes.h"
#include "engine/render/clip_node.h"
#include "engine/render/gl_device.h"
#include "engine/render/picture_cache.h"
#include "engine/scene/director.h"

namespace engine {

struct Renderer::State {
    GlDevice device;
    Picture white{Image(1, 1, kWhite)};
    Size surface;
    int drawCalls = 0;

    // What the kept frame shows.
    DrawList shown;
    /// The serial of the root that it shows, or 0 for none.
    std::uint64_t shownRoot = 0;
    Size shownSurface;
    Size shownWorld;
    std::vector<Rect> drawnBoxes;
    bool drawsWhole = false;
    bool drawsInWindow = false;

    // The pass that is being recorded.
    DrawList list;
    const Texture* canvas = nullptr;
    Rect viewport;
    float pixelsPerPoint = 1;
    Clip clip;
    float globalZ = 0;
    bool isLookingAhead = false;
    /// The director's count of changes asked for when the incoming scene was looked through.
    std::optional<std::uint64_t> lookedAheadAt;
    /// What the last look ahead gave the workers, until it is waited for.
    std::vector<std::weak_ptr<const Texture>> awaitedAhead;
    /// The pictures that still layers were painted with, whose pixels go once the frame is drawn.
    std::vector<std::shared_ptr<Texture>> stillPictures;
    /// What canvases were painted with that GL has yet to draw, in the order painted.
    std::vector<Painting> paintings;
};

/// How many paintings may wait for GL to draw them. A scene's set-up paints far fewer.
constexpr std::size_t kMostPaintingsWaiting = 64;

/// The nodes that one call painted on a canvas, as they were then.
struct Renderer::Painting {
    std::weak_ptr<Texture> canvas;
    DrawList list;
};

namespace {

/// Sends GL the pictures that the list draws, which it would otherwise do as it draws them. Aiming GL
/// at a canvas gives up the storage that the last scene's pictures left, which these may take.
void upload(const DrawList& list) {
    const auto upload = [](const DrawCommand& command) {
        if (command.needsPixels()) command.texture->glName();
    };
    for (const Mask& mask : list.masks) std::ranges::for_each(mask.commands, upload);
    std::ranges::for_each(list.commands, upload);
}

template <class Visit>
void forEachCommand(const DrawList& list, const Visit& visit) {
    std::ranges::for_each(list.commands, visit);
    for (const Mask& mask : list.masks) std::ranges::for_each(mask.commands, visit);
}

/// The pictures that `last` showed and `now` does not, which nothing holds but `last` and perhaps the
/// picture cache: no node shows them, and one that loads the file again gets them decoded again. One
/// that the cache let go of, as its file was written again, may still be held by a hidden node.
std::vector<Texture*> picturesGone(const DrawList& last, const DrawList& now) {
    std::map<Texture*, long> shownTimes;
    forEachCommand(last, [&](const DrawCommand& command) { ++shownTimes[command.texture.get()]; });
    forEachCommand(now, [&](const DrawCommand& command) { shownTimes.erase(command.texture.get()); });
    std::vector<Texture*> gone;
    for (const auto& [picture, times] : shownTimes) {
        if (!picture->isInGl()) continue;
        // Less the one that is asked.
        const long holders = picture->shared_from_this().use_count() - 1;
        if (holders <= times + (pictureCache().holds(picture) ? 1 : 0)) gone.push_back(picture);
    }
    return gone;
}

bool showsUnpaintedCanvas(const DrawList& list) {
    const auto awaits = [](const DrawCommand& command) { return command.texture->awaitsPainting(); };
    return std::ranges::any_of(list.commands, awaits) ||
           std::ranges::any_of(list.masks,
                               [&](const Mask& mask) { return std::ranges::any_of(mask.commands, awaits); });
}

std::uint64_t serialOf(const Node* root) {
    return root ? root->serial() : 0;
}

/// Whether the box's first command copies a picture over all of it, which leaves nothing to clear.
bool isCopiedOver(const DrawList& list, const ChangedBox& changed) {
    if (changed.firstCommand >= list.commands.size()) return false;
    const DrawCommand& first = list.commands[changed.firstCommand];
    const auto covers = [&](const Rect& box) { return box.intersection(changed.box) == changed.box; };
    return first.paint.blend == Blend::Copy && first.clip.mask == kNoMask && first.isUpright() &&
           covers(first.clip.box) && covers(first.toTarget.apply(first.region));
}

}  // namespace

Rect letterbox(Size surface, Size world) {
    if (!(world.width > 0 && world.height > 0)) return {0, 0, surface.width, surface.height};
    const float scale = std::min(surface.width / world.width, surface.height / world.height);
    // A world that was rounded to whole points must not get bars of one pixel.
    const auto fit = [](float wanted, float room) { return room - wanted < 2 ? room : std::round(wanted); };
    const float width = fit(world.width * scale, surface.width);
    const float height = fit(world.height * scale, surface.height);
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width,
            height};
}

Paint paintOf(const Node& node, Blend blend) {
    Color color = node.tint();
    color.a = static_cast<std::uint8_t>(node.opacity());
    return {color, blend};
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

bool Renderer::drawFrame(Node* root, Size surface, Size world) {
    const bool changed = updateFrame(root, surface, world);
    showFrame();
    lookAhead(world);
    return changed;
}

bool Renderer::updateFrame(Node* root, Size surface, Size world) {
    State& state = *state_;
    // A canvas that is gone needs none of its pictures.
    std::erase_if(state.paintings, [](const Painting& painting) { return painting.canvas.expired(); });
    pictureCache().tidy();
    // Waiting for them once the next frame has begun would be of no use.
    state.awaitedAhead.clear();
    state.surface = surface;
    state.drawCalls = 0;
    state.drawnBoxes.clear();
    bool isNew = false;
    if (!aimAtShown(isNew)) return false;
    // By serial: a new scene may be made where the last one stood once that is freed.
    const bool isNewScene = serialOf(root) != state.shownRoot;
    const bool isWhole =
        isNew || isNewScene || state.drawsWhole || surface != state.shownSurface || world != state.shownWorld;
    if (!Node::takeChanges() && !isWhole) return false;
    // The last scene's pictures go before the new one's are uploaded, which may take their storage.
    if (isNewScene) {
        state.shown.clear();
        pictureCache().dropUnused();
    }

    if (root) recordFrame(*root, world);
    if (showsUnpaintedCanvas(state.list)) {
        upload(state.list);
        paintCanvases();
        aimAtShown(isNew);
    }
    drawBoxes(chooseBoxes(isWhole));
    keepFrame(root, world);
    return !state.drawnBoxes.empty();
}

bool Renderer::aimAtShown(bool& isNew) {
    State& state = *state_;
    return state.drawsInWindow ? state.device.aimAtWindow(state.surface)
                               : state.device.aimAtFrame(state.surface, isNew);
}

void Renderer::recordFrame(Node& root, Size world) {
    State& state = *state_;
    const Rect viewport = letterbox(state.surface, world);
    const Vec2 scale{viewport.width / world.width, viewport.height / world.height};
    recordPass(root, viewport, scale, nullptr);
    Texture::offerStorageOf(picturesGone(state.shown, state.list));
    state.list.prepare(viewport);
    Texture::offerStorageOf({});
}

void Renderer::lookAhead(Size world) {
    State& state = *state_;
    Scene* next = director().incomingScene();
    // Each change asked for is looked through, even to this scene again, to one that is pending
    // again after the change before it came and went between two frames, or to a new one where a
    // freed one stood.
    if (!next || state.lookedAheadAt == director().changesAsked()) return;
    state.lookedAheadAt = director().changesAsked();
    const Rect viewport = letterbox(state.surface, world);
    decodeAhead(*next, viewport, {viewport.width / world.width, viewport.height / world.height});
}

std::vector<ChangedBox> Renderer::chooseBoxes(bool isWhole) const {
    const State& state = *state_;
    const Rect whole{0, 0, state.surface.width, state.surface.height};
    if (isWhole) return {{whole}};
    return changedBoxes(state.shown, state.list, whole);
}

void Renderer::drawBoxes(const std::vector<ChangedBox>& boxes) {
    State& state = *state_;
    for (const ChangedBox& changed : boxes) {
        // A box that starts after the first command is painted over, every cell of it, by the
        // commands from its first on, whatever it held before.
        if (changed.firstCommand == 0 && !isCopiedOver(state.list, changed))
            state.device.clear(kBlack, changed.box);
        state.drawCalls += state.device.draw(state.list, changed.box, changed.firstCommand);
        state.drawnBoxes.push_back(changed.box);
    }
}

void Renderer::keepFrame(const Node* root, Size world) {
    State& state = *state_;
    std::swap(state.shown, state.list);
    state.list.clear();
    state.shown.keep();
    releaseStillPictures();
    state.shownRoot = serialOf(root);
    state.shownSurface = state.surface;
    state.shownWorld = world;
}

void Renderer::releaseStillPictures() {
    State& state = *state_;
    for (const std::shared_ptr<Texture>& picture : state.stillPictures) {
        // One that the frame shows elsewhere too stays.
        const auto isShown = [&](const DrawCommand& command) { return command.texture == picture; };
        if (std::ranges::none_of(state.shown.commands, isShown)) picture->release();
    }
    state.stillPictures.clear();
}

void Renderer::showFrame() {
    if (!state_->drawsInWindow) state_->device.showFrame();
}

void Renderer::setDrawsInWindow(bool inWindow) {
    state_->drawsInWindow = inWindow;
    // Whatever the buffer holds now was not drawn there as the kept frame.
    state_->shownSurface = {};
}

const std::vector<Rect>& Renderer::drawnBoxes() const {
    return state_->drawnBoxes;
}

void Renderer::setDrawsWhole(bool whole) {
    state_->drawsWhole = whole;
}

void Renderer::drawInto(Texture& target, Node& root, const Affine& parentToTarget) {
    if (!GlDevice::hasContext()) return;
    // Whatever shows the canvas now looks different.
    Node::noteChange();
    const Rect whole{0, 0, target.size().width, target.size().height};
    recordPass(root, whole, {1, 1}, &target, parentToTarget);

    const Affine toRows{1, 0, 0, -1, 0, whole.height};
    for (const DrawCommand& command : state_->list.commands) {
        const Rect box = (toRows * command.toTarget).apply(command.region);
        target.notePainted(box.grown(2).intersection(whole));
    }
    // GL draws it once the canvas is needed. A scene that paints in its set-up then decodes and
    // uploads nothing before its first frame, which the last scene's pictures have left their storage
    // to, and nothing at all for a canvas that goes unseen.
    std::vector<Painting>& paintings = state_->paintings;
    Painting& painting = paintings.emplace_back(Painting{target.weak_from_this(), {}});
    std::swap(painting.list, state_->list);
    painting.list.keep();
    target.setAwaitsPainting(true);
    // Canvases that no frame shows, painted step after step, or a run that draws no frames, would
    // otherwise keep every painting and its pictures.
    std::erase_if(paintings, [](const Painting& each) { return each.canvas.expired(); });
    if (paintings.size() > kMostPaintingsWaiting) paintCanvases();
}

void Renderer::paintCanvases() {
    std::vector<Painting> paintings = std::exchange(state_->paintings, {});
    std::erase_if(paintings, [](const Painting& painting) { return painting.canvas.expired(); });
    // Every picture first, and the canvases' own storage, before GL is aimed at any of them.
    for (Painting& painting : paintings) {
        const std::shared_ptr<Texture> canvas = painting.canvas.lock();
        canvas->setAwaitsPainting(false);
        canvas->glName();
        painting.list.prepare({0, 0, canvas->size().width, canvas->size().height});
        upload(painting.list);
    }
    for (const Painting& painting : paintings) {
        if (state_->device.aimAtPicture(*painting.canvas.lock(), GlDevice::Rows::Upright))
            state_->device.draw(painting.list);
    }
}

void Renderer::recordPass(Node& root, const Rect& viewport, Vec2 scale, const Texture* canvas,
                          const Affine& parentToWorld) {
    state_->canvas = canvas;
    state_->viewport = viewport;
    state_->pixelsPerPoint = scale.x;
    state_->clip = {viewport};
    record(root, Affine{scale.x, 0, 0, scale.y, viewport.x, viewport.y} * parentToWorld);
}

void Renderer::decodeAhead(Node& scene, const Rect& viewport, Vec2 scale) {
    DrawList list;
    std::swap(list, state_->list);
    state_->isLookingAhead = true;
    state_->clip = {viewport};
    record(scene, Affine{scale.x, 0, 0, scale.y, viewport.x, viewport.y});
    state_->isLookingAhead = false;
    std::swap(list, state_->list);

    std::ranges::stable_sort(list.commands, {}, &DrawCommand::globalZ);
    std::vector<std::weak_ptr<const Texture>>& awaited = state_->awaitedAhead;
    awaited.clear();
    // The storage that this scene's pictures will leave to the next one's of the same sizes.
    auto sparesToCome = std::make_shared<std::vector<Size>>();
    forEachCommand(state_->shown, [&](const DrawCommand& command) {
        if (command.texture->isInGl()) sparesToCome->push_back(command.texture->storedBox().size());
    });
    const auto askFor = [&](const DrawList& some) {
        const auto ask = [&](const DrawCommand& command) {
            command.texture->decodeAhead(sparesToCome);
            awaited.push_back(command.texture);
        };
        for (const Mask& mask : some.masks) std::ranges::for_each(mask.commands, ask);
        std::ranges::for_each(some.commands, ask);
    };
    // A canvas that the scene shows is painted first.
    if (showsUnpaintedCanvas(list)) {
        for (const Painting& painting : state_->paintings) askFor(painting.list);
    }
    askFor(list);
}

void Renderer::awaitLookAhead(std::chrono::milliseconds longest) {
    // The next scene's first frame would wait for them, and this one is on the screen.
    const auto until = std::chrono::steady_clock::now() + longest;
    for (const std::weak_ptr<const Texture>& picture : std::exchange(state_->awaitedAhead, {})) {
        if (const auto texture = picture.lock()) texture->awaitDecodedAhead(until);
    }
}

void Renderer::record(Node& node, const Affine& parentToTarget) {
    if (!node.isVisible() || node.scaleX() == 0 || node.scaleY() == 0) return;
    const Affine toTarget = parentToTarget * node.toParentTransform();
    const Clip outer = state_->clip;
    const std::optional<Clip> inner = clipInside(node, toTarget);

    const auto recordChildren = [&](auto first, auto last) {
        if (!inner) return;
        state_->clip = *inner;
        for (; first != last; ++first) record(*first->get(), toTarget);
        state_->clip = outer;
    };
    const std::vector<Ref<Node>>& children = node.sortedChildren();
    const auto inFront = std::ranges::find_if(children, [](const Node* child) { return child->z() >= 0; });

    recordChildren(children.begin(), inFront);
    state_->globalZ = node.globalZ();
    node.draw(*this, toTarget);
    recordChildren(inFront, children.end());
}

std::optional<Clip> Renderer::clipInside(Node& node, const Affine& toTarget) {
    Clip clip = state_->clip;
    const std::optional<Rect> box = node.clipRect();
    if (!box) return clip;
    if (!isInSight(*box, toTarget)) return std::nullopt;
    clip.box = clip.box.intersection(toTarget.apply(*box));

    if (const auto* clipNode = dynamic_cast<const ClipNode*>(&node)) {
        DrawList& list = state_->list;
        Mask mask{clip.mask, clipNode->alphaThreshold(), {}};
        std::swap(mask.commands, list.commands);
        record(clipNode->stencil(), toTarget);
        std::swap(mask.commands, list.commands);
        clip.mask = static_cast<int>(list.masks.size());
        list.masks.push_back(std::move(mask));
    }
    return clip;
}

void Renderer::drawPicture(const Picture& picture, const Rect& where, const Affine& toTarget,
                           const Paint& paint) {
    const Rect& region = picture.region();
    // GL cannot read a canvas while it draws into it.
    if (picture.isEmpty() || region.isEmpty() || picture.texture().get() == state_->canvas) return;
    if (paint.color.a == 0 && paint.blend != Blend::Copy && paint.blend != Blend::Multiply) return;

    const float across = where.width / region.width;
    const float down = -where.height / region.height;
    const Affine fromTexture =
        toTarget * Affine{across, 0, 0, down, where.x - region.x * across, where.top() - region.y * down};
    if (!isInSight(region, fromTexture)) return;
    const std::shared_ptr<Texture>& texture = picture.texture();
    state_->list.commands.push_back(
        {texture, texture->version(), region, fromTexture, paint, state_->clip, state_->globalZ});
}

void Renderer::fill(const Rect& where, const Affine& toTarget, const Paint& paint) {
    drawPicture(state_->white, where, toTarget, paint);
}

void Renderer::drawStill(Node& nodes, const Affine& toTarget, StillPicture& painted) {
    State& state = *state_;
    const bool isFrame = !state.canvas && !state.isLookingAhead && state.clip == Clip{state.viewport};
    // Stretched, as the home is beside a banner, the layer came out a level apart from the frame in
    // a few pixels, so there the nodes are drawn as they are.
    const bool isEven = toTarget.a == toTarget.d && toTarget.b == 0 && toTarget.c == 0;
    if (!isFrame || !isEven) return record(nodes, toTarget);

    const Rect whole{0, 0, state.surface.width, state.surface.height};
    const bool isCurrent = painted.picture && painted.picture->isInGl() &&
                           painted.picture->size() == whole.size() && painted.toTarget == toTarget &&
                           painted.clip == state.clip.box;
    if (!isCurrent) paintStill(nodes, toTarget, painted);
    if (!painted.picture) return;
    // Its texels are the frame's pixels, the same way up: a copy of them is exact.
    state.list.commands.push_back({painted.picture, painted.picture->version(), whole, Affine{},
                                   Paint{kWhite, Blend::Copy}, state.clip, state.globalZ});
}

void Renderer::paintStill(Node& nodes, const Affine& toTarget, StillPicture& painted) {
    State& state = *state_;
    DrawList list;
    std::swap(list, state.list);
    record(nodes, toTarget);
    std::swap(list, state.list);
    list.prepare(state.viewport);
    if (showsUnpaintedCanvas(list)) paintCanvases();

    const Rect whole{0, 0, state.surface.width, state.surface.height};
    if (!painted.picture || painted.picture->size() != whole.size()) {
        painted.picture = Texture::canvas(whole.size(), true);
    }
    if (!state.device.aimAtPicture(*painted.picture, GlDevice::Rows::AsTheFrame)) {
        painted.picture = nullptr;
        return;
    }
    // As a frame is.
    state.device.clear(kBlack);
    state.device.draw(list);
    // Back to the frame that is being recorded, which was there before.
    bool isNew = false;
    aimAtShown(isNew);
    painted.picture->notePainted(whole);
    painted.toTarget = toTarget;
    painted.clip = state.clip.box;
    for (const Mask& mask : list.masks) {
        for (const DrawCommand& command : mask.commands) state.stillPictures.push_back(command.texture);
    }
    for (const DrawCommand& command : list.commands) state.stillPictures.push_back(command.texture);
}

bool Renderer::isInSight(const Rect& where, const Affine& toTarget) const {
    return toTarget.apply(where).intersects(state_->clip.box);
}

float Renderer::pixelsPerPoint() const {
    return state_->pixelsPerPoint;
}

bool Renderer::isLookingAhead() const {
    return state_->isLookingAhead;
}

void Renderer::clear(Texture& target, Color color) {
    // Aimed at first, here and in `read`, as a new context forgets what was uploaded before. What was
    // painted before comes first: on this canvas, and on others that show it as it was.
    if (!state_->device.aimAtPicture(target, GlDevice::Rows::Upright)) return;
    if (!state_->paintings.empty()) {
        paintCanvases();
        state_->device.aimAtPicture(target, GlDevice::Rows::Upright);
    }
    state_->device.clear(premultiplied(color));
    target.noteCleared();
    Node::noteChange();
    if (color.a != 0) target.notePainted(target.storedBox());
}

Image Renderer::read(Texture& target) {
    if (!state_->device.aimAtPicture(target, GlDevice::Rows::Upright))
        return {static_cast<int>(target.size().width), static_cast<int>(target.size().height)};
    if (target.awaitsPainting()) {
        paintCanvases();
        state_->device.aimAtPicture(target, GlDevice::Rows::Upright);
    }
    return state_->device.read();
}

Image Renderer::readFrame() {
    bool isNew = false;
    if (!aimAtShown(isNew)) return {};
    Image frame = state_->device.read();
    // A screen has no alpha, whatever an erasing blend left in the buffer.
    for (Color& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

void Renderer::warmUp(Size surface) {
    state_->device.warmUp(surface);
}

void Renderer::finish() {
    state_->device.finish();
}

float Renderer::drawnShare() const {
    const State& state = *state_;
    // Strip by strip between the boxes' side edges, each pixel once however the boxes overlap.
    std::vector<float> edges;
    for (const Rect& box : state.drawnBoxes) edges.insert(edges.end(), {box.left(), box.right()});
    std::ranges::sort(edges);
    float drawn = 0;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const float left = edges[i - 1];
        const float right = edges[i];
        if (right <= left) continue;
        std::vector<std::pair<float, float>> spans;
        for (const Rect& box : state.drawnBoxes) {
            if (box.left() <= left && box.right() >= right) spans.emplace_back(box.bottom(), box.top());
        }
        std::ranges::sort(spans);
        float reached = std::numeric_limits<float>::lowest();
        for (const auto& [bottom, top] : spans) {
            if (top <= reached) continue;
            drawn += (top - std::max(bottom, reached)) * (right - left);
            reached = top;
        }
    }
    return drawn / (state.surface.width * state.surface.height);
}

RenderStats Renderer::stats() const {
    return {state_->drawCalls, Texture::uploadedBytes()};
}

Renderer& renderer() {
    static Renderer renderer;
    return renderer;
}

}  // namespace engine
