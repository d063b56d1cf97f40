#include "framework/level_order.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/storage/files.h"
#include "framework/globals.h"
#include "framework/stored_keys.h"

namespace wembleton {
namespace {

constexpr int kLockablePlaces = 50;
constexpr std::size_t kShortestObject = 2;

/// The file has the key's name. Answers false, after a warning, when the text is no JSON.
bool parseLevelFile(const Key<std::string>& key, rapidjson::Document& document) {
    std::string text = key.get();
    if (text.size() < kShortestObject) text = files().read(key.name() + ".json").value_or("");
    // Iterative, since the text comes from outside and may be nested without limit.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError()) logWarning("Error parsing JSON: %d", document.GetParseError());
    return !document.HasParseError();
}

const rapidjson::Value* memberFor(const rapidjson::Document& document, int place) {
    if (!document.IsObject()) return nullptr;
    const auto member = document.FindMember(format("Level%d", place).c_str());
    return member == document.MemberEnd() ? nullptr : &member->value;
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
    for (std::size_t pack = 0; pack < std::min(AssetPackNameList.size(), LvlNMMarrowdene.size()); ++pack) {
        names.insert(names.end(), LvlNMMarrowdene[pack].begin(), LvlNMMarrowdene[pack].end());
    }
    SetViewSequence();
    return names;
}

void setUpLevelDisplaySequenceFromJson() {
    if (isLevelOrderApplied) return;
    SetViewSequence();
    rapidjson::Document document;
    if (!parseLevelFile(keys::leveldisplaysequece, document)) return;

    for (int place = 1; place <= std::ssize(ViewSequence); ++place) {
        const rapidjson::Value* view = memberFor(document, place);
        if (view && isView(*view)) ViewSequence[place - 1] = view->GetInt();
    }
    isLevelOrderApplied = true;
}

void setUpLevelVideoDisplayFromJson() {
    rapidjson::Document document;
    if (!parseLevelFile(keys::levelvideodisplay, document)) return;

    for (int place = 1; place <= kLockablePlaces; ++place) {
        if (const rapidjson::Value* locked = memberFor(document, place)) {
            keys::IsVideoForLevel(place).set(locked->IsTrue());
            IsLevelVideoJsonParsed = true;
        }
    }
}

}  // namespace wembleton
