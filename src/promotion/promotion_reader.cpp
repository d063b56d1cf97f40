/*
 * Turns promotion JSON into lists of apps. Both public readers parse the text and hand an array to
 * readApps(), which drops unacceptable elements and builds the rest one detail at a time through
 * readDetail(). They differ in where the array lies and in the format, which decides whether some
 * values are converted. Text that does not parse gives no result, while a missing array gives an
 * empty list.
 */
#include "promotion/promotion_reader.h"

#include "engine/storage/json.h"
#include "host/settings.h"

namespace wembleton {
namespace {

using engine::findMember;
using Json = rapidjson::Value;

constexpr std::size_t kLongestAppId = 200;
constexpr std::string_view kAppIdLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";

// Service turns the family flag into "1" or "0" and the package name into a store link. Verbatim
// converts nothing, so any value that is not a string is left out.
enum class Format { Service, Verbatim };

std::optional<std::string> readText(const Json& value) {
    // The length is checked before the copy, so an oversized text is never duplicated. It counts
    // bytes, not characters.
    if (!value.IsString() || value.GetStringLength() > kLongestAppDetail) return std::nullopt;
    std::string text(value.GetString(), value.GetStringLength());
    // Whatever takes a C string would see less of it than has been checked.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    return text;
}

std::optional<std::string> readDetail(const Json& value, MoreAppDetail field, Format format) {
    // Only a JSON true gives "1". A text or a number in this member gives "0", not a missing
    // detail.
    if (format == Format::Service && field == MAPP_ISFAMILY) return value.IsTrue() ? "1" : "0";
    std::optional<std::string> text = readText(value);
    if (format == Format::Service && field == MAPP_ANDROIDURL && text) return settings().storePageLink(*text);
    return text;
}

/// An app may go without an id, but not with a bad one.
bool isAcceptable(const Json& app) {
    const Json* member = findMember(app, getMoreAppJsonMemberName(MAPP_APPID));
    // Without an id, the element must still be an object, which keeps stray numbers and texts in
    // the array from becoming blank apps.
    if (!member) return app.IsObject();
    const std::optional<std::string> id = readText(*member);
    return id && isSafeAppId(*id);
}

PromotedApp readApp(const Json& object, Format format) {
    PromotedApp app;
    // Relies on the enum running without gaps and on MAPP_IMAGENAME being last. That detail has no
    // JSON member, since fileApps() sets it.
    for (int number = MAPP_APPID; number < MAPP_IMAGENAME; ++number) {
        const auto field = static_cast<MoreAppDetail>(number);
        const Json* member = findMember(object, getMoreAppJsonMemberName(field));
        if (!member) continue;
        if (const auto detail = readDetail(*member, field, format)) app.set(field, *detail);
    }
    return app;
}

std::vector<PromotedApp> readApps(const Json* array, Format format) {
    std::vector<PromotedApp> apps;
    if (!array || !array->IsArray()) return apps;
    for (const Json& element : array->GetArray()) {
        // The limit counts apps that were accepted, so rejected elements do not use up places.
        if (apps.size() == kMostAppsInAList) break;
        if (isAcceptable(element)) apps.push_back(readApp(element, format));
    }
    return apps;
}

}  // namespace

std::optional<PromotionList> readPromotionList(std::string_view text) {
    const auto root = engine::parseJson(text);
    if (!root) return std::nullopt;

    const Json* primary = findMember(*root, "primary_app");
    return PromotionList{
        .primaryApps = readApps(primary ? findMember(*primary, "android") : nullptr, Format::Service),
        .moreApps = readApps(findMember(*root, "more_apps"), Format::Service),
    };
}

std::optional<std::vector<PromotedApp>> readAppArray(std::string_view text) {
    const auto root = engine::parseJson(text);
    if (!root) return std::nullopt;
    // A root that is valid JSON but no array gives an empty list, not nullopt.
    return readApps(&*root, Format::Verbatim);
}

bool isSafeAppId(std::string_view id) {
    // An empty id passes, so code that needs a real one tests for that itself, as fetchIconOf()
    // does.
    return id.size() <= kLongestAppId && id.find_first_not_of(kAppIdLetters) == std::string_view::npos;
}

const char* getMoreAppJsonMemberName(MoreAppDetail field) {
    switch (field) {
        case MAPP_APPID:
        case MAPP_ANDROIDPACKAGE:
        // Three details come from this one member: "com.a.b" becomes the id, the package and, in
        // the service's format, the source of the store link.
        case MAPP_ANDROIDURL: return "package_name";
        case MAPP_ANDROIDICONURL: return "image";
        case MAPP_ANDROIDAPPNAME: return "app_name";
        case MAPP_CATEGORY: return "category";
        case MAPP_ISFAMILY: return "designed_for_family";
        case MAPP_PLATFORMTYPE: return "platform_type";
        case MAPP_PRIMARYTYPE: return "primary_type";
        case MAPP_STATUS: return "status";
        case MAPP_IMAGENAME: break;
    }
    return "";
}

}  // namespace wembleton
