#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>

#include "engine/text/text_language.h"

namespace engine {

template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(object); }
};

/// Owns a C object through the function that frees it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

struct FontChoice {
    /// The font's own families and then those of the system font, in order of preference, with commas
    /// between. `familiesFor` adds those of the other scripts.
    std::string families;
    PangoWeight weight = PANGO_WEIGHT_NORMAL;
};

/// What a style's font name stands for. Null for a font file that is missing or damaged.
const FontChoice* chooseFont(const std::string& name);

/// Every family that a text in the font may be drawn with, in order of preference: those of the font,
/// the Han family that draws the forms of `eastAsian`, and those of the other scripts.
std::string familiesFor(const FontChoice& font, PangoLanguage* eastAsian);

/// The one that `setTextLanguage` set last: the same object for as long as the language stays.
PangoLanguage* textLanguage();

/// Lays out in points, without hinting, so that a text measures the same at every pixel density.
PangoContext* textContext();

}  // namespace engine
