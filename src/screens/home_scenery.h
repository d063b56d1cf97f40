#pragma once

// What the home screen shows, and how it arrives.

#include "framework/prelude.h"

namespace wembleton {

/// The sky, the pool and the table of treats, which zoom and slide into place.
void addPoolside(Node* screen);

/// The game's title, which pops up line by line and says its name.
class HomeTitle : public Layer {
public:
    const Node* plate() const { return plate_; }
    bool isSpeaking() const { return isSpeaking_; }
    void speakAgain();
    /// From now on it hops every few seconds.
    void startIdling();

protected:
    void init() override;

private:
    void speakFor(float seconds);

    Node* plate_ = nullptr;
    bool isSpeaking_ = false;
};

}  // namespace wembleton
