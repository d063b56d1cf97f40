/*
 * Draws a sprite cut down to a share of its picture and animates that share. The actions move a
 * bar only through setPercent, whose clamped value draw turns into matching cuts of picture and
 * box.
 */
#include "engine/render/progress_bar.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

Rect filledPart(Size whole, FillFrom edge, float share) {
    Rect part{0, 0, whole.width, whole.height};
    if (edge == FillFrom::Left || edge == FillFrom::Right) {
        part.width *= share;
    } else {
        part.height *= share;
    }
    // Y grows upwards here, so Left and Bottom keep the origin: 200 wide at 0.25 from Right gives
    // x 150, width 50.
    if (edge == FillFrom::Right) part.x = whole.width - part.width;
    if (edge == FillFrom::Top) part.y = whole.height - part.height;
    return part;
}

Action progress(float seconds, std::optional<float> from, float to) {
    return tween(seconds, [from, to](Node& node) -> Tween {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        if (!bar) return [](float /*share*/) {};
        // Read once the action meets its node, so the bar goes on from what it shows then.
        const float start = from.value_or(bar->percent());
        return [bar, start, to](float share) { bar->setPercent(mix(start, to, share)); };
    });
}

}  // namespace

ProgressBar::ProgressBar(std::string_view name, FillFrom edge) : Sprite(name), edge_(edge) {}

ProgressBar::ProgressBar(Picture picture, FillFrom edge) : Sprite(std::move(picture)), edge_(edge) {}

void ProgressBar::setPercent(float percent) {
    // NaN fails the comparison and becomes 0.
    change(percent_, percent > 0 ? std::min(percent, 100.0f) : 0);
}

void ProgressBar::draw(Renderer& renderer, const Affine& toTarget) {
    const float share = percent_ / 100;
    Rect shown = filledPart(picture().size(), edge_, share);
    // Height 100, a quarter filled from Bottom: top() is 25, so y becomes 75, the lowest rows.
    shown.y = picture().size().height - shown.top();  // A picture's rows count from the top.
    renderer.drawPicture(picture().part(shown), filledPart(size(), edge_, share), withFlips(toTarget),
                         currentPaint());
}

Action progressTo(float seconds, float percent) {
    return progress(seconds, std::nullopt, percent);
}

Action progressFromTo(float seconds, float from, float to) {
    return progress(seconds, from, to);
}

}  // namespace engine
