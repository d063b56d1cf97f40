/*
 * Turns a skeleton text and its atlas text into a SkeletonData with names resolved to indexes, or
 * into null when a check fails. readSkeletonData() reads the two files and passes their content to
 * parseSkeletonData(), where a Reader fills the data step by step. The small helpers check a
 * value's type before they read it and throw Damaged, which parseSkeletonData() catches and logs,
 * dropping the half-filled data. The picture is loaded only after both texts have passed.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Property = SkeletonData::Property;

constexpr double kLargestNumber = 1e5;

struct PropertyName {
    std::string_view name;
    Property property;
};
// Bones and slots have separate tables, so a bone can't get a slot's property. Skeleton::apply()
// counts on that, as the property decides which list the target indexes.
constexpr PropertyName kBoneProperties[] = {
    {"x", Property::X},           {"y", Property::Y},           {"rotation", Property::Rotation},
    {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY},
};
constexpr PropertyName kSlotProperties[] = {{"alpha", Property::Alpha}, {"attachment", Property::Attachment}};

/// Never leaves this file: it saves each step of the reading from checking the one before.
struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

void require(bool holds, std::string_view complaint) {
    if (!holds) throw Damaged(std::string(complaint));
}

// contentOf() gives an empty text for a file it could not read, which ends here as damage. The
// document is moved out because rapidjson's can't be copied.
rapidjson::Document parse(std::string_view text) {
    require(!text.empty(), "a file is missing or empty");
    std::optional<rapidjson::Document> document = parseJson(text);
    require(document.has_value(), "not JSON");
    return std::move(*document);
}

// This and asList() return views into the parsed document, not copies, so it has to outlive them.
Json::ConstObject asObject(const Json& value) {
    require(value.IsObject(), "an object is expected");
    return value.GetObject();
}

Json::ConstArray asList(const Json& value) {
    require(value.IsArray(), "a list is expected");
    return value.GetArray();
}

// Once the length holds, callers index the list without checks of their own.
Json::ConstArray asList(const Json& value, unsigned length) {
    require(asList(value).Size() == length, "a list has the wrong length");
    return value.GetArray();
}

std::string asText(const Json& value) {
    require(value.IsString(), "a text is expected");
    return {value.GetString(), value.GetStringLength()};
}

float asNumber(const Json& value) {
    // The limit applies before any scale and keeps the cast to float in range.
    require(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber, "a modest number is expected");
    return static_cast<float>(value.GetDouble());
}

Vec2 asPoint(const Json& value) {
    const auto pair = asList(value, 2);
    return {asNumber(pair[0]), asNumber(pair[1])};
}

Rect asBox(const Json& value, float scale) {
    const auto box = asList(value, 4);
    return {asNumber(box[0]) * scale, asNumber(box[1]) * scale, asNumber(box[2]) * scale,
            asNumber(box[3]) * scale};
}

// Null only for a missing key. A JSON null counts as present and fails the type check that
// follows.
const Json* find(const Json& object, const char* key) {
    const auto found = asObject(object).FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

const Json& member(const Json& object, const char* key) {
    const Json* found = find(object, key);
    if (!found) throw Damaged(std::string("no ") + key);
    return *found;
}

// Throws instead of returning kNone, so its result is in range. Where names repeat, the first one
// counts.
template <class Named>
int resolve(const std::vector<Named>& items, const Json& name) {
    const int index = indexByName(items, asText(name));
    if (index == SkeletonData::kNone) throw Damaged("unknown name " + asText(name));
    return index;
}

class Reader {
public:
    Reader(SkeletonData& data, float scale) : data_(data), scale_(scale) {}

    // The order matters, since names resolve only against what has been read: slots need
    // attachments and bones, and clips need all three.
    void read(const Json& skeleton, const Json& atlas) {
        data_.pictureName = asText(member(atlas, "picture"));
        for (const auto& [name, piece] : asObject(member(atlas, "pieces"))) {
            // Only the box follows the scale: [1, 2, 3, 4] at scale 2 becomes 2, 4, 6, 8. The
            // source stays in picture pixels.
            data_.attachments.push_back(
                {asText(name), asBox(member(piece, "source"), 1), asBox(member(piece, "box"), scale_)});
        }
        for (const Json& bone : asList(member(skeleton, "bones"))) readBone(bone);
        for (const Json& slot : asList(member(skeleton, "slots"))) readSlot(slot);
        for (const auto& [name, clip] : asObject(member(skeleton, "clips"))) readClip(asText(name), clip);
    }

private:
    void readBone(const Json& json) {
        SkeletonData::Bone bone;
        bone.name = asText(member(json, "name"));
        // The bone isn't in the list yet, so naming itself or a later one as parent is an unknown
        // name. Skeleton::pose() relies on this to place all bones in one pass.
        if (const Json* parent = find(json, "parent")) bone.parent = resolve(data_.bones, *parent);
        if (const Json* position = find(json, "position")) bone.rest.position = asPoint(*position) * scale_;
        if (const Json* rotation = find(json, "rotation")) bone.rest.rotation = asNumber(*rotation);
        if (const Json* scale = find(json, "scale")) bone.rest.scale = asPoint(*scale);
        data_.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json) {
        const Json* shown = find(json, "attachment");
        data_.slots.push_back({asText(member(json, "name")), resolve(data_.bones, member(json, "bone")),
                               shown ? attachmentNamed(*shown) : SkeletonData::kNone});
    }

    void readClip(std::string name, const Json& json) {
        SkeletonData::Clip clip{std::move(name), asNumber(member(json, "duration")), {}};
        // 0 is allowed; Skeleton::advance() treats a loop of that length apart.
        require(clip.duration >= 0, "a duration is negative");
        if (const Json* bones = find(json, "bones")) readCurves(clip, *bones, data_.bones, kBoneProperties);
        if (const Json* slots = find(json, "slots")) readCurves(clip, *slots, data_.slots, kSlotProperties);
        data_.clips.push_back(std::move(clip));
    }

    template <class Named>
    void readCurves(SkeletonData::Clip& clip, const Json& json, const std::vector<Named>& targets,
                    std::span<const PropertyName> properties) const {
        for (const auto& [target, curves] : asObject(json)) {
            for (const auto& [name, keys] : asObject(curves)) {
                const auto known = std::ranges::find(properties, asText(name), &PropertyName::name);
                require(known != properties.end(), "an unknown property");
                clip.curves.push_back(
                    {resolve(targets, target), known->property, readKeys(keys, known->property)});
            }
        }
    }

    std::vector<SkeletonData::Key> readKeys(const Json& json, Property property) const {
        // Only x and y are lengths. At scale 0.5 the key [1, 40] gets the value 20 for x but keeps
        // 40 for rotation; its time stays 1.
        const float unit = property == Property::X || property == Property::Y ? scale_ : 1;
        std::vector<SkeletonData::Key> keys;
        for (const Json& key : asList(json)) {
            const auto pair = asList(key, 2);
            const float value = property == Property::Attachment
                                    ? static_cast<float>(attachmentNamed(pair[1]))
                                    : asNumber(pair[1]) * unit;
            keys.push_back({asNumber(pair[0]), value});
        }
        // Equal times pass and make the value jump. Curve::valueAt() reads a first key unchecked
        // and needs the order for its search.
        require(!keys.empty() && std::ranges::is_sorted(keys, {}, &SkeletonData::Key::time),
                "keys are missing or out of order");
        return keys;
    }

    // An empty name stands for showing nothing, both in a slot and in a key.
    int attachmentNamed(const Json& name) const {
        return asText(name).empty() ? SkeletonData::kNone : resolve(data_.attachments, name);
    }

    SkeletonData& data_;
    float scale_;
};

std::string contentOf(const std::string& file) {
    const std::optional<std::string> content = files().read(file);
    if (!content) reportMissingFile(file);
    return content.value_or("");
}

}  // namespace

// Catches Damaged alone; other exceptions, such as a failed allocation, reach the caller.
std::shared_ptr<SkeletonData> parseSkeletonData(std::string_view json, std::string_view atlas, float scale) {
    try {
        auto data = std::make_shared<SkeletonData>();
        // Both documents are temporaries that last to the end of this statement, and so outlive
        // the Reader's views into them.
        Reader(*data, scale).read(parse(json), parse(atlas));
        return data;
    } catch (const Damaged& damage) {
        logWarning("Damaged skeleton: %s", damage.what());
        return nullptr;
    }
}

std::shared_ptr<const SkeletonData> readSkeletonData(const std::string& jsonFile,
                                                     const std::string& atlasFile, float scale) {
    const std::shared_ptr<SkeletonData> data =
        parseSkeletonData(contentOf(jsonFile), contentOf(atlasFile), scale);
    // The picture's name comes from the atlas, so this has to follow the parsing.
    if (data) data->picture = loadPicture(data->pictureName);
    return data;
}

}  // namespace engine
