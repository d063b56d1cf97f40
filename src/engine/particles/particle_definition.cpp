/*
 * Turns a property list, given as text or as a file, into a particle definition. Both entry points
 * parse first and then share `definitionFrom`, which reads key by key, uses defaults as fallbacks
 * and clamps the numbers, so that an odd value is corrected and does not reject the whole
 * definition.
 */
#include "engine/particles/particle_definition.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/storage/property_list.h"

namespace engine {
namespace {

constexpr float kLargestNumber = 10000;
constexpr float kLongestHeadStart = 120;
constexpr int kMostShapes = 64;

float number(const Property& value, float fallback, float low = -kLargestNumber,
             float high = kLargestNumber) {
    // The fallback is clamped as well, so the result lies within the bounds whatever its source.
    return std::clamp(value.asFloat(fallback), low, high);
}

/// A number, or a number and its spread.
Varying varying(const Property& value, float fallback) {
    if (value.kind() != Property::Kind::Array) return {number(value, fallback)};
    // An array gives the value first and the spread second. The spread cannot go below 0, and it
    // is 0 if left out.
    return {number(value[0], fallback), number(value[1], 0, 0)};
}

Vec2 point(const Property& value) {
    return {number(value[0], 0), number(value[1], 0)};
}

/// "#rrggbb" or "#rrggbbaa".
Color color(const Property& value, Color fallback) {
    const std::string& text = value.asString();
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return fallback;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Parsing must reach the end of the text, so "#12345g" gives the fallback. Eight hex digits
    // just fit 32 bits, so a text of the right length cannot overflow.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return fallback;
    // Six digits leave the alpha open, so it is filled in as opaque: "#102030" becomes 0x102030ff,
    // which splits into 0x10, 0x20, 0x30 and 0xff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

std::optional<ParticleDefinition> definitionFrom(const Property& keys) {
    ParticleDefinition made;
    made.texture = keys["texture"].asString();
    // An empty texture name is the only thing that makes this function return nothing.
    if (made.texture.empty()) return std::nullopt;
    // At least one shape, whatever the list says: 0 becomes 1 and 100 becomes 64.
    made.shapes = std::clamp(keys["shapes"].asInt(made.shapes), 1, kMostShapes);
    made.additive = keys["additive"].asBool();

    made.count = std::clamp(keys["count"].asInt(made.count), 0, ParticleDefinition::kMaxCount);
    made.duration = number(keys["duration"], made.duration);
    made.headStart = number(keys["headStart"], 0, 0, kLongestHeadStart);
    made.life = varying(keys["life"], made.life.value);

    made.area = point(keys["area"]);
    made.angle = varying(keys["angle"], made.angle.value);
    made.speed = varying(keys["speed"], 0);
    made.gravity = point(keys["gravity"]);
    made.uprightGravity = keys["uprightGravity"].asBool();
    made.drag = number(keys["drag"], 0, 0);
    made.sway = number(keys["sway"], 0);

    made.startSize = varying(keys["startSize"], made.startSize.value);
    // Falls back to the start size just read, so this must come after it: a `startSize` of 20
    // alone gives an `endSize` of 20 too.
    made.endSize = number(keys["endSize"], made.startSize.value);
    made.rotation = varying(keys["rotation"], 0);
    made.spin = varying(keys["spin"], 0);
    made.tumble = number(keys["tumble"], 0);
    made.twinkle = number(keys["twinkle"], 0, 0, 1);
    made.facesMotion = keys["facesMotion"].asBool();

    made.startColor = color(keys["startColor"], kWhite);
    // The start color is the fallback, so a list that names only that one ends in the same color.
    made.endColor = color(keys["endColor"], made.startColor);
    // An unreadable entry becomes white and is not skipped, so the list keeps its length and
    // order.
    for (const Property& choice : keys["colors"].items()) made.colors.push_back(color(choice, kWhite));
    made.fadeIn = number(keys["fadeIn"], 0, 0, 1);
    made.fadeOut = number(keys["fadeOut"], 0, 0, 1);
    return made;
}

}  // namespace

std::optional<ParticleDefinition> parseParticleDefinition(std::string_view text) {
    const std::optional<Property> keys = parsePropertyList(text);
    return keys ? definitionFrom(*keys) : std::nullopt;
}

std::optional<ParticleDefinition> readParticleDefinition(const std::string& file) {
    const std::optional<Property> keys = loadPropertyList(file);
    // Returns without the warning below, which is meant for a list that was loaded but has no
    // texture.
    if (!keys) return std::nullopt;
    std::optional<ParticleDefinition> definition = definitionFrom(*keys);
    if (!definition) logWarning("%s names no particle texture", file.c_str());
    return definition;
}

}  // namespace engine
