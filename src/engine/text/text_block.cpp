#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// These keep any text and style within the integer units of the layout library.
constexpr std::size_t kMaxTextBytes = 4096;
constexpr float kMaxLineWidth = 100'000;

/// Every text is shaped at this size and then scaled, as finding fonts for a new size is slow.
constexpr float kShapingSize = 64;

/// Arabic and Myanmar fonts ask for lines twice as tall as their letters, which would shrink a text
/// for nothing. A line gets no more than this above and below its baseline, unless its ink needs it.
constexpr float kUsualAscent = 1.1f * kShapingSize;
constexpr float kUsualDescent = 0.35f * kShapingSize;

constexpr float kLeastShrink = 0.05f;
/// Below this, a word in two halves is easier to read than a whole one.
constexpr float kLeastShrinkForWholeWords = 0.25f;
constexpr int kSearchRounds = 7;
/// A line this much narrower than the room for it, in the layout's units, is surely not broken.
constexpr int kUnbrokenMargin = PANGO_SCALE;

float fromUnits(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

int toUnits(float points) {
    return static_cast<int>(points * PANGO_SCALE);
}

/// Where a line sits across its box, 0 to 1.
float shareOf(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5f : 1;
}

float shareOf(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5f : 1;
}

bool isEastAsian(PangoScript script) {
    return script == PANGO_SCRIPT_HAN || script == PANGO_SCRIPT_HIRAGANA || script == PANGO_SCRIPT_KATAKANA ||
           script == PANGO_SCRIPT_BOPOMOFO || script == PANGO_SCRIPT_HANGUL;
}

bool hasKana(const char* text) {
    for (; *text; text = g_utf8_next_char(text)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(text));
        if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA) return true;
    }
    return false;
}

/// Chinese, Japanese and Korean share characters but draw some differently. A language that writes
/// none of them leaves only kana to tell Japanese from Chinese.
PangoLanguage* eastAsianLanguageFor(const char* text) {
    PangoLanguage* language = textLanguage();
    if (pango_language_matches(language, "zh;ja;ko")) return language;
    return pango_language_from_string(hasKana(text) ? "ja" : "zh-cn");
}

/// Shaping follows the language too, so the East Asian runs are marked with it; the others keep the
/// context's language.
void markEastAsianRuns(PangoAttrList* attributes, const char* text, PangoLanguage* language) {
    const Owned<PangoScriptIter, pango_script_iter_free> runs(pango_script_iter_new(text, -1));
    do {
        const char* start = nullptr;
        const char* end = nullptr;
        PangoScript script = PANGO_SCRIPT_COMMON;
        pango_script_iter_get_range(runs.get(), &start, &end, &script);
        if (!isEastAsian(script)) continue;
        PangoAttribute* attribute = pango_attr_language_new(language);
        attribute->start_index = static_cast<guint>(start - text);
        attribute->end_index = static_cast<guint>(end - text);
        pango_attr_list_insert(attributes, attribute);
    } while (pango_script_iter_next(runs.get()));
}

void fillLayout(PangoLayout* layout, const std::string& text, const TextStyle& style,
                const FontChoice& font) {
    const auto length = static_cast<gssize>(std::min(text.size(), kMaxTextBytes));
    const Owned<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), length));
    pango_layout_set_text(layout, valid.get(), -1);

    PangoLanguage* eastAsian = eastAsianLanguageFor(valid.get());
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), familiesFor(font, eastAsian).c_str());
    pango_font_description_set_weight(description.get(), style.bold ? PANGO_WEIGHT_BOLD : font.weight);
    pango_font_description_set_absolute_size(description.get(), toUnits(kShapingSize));
    pango_layout_set_font_description(layout, description.get());

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    if (style.underlined)
        pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    markEastAsianRuns(attributes.get(), valid.get(), eastAsian);
    pango_layout_set_attributes(layout, attributes.get());
}

}  // namespace

TextBlock::TextBlock(const std::string& text, const TextStyle& style) : style_(style) {
    const FontChoice* font = !text.empty() && style.fontSize > 0 ? chooseFont(style.font) : nullptr;
    if (font) {
        layout_.reset(pango_layout_new(textContext()));
        fillLayout(layout_.get(), text, style, *font);
        if (style.shrinksToFit) {
            shrinkToFit();
        } else {
            breakLines(1, PANGO_WRAP_WORD_CHAR);
        }
    }
    size_ = {style.box.width > 0 ? style.box.width : std::ceil(extent_.width * scale_),
             style.box.height > 0 ? style.box.height : std::ceil(extent_.height * scale_)};
    align();
}

