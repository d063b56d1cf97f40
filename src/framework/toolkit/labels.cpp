/*
 * Translates English texts and builds labels in a font that suits the current language.
 * `LanguageID` drives it all: it picks the entry in a text's translation array, and row 0 alone
 * gets the game font and line spacing. `createLabelTTF` translates and hands over to
 * `createVerbatimLabel`, while `createLabel` bypasses both. The stored row and the current one are
 * separate: `SetMultilanguage` writes the first and `useLanguage` changes the second.
 */
#include "framework/toolkit/labels.h"

#include <algorithm>
#include <array>

#include "engine/storage/property_list.h"
#include "engine/text/text_language.h"
#include "framework/globals.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

constexpr float kLargestSystemSize = 44;

/// The language of each row of the translation table. Its Chinese is written in simplified characters.
constexpr std::array<const char*, 32> kLanguageTags{
    "en", "fr", "de", "nl", "zh-Hans", "it",  "id", "ko", "ar", "vi", "es", "fa", "pt", "ja", "ru", "hi",
    "el", "tr", "th", "hu", "ms",      "fil", "tl", "pa", "ha", "my", "uk", "ro", "ta", "bn", "te", "pl",
};

bool isDefaultLanguage() {
    return LanguageID == 0;
}

}  // namespace

std::string MultiLanguage(std::string_view english) {
    // Without a table nothing can be looked up, so the English comes back and is not reported as
    // missing.
    if (!towerPositions || english.empty()) return std::string(english);

    const Property& rows = (*towerPositions)[english];
    if (rows.isNull()) reportMissingText(english);
    // A text the table lacks ends here too, right after its report. An entry of another kind falls
    // back to English without one.
    if (rows.kind() != Property::Kind::Array) return std::string(english);

    const Property& translation = rows[LanguageID];
    if (translation.kind() != Property::Kind::String) return std::string(english);
    // The text ends at its first NUL character. Without one, `find` gives npos and `substr` keeps
    // the whole string.
    return translation.asString().substr(0, translation.asString().find('\0'));
}

void SetMultilanguage(int row) {
    keys::HLanguageID.set(row);
}

void useLanguage(int row) {
    LanguageID = row;
    // Rows 0 to 31 have a tag. For -1 or 32 texts are drawn as "en", yet `LanguageID` still holds
    // the number given.
    const bool isKnown = row >= 0 && row < static_cast<int>(kLanguageTags.size());
    engine::setTextLanguage(isKnown ? kLanguageTags[static_cast<std::size_t>(row)] : "en");
}

int GetMultilanguage() {
    return keys::HLanguageID.get();
}

Label* createLabelTTF(Node* parent, std::string_view english, float size, Size box, Vec2 position,
                      Color color, float lineSpacing) {
    return createVerbatimLabel(parent, MultiLanguage(english), size, box, position, color, lineSpacing);
}

Label* createVerbatimLabel(Node* parent, std::string text, float size, Size box, Vec2 position, Color color,
                           float lineSpacing) {
    // Font and spacing are chosen from `LanguageID` at this moment, so the row must be set before
    // the label is made.
    const TextStyle style{
        .font = isDefaultLanguage() ? kGameFont : SystemFontName,
        .fontSize = size,
        .box = box,
        .shrinksToFit = true,
        .hAlign = HAlign::Center,
        .vAlign = VAlign::Center,
        .lineSpacing = isDefaultLanguage() ? lineSpacing : 0,
        .color = color,
    };
    auto* label = parent->add<Label>(std::move(text), style);
    label->setPosition(position);
    return label;
}

Label* createLabelSystemFONT(Node* parent, std::string_view english, float size, Size box, Vec2 position,
                             Color color) {
    // A size of 60 becomes 44, and 30 stays 30. The font is replaced afterwards because row 0
    // would otherwise leave the game font in place.
    Label* label = createLabelTTF(parent, english, std::min(size, kLargestSystemSize), box, position, color);
    label->setFont(SystemFontName);
    return label;
}

Label* createLabel(Node* parent, std::string text, std::string fontFile, Vec2 position, float size,
                   Color color, int tag) {
    auto* label = make<Label>(std::move(text), std::move(fontFile), size);
    label->setAnchor({0.5f, 0.7f});
    label->setPosition(position);
    label->setTint(color);
    return parent->addChild(label, 1, tag);
}

Label* createLabelSystem(Node* parent, std::string text, std::string fontName, Vec2 position, float size,
                         Color color, int tag) {
    return createLabel(parent, std::move(text), std::move(fontName), position, size, color, tag);
}

void StringConvertToUpperCase(Label* label) {
    if (!label || !isDefaultLanguage()) return;
    std::string text = label->text();
    for (char& letter : text) {
        // Only the bytes of a to z change. Those of a multi-byte UTF-8 letter lie outside that
        // range, so accented letters stay whole and as they were.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    label->setText(std::move(text));
}

void setButtonLabelOutline(Label* label) {
    if (!label) return;
    label->setOutline(kBlack, 1);
    label->setShadow({0, 0, 0, 150}, {0, -1});
}

}  // namespace wembleton
