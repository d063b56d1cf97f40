#pragma once

#include <gmock/gmock.h>

#include "bridge/host.h"
#include "engine/core/clock.h"
#include "engine/storage/files.h"
#include "framework/links.h"
#include "framework/toolkit.h"
#include "support/stage.h"
#include "support/temp_folder.h"

namespace wembleton {

/// An empty stage with the game's assets, a clock that follows the steps, and a host and a praise
/// popup that only take notes.
class FrameworkTest : public StageTest, private Host {
protected:
    static constexpr float kVoiceSeconds = 3;

    FrameworkTest() {
        forgetEverything();
        files().setWritableFolder(folder.path());
        setWallClock(
            [this] { return today + static_cast<double>(director().stepCount()) / kStepsPerSecond; });
        setHost(this);
        audio().onSoundStarted([this](const Sound& sound) { sounds.push_back(sound.file); });
        links().callGreatJobPopup = [this](Node* node, float) { praised.push_back(node); };
    }
    ~FrameworkTest() override {
        director().reset();
        setHost(nullptr);
        setWallClock({});
        forgetEverything();
    }

    static Node* addBox(Node* parent, Vec2 position, Size size = {100, 100}) {
        auto* box = parent->add<Node>();
        box->setAnchor({0.5f, 0.5f});
        box->setSize(size);
        box->setPosition(position);
        return box;
    }

    /// The last argument of each call of a host method.
    template <class T>
    std::vector<T> hostGot(const std::string& method) {
        std::vector<T> values;
        for (const HostArguments& arguments : hostCalls[method])
            values.push_back(std::get<T>(arguments.back()));
        return values;
    }

    TempFolder folder;
    /// Noon, UTC, on a 10th.
    double today = 1704888000;
    std::map<std::string, std::vector<HostArguments>> hostCalls;
    std::vector<std::string> sounds;
    std::vector<Node*> praised;

private:
    static void forgetEverything() {
        resetFrameworkGlobals();
        links() = {};
        audio().reset();
        store().close();
        files().reset();
        clearMissingFiles();
        clearMissingTexts();
    }

    HostValue call(const HostMethod& method, const HostArguments& arguments) override {
        hostCalls[method.name].push_back(arguments);
        if (std::string_view(method.name) == "getTotalDuration") return kVoiceSeconds;
        return {};
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return distance(arg, Vec2{x, y}) < 0.05f;
}

}  // namespace wembleton
