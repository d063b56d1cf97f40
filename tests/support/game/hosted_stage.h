#pragma once

#include <gmock/gmock.h>

#include <map>

#include "app/globals_reset.h"
#include "engine/storage/store.h"
#include "framework/globals.h"
#include "host/host.h"
#include "host/host_globals.h"
#include "host/links.h"
#include "support/stage.h"

namespace wembleton {

/// A host that does nothing but note the methods called.
class RecordingHost : public Host {
public:
    /// Methods that have an answer here give it, and are not noted.
    std::map<std::string, HostValue> answers{{"isInternetConnected", true}};
    /// Of every noted call, by method.
    std::map<std::string, std::vector<HostArguments>> arguments;

    HostValue call(const HostMethod& method, const HostArguments& given) override {
        if (answers.contains(method.name)) return answers.at(method.name);
        calls_.emplace_back(method.name);
        arguments[method.name].push_back(given);
        return {};
    }

    /// The calls since the last look.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

private:
    std::vector<std::string> calls_;
};

/// An empty running scene under a recording host, with an empty store and no layer linked in.
class HostedStageTest : public StageTest {
protected:
    HostedStageTest() {
        forgetEverything();
        setHost(&host);
    }
    ~HostedStageTest() override {
        director().reset();
        setHost(nullptr);
        forgetEverything();
    }

    static void tapAt(Vec2 world) {
        input().touchDown(0, world);
        input().touchUp(0);
        step();
    }

    /// The last node of the running scene that shows this picture or text; null without one.
    static Node* showing(const std::string& caption) {
        Node* found = nullptr;
        director().runningScene()->forEachInTree([&](Node& node) {
            if (node.caption() == caption && node.isShown()) found = &node;
        });
        return found;
    }

    RecordingHost host;

private:
    static void forgetEverything() {
        store().close();
        links() = Links();
        resetAllGlobals();
    }
};

}  // namespace wembleton
