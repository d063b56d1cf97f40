#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Every system font is this one, so that the game looks the same on every machine. Arabic is
/// named because the usual fallback lacks Urdu letters, and letters of two fonts do not join.
constexpr const char* kSystemFamilies = "Noto Sans,Noto Sans Arabic";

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

namespace {

/// Runs of other scripts keep the context's language, which lets no locale in.
PangoLanguage*& currentLanguage() {
    static PangoLanguage* language = pango_language_from_string("en");
    return language;
}

}  // namespace

void setTextLanguage(std::string_view tag) {
    currentLanguage() = pango_language_from_string(tag.empty() ? "en" : std::string(tag).c_str());
}

PangoLanguage* textLanguage() {
    return currentLanguage();
}

PangoContext* textContext() {
    static PangoContext* const kContext = makeContext();
    return kContext;
}

}  // namespace engine
