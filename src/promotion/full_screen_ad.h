#pragma once

#include "promotion/ad_form.h"

namespace wembleton {

/// The in-house ad that covers the screen until it is closed.
class FullScreenAdForm : public AdForm {
public:
    FullScreenAdForm() : AdForm(fullScreenLayout()) {}

    /// Its pieces slide in, and for three seconds it takes no taps.
    void open();
    /// `onClosed` follows a moment later.
    void close(Callback onClosed);
    /// Shows the app whose turn it is, unless the ad is open.
    void refresh();

    bool isOnCloseButton(Vec2 world) const;
    /// Of the app that it shows.
    const std::string& storeLink() const { return storeLink_; }

protected:
    void init() override;

private:
    Sprite* closeButton_ = nullptr;
    std::string storeLink_;
};

}  // namespace wembleton
