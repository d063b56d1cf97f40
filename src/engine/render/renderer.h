#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/paint.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {

struct ChangedBox;
struct Clip;

struct RenderStats {
    int drawCalls = 0;             ///< Of the last frame.
    std::size_t textureBytes = 0;  ///< Held by GL now.
};

/// What a `StillLayer` was last painted with.
struct StillPicture {
    std::shared_ptr<Texture> picture;
    Affine toTarget;
    Rect clip;
};

/// The largest box of the shape of `world` that fits in the middle of `surface`, in whole pixels.
Rect letterbox(Size surface, Size world);

/// The tint and opacity of a node as a paint.
Paint paintOf(const Node& node, Blend blend = Blend::Normal);

/// Draws trees of nodes with the GL context that is current; without one it draws nothing.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the window, `surface` pixels large, with the `world` points of `root` (which may be
    /// null), between black bars where the two differ in shape: `updateFrame`, `showFrame`, then
    /// `lookAhead`, which does not wait, as the host presents the frame once this returns. Answers
    /// whether the picture changed.
    bool drawFrame(Node* root, Size surface, Size world);
    /// Brings the kept frame up to date. It draws only when a change was noted since the last frame
    /// (`Node::noteChange`), then only where the pictures in sight differ from the last frame's.
    /// Answers whether anything in the picture changed.
    bool updateFrame(Node* root, Size surface, Size world);
    /// Puts the kept frame on the window, which may then be presented.
    void showFrame();
    /// Once the frame is shown: the first time a change of scene is pending, has workers decode what
    /// the next scene's first frame will draw, in its order.
    void lookAhead(Size world);
    /// How long a loop that has presented a scene's last frame waits for the workers that decode the
    /// next scene's files. Little else is left to do then, and the next scene's first frame mostly
    /// uploads.
    static constexpr std::chrono::milliseconds kLookAheadTime{14};
    /// Once the frame is presented: waits for what `lookAhead` gave the workers, for at most
    /// `longest`, so that the next scene's first frame mostly uploads. The wait comes once a scene.
    void awaitLookAhead(std::chrono::milliseconds longest = kLookAheadTime);
    /// Keeps the frame in the window's own buffer rather than in a picture of its own, for a
    /// window that keeps that buffer from frame to frame. `showFrame` then has nothing to do.
    void setDrawsInWindow(bool inWindow);
    /// In pixels from the lower left: where the last frame drew.
    const std::vector<Rect>& drawnBoxes() const;
    /// Has every frame drawn whole, as a reference for the way that draws only what changed.
    void setDrawsWhole(bool whole);
    /// Does at start-up what the driver would otherwise do during the first frames on a window of
    /// `surface` pixels.
    void warmUp(Size surface);
    /// Waits until GL has done all it was given.
    void finish();
    /// The kept frame, bars included, as the window shows it. `savePng` makes it a file.
    Image readFrame();
    RenderStats stats() const;
    /// The share of the window's pixels that the last frame drew: 0 when it drew nothing.
    float drawnShare() const;

    // For `Node::draw`. A call is cheap, one for each particle is fine: what is out of sight is
    // dropped, and neighbours with one texture and blend become one draw call.

    /// Stretches the picture over `where`, a box in the space that `toTarget` maps to pixels. A
    /// negative width or height mirrors it.
    void drawPicture(const Picture& picture, const Rect& where, const Affine& toTarget,
                     const Paint& paint = {});
    void fill(const Rect& where, const Affine& toTarget, const Paint& paint);
    /// Lets a node skip costly work for a box that lies outside the target or its clip.
    bool isInSight(const Rect& where, const Affine& toTarget) const;
    /// Of the target that is being drawn.
    float pixelsPerPoint() const;
    /// For `StillLayer`: draws `nodes` in a frame as one picture of its pixels, painted again when
    /// `painted` no longer matches the frame, and elsewhere as they are.
    void drawStill(Node& nodes, const Affine& toTarget, StillPicture& painted);
    /// While a scene that is yet to come is looked through for the files it will draw first. Nothing
    /// is drawn then, so a node may skip work of its own that makes no picture from a file.
    bool isLookingAhead() const;

private:
    friend class RenderTexture;
    struct State;

    struct Painting;

    /// Records the painting, which GL draws once the canvas is shown, read or cleared.
    void drawInto(Texture& target, Node& root, const Affine& parentToTarget);
    /// Has GL draw every painting that it has yet to, in order.
    void paintCanvases();
    void clear(Texture& target, Color color);
    Image read(Texture& target);

    /// Aims GL at the window's own buffer or the kept frame, whichever holds the frame, at the
    /// size of the last frame. `isNew` tells whether the kept frame was made just now.
    bool aimAtShown(bool& isNew);
    /// The steps of `updateFrame`: record the window's pass, choose the boxes to draw again, draw
    /// them, and keep the list to compare the next frame with.
    void recordFrame(Node& root, Size world);
    std::vector<ChangedBox> chooseBoxes(bool isWhole) const;
    void drawBoxes(const std::vector<ChangedBox>& boxes);
    void keepFrame(const Node* root, Size world);
    void recordPass(Node& root, const Rect& viewport, Vec2 scale, const Texture* canvas,
                    const Affine& parentToWorld = {});
    /// Has workers decode the files that the first frame of `scene` will draw, in their order.
    void decodeAhead(Node& scene, const Rect& viewport, Vec2 scale);
    void paintStill(Node& nodes, const Affine& toTarget, StillPicture& painted);
    void releaseStillPictures();
    void record(Node& node, const Affine& parentToTarget);
    /// None when no child can be seen.
    std::optional<Clip> clipInside(Node& node, const Affine& toTarget);

    std::unique_ptr<State> state_;
};

Renderer& renderer();

}  // namespace engine
