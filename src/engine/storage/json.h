#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string_view>

namespace engine {

/// The one way to read JSON: safe for any bytes, however deeply nested and whatever numbers they
/// spell. None, after a warning, when the text is no JSON. The values' types are the caller's to check.
std::optional<rapidjson::Document> parseJson(std::string_view text);

/// Null when `object` is no object or lacks that member.
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* name);

}  // namespace engine
