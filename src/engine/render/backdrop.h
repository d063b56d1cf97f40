#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class GlDevice;
class Node;

/// What stands still on a window, kept as the window's own pixels, so that a screen whose
/// background and props never move copies them once a frame instead of blending them piece by piece.
///
/// The pictures that a frame draws just as the frame before did are kept, in their order, together
/// with those of the rest that do not touch them; the rest are drawn live on the copy. A picture may
/// go ahead of a live one that it does not touch without changing a pixel, so the frame is the same
/// as the one drawn piece by piece. The kept pictures are drawn on the window itself and copied from
/// there, so the copy holds exactly what drawing them gives.
class Backdrop {
public:
    /// Call it before anything of a frame of `root` is decoded, so that nothing of another scene is
    /// kept alive for it.
    void forgetUnless(const Node* root, Size surface);
    /// Draws the frame's list on the window, which has just been cleared. Answers the draw calls.
    int draw(GlDevice& device, const DrawList& list, Size surface);

private:
    /// What makes a command look the same as one of another frame.
    struct Key {
        const Texture* texture = nullptr;
        Rect region;
        Affine toTarget;
        Color color;
        Blend blend = Blend::Normal;
        Rect clip;

        static Key of(const DrawCommand& command);
        bool operator==(const Key& other) const;
    };

    /// Which of `commands` would be kept, given which of them are candidates. False when too little
    /// is left to be worth a copy of the window.
    static bool choose(const std::vector<DrawCommand>& commands, std::vector<bool>& kept, Size surface);
    /// Which of `commands` the kept pixels stand for; empty when they do not fit this frame.
    std::vector<bool> match(const std::vector<DrawCommand>& commands) const;
    /// Those of `commands` that the last frame drew too.
    std::vector<bool> unchanged(const std::vector<DrawCommand>& commands) const;
    int drawInTwo(GlDevice& device, const DrawList& list, const std::vector<bool>& kept, Size surface);

    const Node* root_ = nullptr;
    Size surface_;
    std::vector<Key> lastKeys_;
    /// The pictures that `pixels_` holds, kept alive so that no other texture can take their place.
    std::vector<DrawCommand> kept_;
    std::unique_ptr<Texture> pixels_;
};

}  // namespace engine
