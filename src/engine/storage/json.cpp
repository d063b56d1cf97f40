#include "engine/storage/json.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

/// No double needs more than three.
constexpr std::size_t kMostExponentDigits = 6;

/// `exponent` is what follows the "e-".
bool isTooLong(std::string_view exponent) {
    exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size()));
    return std::min(exponent.find_first_not_of("0123456789"), exponent.size()) > kMostExponentDigits;
}

/// rapidjson 1.1 bounds positive exponents and runs of digits, but not negative exponents: with
/// 0.0000000001e-2147483639 an int wraps round, and then indexes its table of powers.
bool hasWildExponent(std::string_view text) {
    bool isInString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        if (rest[0] == '"') {
            isInString = !isInString;
        } else if (isInString) {
            if (rest[0] == '\\') ++at;
        } else if ((rest.starts_with("e-") || rest.starts_with("E-")) && isTooLong(rest.substr(2))) {
            return true;
        }
    }
    return false;
}

std::nullopt_t complain(rapidjson::ParseErrorCode code) {
    logWarning("Error parsing JSON: %d", code);
    return std::nullopt;
}

}  // namespace

std::optional<rapidjson::Document> parseJson(std::string_view text) {
    if (text.empty()) return complain(rapidjson::kParseErrorDocumentEmpty);
    if (hasWildExponent(text)) return complain(rapidjson::kParseErrorNumberTooBig);

    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) return complain(document.GetParseError());
    return document;
}

const rapidjson::Value* findMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

}  // namespace engine
