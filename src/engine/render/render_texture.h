#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace engine {

/// A sprite whose picture is a canvas, at first transparent, that keeps what is painted on it.
/// The picture is upright: another sprite can show it, live, without a flip.
class RenderTexture : public Sprite {
public:
    /// In points, which are pixels here; fractions are cut off.
    explicit RenderTexture(Size size);

    /// Draws the node and its descendants now, as though the canvas were its parent: with its own
    /// place, scale and visibility, and none of its ancestors'. `parentToCanvas` stands in for those.
    void paint(Node& node, const Affine& parentToCanvas = {});
    void clear(Color color = kTransparent);

    Image read() const;
    /// Writes a PNG file of what the canvas holds now, by `Files::writeSoon`; a relative name goes to
    /// the writable folder. Sprites made from that file afterwards show the new pixels, and those made
    /// before keep the old.
    bool save(const std::string& name, Channels channels = Channels::Rgba) const;

private:
    std::shared_ptr<Texture> canvas_;
};

}  // namespace engine
