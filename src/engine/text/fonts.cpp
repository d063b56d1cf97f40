#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Every system font is Noto Sans, and every script of the game's languages is drawn in a Noto family
/// that is named here, so that the game looks the same on every machine whatever else it has: a
/// machine's fallback may draw a script in a font whose letters run out of their box. Arabic comes
/// first among them, as letters of two fonts do not join and some fallbacks lack Urdu letters.
constexpr const char* kSystemFamilies = "Noto Sans,Noto Sans Arabic";

/// These follow the Han family, which holds none of their letters.
constexpr const char* kOtherScriptFamilies =
    ",Noto Sans Devanagari,Noto Sans Gurmukhi,Noto Sans Bengali,Noto Sans Tamil,Noto Sans Telugu"
    ",Noto Sans Thai,Noto Sans Myanmar";

std::string lowerCase(std::string text) {
    for (char& letter : text) letter = g_ascii_tolower(letter);
    return text;
}

std::optional<FontChoice> loadFontFile(const std::string& name, const std::string& path) {
    const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
    if (!FcConfigAppFontAddFile(nullptr, file)) {
        logWarning("Damaged font: %s", name.c_str());
        return std::nullopt;
    }
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_context_get_font_map(textContext())));

    const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
    for (int i = 0; i < added->nfont; ++i) {
        FcChar8* source = nullptr;
        FcChar8* family = nullptr;
        FcPatternGetString(added->fonts[i], FC_FILE, 0, &source);
        FcPatternGetString(added->fonts[i], FC_FAMILY, 0, &family);
        if (source && family && FcStrCmp(source, file) == 0) {
            return FontChoice{reinterpret_cast<const char*>(family) + std::string(",") + kSystemFamilies};
        }
    }
    logWarning("Damaged font: %s", name.c_str());
    return std::nullopt;
}

PangoContext* makeContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    // The player's locale must not change the choice of fonts. Han, kana and Hangul runs are given
    // the text language by the layout instead.
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

}  // namespace

const FontChoice* chooseFont(const std::string& name) {
    static const FontChoice kRegular{kSystemFamilies, PANGO_WEIGHT_NORMAL};
    static const FontChoice kHeavy{kSystemFamilies, PANGO_WEIGHT_BOLD};
    static std::map<std::string, std::optional<FontChoice>> loaded;

    const std::string lower = lowerCase(name);
    if (!lower.ends_with(".ttf")) {
        const bool isHeavy =
            lower.find("bold") != std::string::npos || lower.find("black") != std::string::npos;
        return isHeavy ? &kHeavy : &kRegular;
    }

    auto found = loaded.find(name);
    if (found == loaded.end()) {
        const std::string path = files().find(name);
        if (path.empty()) {
            reportMissingFile(name);
            return nullptr;
        }
        found = loaded.emplace(name, loadFontFile(name, path)).first;
    }
    return found->second ? &*found->second : nullptr;
}

/// The Han family is named after the region of `eastAsian`: each of its fonts holds every region's
/// forms, and its name decides which are drawn by default.
std::string familiesFor(const FontChoice& font, PangoLanguage* eastAsian) {
    const char* han = ",Noto Sans CJK SC";
    if (pango_language_matches(eastAsian, "zh-hk;zh-hant-hk;zh-mo;zh-hant-mo")) {
        han = ",Noto Sans CJK HK";
    } else if (pango_language_matches(eastAsian, "zh-hant;zh-tw")) {
        han = ",Noto Sans CJK TC";
    } else if (pango_language_matches(eastAsian, "ja")) {
        han = ",Noto Sans CJK JP";
    } else if (pango_language_matches(eastAsian, "ko")) {
        han = ",Noto Sans CJK KR";
    }
    return font.families + han + kOtherScriptFamilies;
}

namespace {

/// Runs of other scripts keep the context's language, which lets no locale in.
PangoLanguage*& currentLanguage() {
    static PangoLanguage* language = pango_language_from_string("en");
    return language;
}

}  // namespace

void setTextLanguage(std::string_view tag) {
    PangoLanguage* language = pango_language_from_string(tag.empty() ? "en" : std::string(tag).c_str());
    // The labels in sight take the new language when they are next drawn.
    if (std::exchange(currentLanguage(), language) != language) Node::noteChange();
}

PangoLanguage* textLanguage() {
    return currentLanguage();
}

PangoContext* textContext() {
    static PangoContext* const kContext = makeContext();
    return kContext;
}

}  // namespace engine
