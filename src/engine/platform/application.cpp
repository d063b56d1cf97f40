/*
 * Tracks the current application and turns visibility changes into its hooks.
 */
#include "engine/platform/application.h"

#include "engine/input/input.h"
#include "engine/platform/browser.h"
#include "engine/storage/store.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;

}  // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    // An older application's end must not clear a newer one's pointer.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

void Application::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) {
        input().cancelTouches();
        onBackground();
        // Comes after the hook, so that what onBackground puts in the store is saved too.
        store().flushAndWait();
    } else {
        onForeground();
    }
}

bool Application::openUrl(const std::string& url) {
    return urlOpener_ ? urlOpener_(url) : openInBrowser(url);
}

}  // namespace engine
