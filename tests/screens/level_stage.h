#pragma once

#include <gmock/gmock.h>

#include "screens/control_panel.h"
#include "screens/level_step.h"
#include "support/game/game_fixture.h"

namespace wembleton {

/// A level view with nothing but a room and the control panel. It counts what reaches it.
class BareStep : public LevelStep {
public:
    using LevelStep::showLevelComplete;

    int touches = 0;
    int steps = 0;

protected:
    void init() override {
        LevelStep::init();
        createBackground(this, "Bowl_view_Bg.png");
        addControlPanel();
        scheduleEvery("count", 0, [this] { ++steps; });
    }
    void onTouchesBegan(Vec2 /*point*/) override { ++touches; }
};

/// The game on a `BareStep`, for the popups that open over a level.
class LevelStage : public GameTest {
protected:
    /// `setUp` runs after the launch and before the step is made.
    void enterStep(const Callback& setUp = {}) {
        run().stepAfter([&] {
            LanguageID = 0;
            if (setUp) setUp();
            director().replaceAll(createScene<BareStep>());
        });
        step = findNode<BareStep>();
        panel = findNode<SettingPanel>();
    }

    bool isStepRunning() {
        const int before = step->steps;
        run().step(2);
        return step->steps > before;
    }

    /// The arguments of each call of that method of the host, oldest first.
    std::vector<HostArguments> hostCalls(std::string_view method) {
        std::vector<HostArguments> calls;
        for (const auto& call : run().record().hostCalls) {
            if (call.method == method) calls.push_back(call.arguments);
        }
        return calls;
    }

    static bool isInView(std::string_view pictureOrText) {
        return playtest::findInView(pictureOrText) != nullptr;
    }

    BareStep* step = nullptr;
    SettingPanel* panel = nullptr;
};

}  // namespace wembleton