void TextBlock::shrinkToFit() {
    if (fitsAt(1, PANGO_WRAP_WORD)) return;
    // Lines that need no breaking are the same at any narrower shrink, so only the shrinks at which the
    // text is too wide to stay as it is are laid out again.
    const bool isUnbroken =
        std::ranges::all_of(lines_, [](const Line& line) { return line.glyphs->is_paragraph_start; });
    if (!isUnbroken) {
        pango_layout_set_width(layout_.get(), -1);
        measureLines();
    }
    unbroken_ = {extent_, widestLine()};
    const bool keepsWords = fitsAt(kLeastShrinkForWholeWords, PANGO_WRAP_WORD);
    const PangoWrapMode wrap = keepsWords ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR;
    float fitting = keepsWords ? kLeastShrinkForWholeWords : kLeastShrink;
    float tooLarge = 1;
    for (int round = 0; round < kSearchRounds; ++round) {
        const float middle = (fitting + tooLarge) / 2;
        (fitsAt(middle, wrap) ? fitting : tooLarge) = middle;
    }
    breakLines(fitting, wrap);
}

bool TextBlock::fitsAt(float shrink, PangoWrapMode wrap) {
    const int width = widthAt(shrink);
    if (unbroken_ && (width < 0 || unbroken_->widest < width - kUnbrokenMargin)) {
        scale_ = style_.fontSize / kShapingSize * shrink;
        extent_ = unbroken_->extent;
    } else {
        breakLines(shrink, wrap);
    }
    const auto fits = [this](float length, float room) { return room <= 0 || length * scale_ <= room; };
    return fits(extent_.width, style_.box.width) && fits(extent_.height, style_.box.height);
}

int TextBlock::widthAt(float shrink) const {
    const float width = std::min(style_.box.width / (style_.fontSize / kShapingSize * shrink), kMaxLineWidth);
    return width > 0 ? toUnits(width) : -1;
}

int TextBlock::widestLine() const {
    int widest = 0;
    for (const Line& line : lines_) {
        PangoRectangle logical;
        pango_layout_line_get_extents(line.glyphs, nullptr, &logical);
        widest = std::max(widest, logical.width);
    }
    return widest;
}

/// Stacks the lines, each starting at x 0.
void TextBlock::breakLines(float shrink, PangoWrapMode wrap) {
    scale_ = style_.fontSize / kShapingSize * shrink;
    pango_layout_set_width(layout_.get(), widthAt(shrink));
    pango_layout_set_wrap(layout_.get(), wrap);
    measureLines();
}

void TextBlock::measureLines() {
    const float fullScale = style_.fontSize / kShapingSize;
    lines_.clear();
    extent_ = {};
    for (GSList* item = pango_layout_get_lines_readonly(layout_.get()); item; item = item->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(glyphs, &ink, &logical);
        const float ascent =
            std::min(fromUnits(PANGO_ASCENT(logical)), std::max(kUsualAscent, fromUnits(PANGO_ASCENT(ink))));
        const float descent = std::min(fromUnits(PANGO_DESCENT(logical)),
                                       std::max(kUsualDescent, fromUnits(PANGO_DESCENT(ink))));
        if (!lines_.empty()) extent_.height += style_.lineSpacing / fullScale;
        lines_.push_back({glyphs, {0, extent_.height + ascent}});
        extent_.width = std::max(extent_.width, fromUnits(logical.width));
        extent_.height += ascent + descent;
    }
}

void TextBlock::align() {
    const Size room = size_ * (1 / scale_);
    for (Line& line : lines_) {
        PangoRectangle logical;
        pango_layout_line_get_extents(line.glyphs, nullptr, &logical);
        line.start.x = (room.width - fromUnits(logical.width)) * shareOf(style_.hAlign);
        line.start.y += (room.height - extent_.height) * shareOf(style_.vAlign);
    }
}

Rect TextBlock::inkBox() const {
    Rect all;
    for (const Line& line : lines_) {
        PangoRectangle ink;
        pango_layout_line_get_extents(line.glyphs, &ink, nullptr);
        const Vec2 corner = (line.start + Vec2{fromUnits(ink.x), fromUnits(ink.y)}) * scale_;
        all = hull(all, {corner.x, corner.y, fromUnits(ink.width) * scale_, fromUnits(ink.height) * scale_});
    }
    return all;
}

}  // namespace engine
