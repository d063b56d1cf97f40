#pragma once

#include "framework/popup.h"
#include "host/links.h"

namespace wembleton {

/// Tells the child in one short message that something cannot be done now. It pauses nothing
/// by itself, and so its buttons resume nothing.
class AlertPopup : public Popup {
public:
    using Kind = AlertKind;

    static constexpr int kTag = 6565;
    static constexpr float kGlobalZ = kAlertGlobalZ;

    /// Adds an alert on top of `parent`, whose space must be that of the canvas.
    static AlertPopup* showOn(Node* parent, const std::string& message, Kind kind, float globalZ = kGlobalZ);
    /// The same over the canvas of the running scene, if there is one.
    static void showOnRunningScene(const std::string& message, Kind kind, float globalZ);

    /// Call it once.
    void SetTextName(const std::string& message, Kind kind);
    /// Also hides the hints of the view beneath, which the close button brings back.
    void PauseMethod();

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onDiscard() override;

private:
    void acknowledge(Sprite* button);
    void close();
    void setHintsVisible(bool visible);

    Sprite* okButton_ = nullptr;
};

}  // namespace wembleton
