#pragma once

// Where the pieces of each in-house ad go. Each has a layout for tall screens and one for wide ones.

#include "framework/prelude.h"

namespace wembleton {

struct AdLayout {
    /// A picture whose longer side is `length`. Places are on the ad's background.
    struct Piece {
        float length;
        Vec2 position;
        Vec2 anchor{0.5f, 0.5f};
    };
    struct DownloadButton {
        const char* picture;
        Size size;
        Vec2 center;
        /// Of the button's height.
        float arrowShare = 0.58f;
        /// From the button's right edge to the arrow's centre.
        float arrowInset = 40;
    };
    struct Name {
        Size box;
        float fontSize;
        Vec2 center;
        HAlign alignment = HAlign::Center;
    };

    Size size;
    /// The background's centre in the scene, given its height once stretched.
    Vec2 (*centerFor)(Size stretched);
    Piece badge;
    Piece icon;
    DownloadButton button;
    Name name;
    /// A squeezed scene shows a sliver of itself above an ad at its top edge. This much is covered.
    float bleed = 0;
};

bool isTallScreen();

/// Just above the scene's top edge, which comes into sight when the scene is squeezed.
AdLayout bannerLayout();
/// Beside a popup: above it on a tall screen, to its left on a wide one.
AdLayout squareBannerLayout();
AdLayout fullScreenLayout();

}  // namespace wembleton
