/*
 * Keeps `ViewSequence`, which maps a place counted from 0 to a view number, and reads the JSON
 * that reorders it or marks places as costing a video. The list starts as 1 to 8, and the JSON
 * then overwrites single places. JSON members count from 1, so "Level1" is index 0.
 */
#include "framework/level_order.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "framework/globals.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

constexpr int kLockablePlaces = 50;
// The length of "{}"; anything shorter cannot be a JSON object.
constexpr std::size_t kShortestObject = 2;

/// The file has the key's name.
std::optional<rapidjson::Document> parseLevelFile(const Key<std::string>& key) {
    std::string text = key.get();
    // Length alone decides: longer stored text is parsed even if it is malformed, without trying
    // the file.
    if (text.size() < kShortestObject) text = files().read(key.name() + ".json").value_or("");
    return parseJson(text);
}

const rapidjson::Value* memberFor(const rapidjson::Document& document, int place) {
    return findMember(document, format("Level%d", place).c_str());
}

bool isView(const rapidjson::Value& value) {
    return value.IsInt() && value.GetInt() >= 1 && value.GetInt() <= kLevelCount;
}

}  // namespace

void SetViewSequence() {
    if (!ViewSequence.empty()) return;
    for (int view = 1; view <= kLevelCount; ++view) ViewSequence.push_back(view);
}

int GetViewNum(int index) {
    // In the default order index 0 gives view 1, while -1 and 8 come back unchanged.
    return index >= 0 && index < std::ssize(ViewSequence) ? ViewSequence[index] : index;
}

int GetViewAtSeq(int view) {
    const auto found = std::find(ViewSequence.begin(), ViewSequence.end(), view);
    return found == ViewSequence.end() ? view : static_cast<int>(found - ViewSequence.begin());
}

std::vector<std::string> GetLevelName() {
    if (LvlNMMarrowdene[0].empty()) {
        LvlNMMarrowdene[0] = {"Frostine", "Ice Candy", "Icy Snow Cone", "Cotton Candy",
                              "Popcorn",  "Coffee",    "Burger",        "Pizza"};
    }
    std::vector<std::string> names;
    // Stops at the shorter of the two lists, so without pack names the result is empty.
    for (std::size_t pack = 0; pack < std::min(AssetPackNameList.size(), LvlNMMarrowdene.size()); ++pack) {
        names.insert(names.end(), LvlNMMarrowdene[pack].begin(), LvlNMMarrowdene[pack].end());
    }
    SetViewSequence();
    return names;
}

void setUpLevelDisplaySequenceFromJson() {
    if (isLevelOrderApplied) return;
    // The loop below runs over the list's size, so the list must be filled first.
    SetViewSequence();
    const auto document = parseLevelFile(keys::leveldisplaysequece);
    // Leaves before the flag is set, so a later call can try again.
    if (!document) return;

    for (int place = 1; place <= std::ssize(ViewSequence); ++place) {
        const rapidjson::Value* view = memberFor(*document, place);
        // {"Level1": 7} puts the burger at index 0. A missing or invalid entry leaves its place as
        // it was.
        if (view && isView(*view)) ViewSequence[place - 1] = view->GetInt();
    }
    isLevelOrderApplied = true;
}

void setUpLevelVideoDisplayFromJson() {
    const auto document = parseLevelFile(keys::levelvideodisplay);
    if (!document) return;

    for (int place = 1; place <= kLockablePlaces; ++place) {
        if (const rapidjson::Value* locked = memberFor(*document, place)) {
            // Only a JSON true locks the place; 1 or "true" stores false. A place without a member
            // keeps its stored value.
            keys::IsVideoForLevel(place).set(locked->IsTrue());
            IsLevelVideoJsonParsed = true;
        }
    }
}

}  // namespace wembleton
