#pragma once

#include "framework/prelude.h"

namespace wembleton::cupcake {

/// The cupcake's voice lines and its stroke sound. Each drops what comes too soon after the last.
class Voice {
public:
    explicit Voice(Node& owner) : owner_(&owner) {}

    /// An earlier visit may have ended during a line or a stroke.
    static void reset();
    /// Drops the line if another began less than two seconds ago.
    void playVocal(std::string_view line);
    void playRubSFX(std::string_view file);
    /// A line of praise, drawn by chance.
    void Appriciation();

private:
    Node* owner_;
    SoundId sndVocal = kNoSound;
    SoundId rubSFX = kNoSound;
};

}  // namespace wembleton::cupcake
