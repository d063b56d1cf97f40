#pragma once

#include <array>
#include <map>
#include <string>

namespace wembleton {

/// What can be known of a promoted app.
enum MoreAppDetail {
    MAPP_APPID,
    MAPP_ANDROIDPACKAGE,
    MAPP_ANDROIDICONURL,
    MAPP_ANDROIDAPPNAME,
    MAPP_ANDROIDURL,
    MAPP_CATEGORY,
    MAPP_ISFAMILY,
    MAPP_PLATFORMTYPE,
    MAPP_PRIMARYTYPE,
    MAPP_STATUS,
    /// The picture to show: the icon, if that was cached when the app was filed, else a stand-in.
    MAPP_IMAGENAME,
};

inline constexpr std::array enum_MoreAppDetail{
    "MAPP_APPID",       "MAPP_ANDROIDPACKAGE", "MAPP_ANDROIDICONURL", "MAPP_ANDROIDAPPNAME",
    "MAPP_ANDROIDURL",  "MAPP_CATEGORY",       "MAPP_ISFAMILY",       "MAPP_PLATFORMTYPE",
    "MAPP_PRIMARYTYPE", "MAPP_STATUS",         "MAPP_IMAGENAME",
};

inline const char* getMoreAppStringForEnum(MoreAppDetail field) {
    return enum_MoreAppDetail.at(field);
}

/// The service's categories are numbered from 1. "" for any other number.
inline const char* getMoreAppCategoryName(int number) {
    constexpr std::array kNames{"Similar Games", "New Games", "Other Games", "Promoted Games"};
    return number >= 1 && number <= std::ssize(kNames) ? kNames[number - 1] : "";
}

/// One of the publisher's other apps. Any of its details may be missing.
class PromotedApp {
public:
    bool has(MoreAppDetail field) const { return details_.contains(getMoreAppStringForEnum(field)); }
    /// "" for a detail that is missing.
    std::string get(MoreAppDetail field) const {
        return has(field) ? details_.at(getMoreAppStringForEnum(field)) : "";
    }
    void set(MoreAppDetail field, std::string value) {
        details_[getMoreAppStringForEnum(field)] = std::move(value);
    }

private:
    std::map<std::string, std::string> details_;
};

/// Apps by group, and then by their number in it, from "1". The numbers are texts, so a walk meets
/// "10" before "2".
using AppGroups = std::map<std::string, std::map<std::string, PromotedApp>>;

}  // namespace wembleton
