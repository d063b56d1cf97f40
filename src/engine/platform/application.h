#pragma once

#include <functional>
#include <string>

#include "engine/platform/window.h"

namespace engine {

/// The game as the platform sees it. One exists at a time; its hooks run on the frame thread.
class Application {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// The one made last; null when there is none.
    static Application* current();

    /// Called once, when the surface is ready and the director knows the frame size. It sets the
    /// screen size and starts the first scene; answering false ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    /// Follows only an `onBackground`, never the launch.
    virtual void onForeground() = 0;
    /// Called before the surface exists; it may call `setSurfaceFormat`.
    virtual void configureSurface() {}

    const SurfaceFormat& surfaceFormat() const { return surfaceFormat_; }

    /// How the platform reports that the app went out of sight or came back. Hiding lifts every
    /// finger and saves the store. Reporting the same state again does nothing.
    void setHidden(bool hidden);
    bool isHidden() const { return hidden_; }

    /// Answers whether the link was opened: by the host's opener if it set one, else in the browser.
    bool openUrl(const std::string& url);
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

protected:
    void setSurfaceFormat(const SurfaceFormat& format) { surfaceFormat_ = format; }

private:
    SurfaceFormat surfaceFormat_;
    UrlOpener urlOpener_;
    bool hidden_ = false;
};

}  // namespace engine
