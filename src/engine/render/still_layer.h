#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

/// Shows nodes that no longer change as one picture of the window's own pixels, painted the first
/// time it is drawn and again only when it holds another node, or when its place on the window, the
/// window's size or the GL context changes. A box of the frame over it then costs one opaque copy of
/// those pixels in place of every picture that made them.
///
/// It must be the first thing that its screen draws: it is painted over black, as the frame is, and
/// copied over whatever lies under it. The nodes that it holds leave the scene: they run no actions
/// and get no touches. Once they are painted, their pictures give their pixels back; they are read
/// from their files again should the layer be painted again. Turned, scaled more one way than the
/// other, drawn into a canvas or a clip, or looked through ahead, it draws its nodes as they are.
class StillLayer : public Node {
public:
    StillLayer();

    /// Takes `node` from its parent, as it is, to be drawn after the nodes taken before it.
    void hold(Node& node);

    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    Ref<Node> nodes_;
    StillPicture painted_;
};

}  // namespace engine
