/*
 * Turns the running scene, or the figures of a run, into indented JSON text. Both entry points
 * make one writer, fill it in the order the text is to have and return the finished string. The
 * scene goes out by recursion from its root node, while the report combines the run's record with
 * figures of the whole process, such as live nodes and peak memory. Each key must be followed by
 * exactly one value and each opened object must be ended, since RapidJSON relies on that order.
 */
#include "playtest/json_output.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "playtest/game_run.h"
#include "playtest/stage_search.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

constexpr double kMebi = 1024 * 1024;

class Json {
public:
    Json() {
        writer_.SetIndent(' ', 2);
        // Arrays stay on one line, so a position reads as a pair, while objects inside them still
        // break over several lines.
        writer_.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    }

    void value(bool flag) { writer_.Bool(flag); }
    void value(int number) { writer_.Int(number); }
    void value(const std::string& text) { writer_.String(text.data(), text.size()); }
    // The visitor picks the overload for whatever the variant holds at the moment, so a new
    // alternative needs an overload here.
    void value(const HostValue& argument) {
        std::visit([this](const auto& held) { value(held); }, argument);
    }
    void value(std::monostate /*nothing*/) { writer_.Null(); }
    template <class T>
    void value(const std::vector<T>& items) {
        writer_.StartArray();
        for (const T& item : items) value(item);
        writer_.EndArray();
    }
    // JSON has no infinity or NaN, so both become null. Whole numbers below 1e15 lose their
    // decimal point, 720.0 giving 720, and that bound keeps the cast well inside 64 bits. The rest
    // is rounded to three places: 0.12345 gives 0.123.
    void value(double number) {
        if (!std::isfinite(number)) {
            writer_.Null();
        } else if (number == std::floor(number) && std::abs(number) < 1e15) {
            writer_.Int64(static_cast<std::int64_t>(number));
        } else {
            writer_.Double(std::round(number * 1000) / 1000);
        }
    }

    template <class T>
    void field(const char* key, const T& content) {
        writer_.Key(key);
        value(content);
    }
    template <class Items, class Write>
    void list(const char* key, const Items& items, Write write) {
        writer_.Key(key);
        writer_.StartArray();
        for (const auto& item : items) write(item);
        writer_.EndArray();
    }
    // A braced list has no type to deduce, so the default makes `{x, y}` a list of doubles.
    template <class Items = std::initializer_list<double>>
    void list(const char* key, const Items& items) {
        list(key, items, [this](const auto& item) { this->value(item); });
    }
    // The key is for an object inside an object; the root and the items of an array must go
    // without one.
    void beginObject(const char* key = nullptr) {
        if (key) writer_.Key(key);
        writer_.StartObject();
    }
    void endObject() { writer_.EndObject(); }

    std::string text() const { return std::string(buffer_.GetString()) + '\n'; }

private:
    // Must stay above the writer, whose initializer takes this buffer.
    rapidjson::StringBuffer buffer_;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer_{buffer_};
};

void writeNode(Json& json, const Node& node) {
    json.beginObject();
    json.field("class", className(typeid(node)));
    json.field("name", node.name());
    json.field("tag", node.tag());
    // A label's caption is its text and is written even when empty. For other nodes it is the
    // picture, left out when there is none.
    if (dynamic_cast<const Label*>(&node)) {
        json.field("text", node.caption());
    } else if (!node.caption().empty()) {
        json.field("picture", node.caption());
    }
    json.list("position", {node.x(), node.y()});
    json.list("scale", {node.scaleX(), node.scaleY()});
    json.field("rotation", node.rotation());
    json.field("opacity", node.opacity());
    json.field("visible", node.isVisible());
    json.field("z", node.z());
    if (node.globalZ() != 0) json.field("global_z", node.globalZ());
    if (node.isBusy()) json.field("actions", node.actionCount());
    if (node.isPaused()) json.field("paused", true);
    const Rect box = boxOnCanvas(node);
    json.list("box", {box.x, box.y, box.width, box.height});
    json.list("children", node.sortedChildren(), [&json](const Node* child) { writeNode(json, *child); });
    json.endObject();
}

void writeFrameTimes(Json& json, const RunRecord& record) {
    json.beginObject("frame_ms");
    json.field("median", record.frames.percentile(50));
    json.field("p99", record.frames.percentile(99));
    json.field("max", record.frames.percentile(100));
    json.endObject();

    json.list("slowest_frames", record.frames.slowest(), [&](const FrameTimes::Frame& frame) {
        json.beginObject();
        json.field("ms", frame.milliseconds);
        json.field("at", frame.at);
        // `scenesSoFar` is a count, so 2 means `scenes[1]`. A frame from before the first scene
        // has 0 and gets an empty name.
        json.field("scene", frame.scenesSoFar > 0 ? record.scenes[frame.scenesSoFar - 1] : "");
        json.endObject();
    });
}

double peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in KiB, hence the factor. It is the peak of the whole process, not
    // of this run alone.
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

}  // namespace

std::string sceneJson() {
    const Scene* scene = director().runningScene();
    if (!scene) return "null\n";
    Json json;
    writeNode(json, *scene);
    return json.text();
}

std::string reportJson(const GameRun& run, double wallSeconds) {
    const RunRecord& record = run.record();
    Json json;
    json.beginObject();
    json.field("steps", run.stepCount());
    json.field("wall_seconds", wallSeconds);
    json.list("scenes", record.scenes);
    json.list("sounds", record.sounds, [&json](const RunRecord::PlayedSound& sound) {
        json.beginObject();
        json.field("at", sound.at);
        json.field("file", sound.file);
        json.endObject();
    });
    json.list("host_calls", record.hostCalls, [&json](const RunRecord::HostCall& call) {
        json.beginObject();
        json.field("at", call.at);
        json.field("method", call.method);
        json.list("args", call.arguments);
        json.endObject();
    });
    json.list("missing_files", missingFiles());
    json.list("missing_texts", missingTexts());
    writeFrameTimes(json, record);
    json.field("draw_calls_max", record.mostDrawCalls);
    // Rounded up to whole MiB, so 10.2 is reported as 11.
    json.field("texture_mib_max", std::ceil(static_cast<double>(record.mostTextureBytes) / kMebi));
    json.field("peak_rss_mib", std::ceil(peakResidentBytes() / kMebi));
    json.field("live_nodes", Node::liveCount());
    json.field("scene_stack", director().sceneCount());
    json.endObject();
    return json.text();
}

}  // namespace wembleton::playtest
