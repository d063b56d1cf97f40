#pragma once

#include "engine/core/clock.h"
#include "engine/storage/files.h"
#include "framework/toolkit.h"
#include "support/game/hosted_stage.h"
#include "support/temp_folder.h"

namespace wembleton {

/// An empty stage with the game's assets, a clock that follows the steps, and a host and a praise
/// popup that only take notes.
class FrameworkTest : public HostedStageTest {
protected:
    static constexpr float kVoiceSeconds = 3;

    FrameworkTest() {
        resetServices();
        files().setWritableFolder(folder.path());
        // From noon in every test, whatever steps the tests before it took.
        setWallClock([this, first = director().stepCount()] {
            return today + static_cast<double>(director().stepCount() - first) / kStepsPerSecond;
        });
        host.answers["getTotalDuration"] = kVoiceSeconds;
        audio().onSoundStarted([this](const Sound& sound) { sounds.push_back(sound.file); });
        links().callGreatJobPopup = [this](Node* node, float) { praised.push_back(node); };
    }
    ~FrameworkTest() override {
        setWallClock({});
        resetServices();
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
        for (const HostArguments& arguments : host.arguments[method])
            values.push_back(std::get<T>(arguments.back()));
        return values;
    }

    TempFolder folder;
    /// Noon, UTC, on a 10th.
    double today = 1704888000;
    std::vector<std::string> sounds;
    std::vector<Node*> praised;

private:
    static void resetServices() {
        audio().reset();
        files().reset();
        clearMissingFiles();
        clearMissingTexts();
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return distance(arg, Vec2{x, y}) < 0.05f;
}

}  // namespace wembleton
