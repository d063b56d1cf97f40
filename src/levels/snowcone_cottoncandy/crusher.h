#pragma once

#include "engine/particles/particle_system.h"
#include "levels/snowcone_cottoncandy/snow_cone_pieces.h"

namespace wembleton {

/// What differs between the two crushers apart from their parts. Points are the step's.
struct CrusherLayout {
    Vec2 shutLidHint;
    Vec2 openLidHint;
    float openLidAngle;
    /// The tray pours when it meets this box.
    Rect mouth;
    Vec2 mouthArrow;
    Vec2 trayPourPlace;
    /// The move from where the crusher is loaded to where it crushes.
    Vec2 workShift;
    /// Seconds from the end of the crushing until the jug and the bowl take their places.
    float bowlWait;
    Vec2 jugHome;
    Vec2 bowlArrow;
    Vec2 jugPourPlace;
};

/// A machine with a lid, over a jug that catches the crushed ice. Its space is the step's.
class Crusher : public Node {
public:
    static constexpr float kTippedAngle = 45;
    static constexpr float kMoveSeconds = 0.5f;

    const CrusherLayout& layout() const { return layout_; }
    Sprite* lid() const { return lid_; }
    /// The crank or the button.
    Sprite* trigger() const { return trigger_; }
    Sprite* jug() const { return jug_; }

    void slideIn();
    void openLid();
    /// The cube, numbered from 0, jumps in from wherever it is.
    void takeCube(Sprite* cube, int index);
    /// Closes the lid, and then moves to where it crushes.
    void closeLid();
    /// When `crushed` is called the machine is on its way out, and the jug stays behind.
    virtual void crush(Callback crushed) = 0;

    void liftJug();
    void returnJug();
    /// The ice runs out of the tipped jug.
    void emptyJugInto(const IceBowl& bowl);

protected:
    static constexpr float kCubeFlightSeconds = 0.8f;

    explicit Crusher(const CrusherLayout& layout) : layout_(layout) {}

    /// The node that holds the cubes, and the action that takes a cube to its place in there.
    virtual Node* hopper() = 0;
    virtual Action cubeFlight(int index) const = 0;

    /// A lump of crushed ice, at scale 0 until the crusher runs.
    void addCrushedIce(Node* parent, Vec2 position, int z);
    /// A fall of ice flakes, at scale 0 until it is needed. Null without its file.
    static ParticleSystem* addFlakes(Node* parent, Vec2 position);
    /// The fall from the lip of the tipped jug.
    void addPourFlakes(Vec2 lip);
    /// Lets flakes fall into the jug in short bursts, rests, and sends the machine away.
    void runFor(int bursts, float rest, Callback crushed);

    // A subclass's `init` makes all of these.

    /// Holds everything but the jug.
    Node* machine_ = nullptr;
    Sprite* lid_ = nullptr;
    Sprite* trigger_ = nullptr;
    Sprite* jug_ = nullptr;
    Sprite* jugShadow_ = nullptr;
    std::vector<Sprite*> crushedIce;
    ParticleSystem* crushParticle = nullptr;

private:
    CrusherLayout layout_;
    ParticleSystem* bowlPourParticle = nullptr;
};

}  // namespace wembleton
