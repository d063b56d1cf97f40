#pragma once

#include "framework/prelude.h"

namespace wembleton {

inline constexpr const char* kGameFont = "TiltWarp-Regular-VariableFont_XROT,YROT.ttf";
inline constexpr const char* kMiniGameFont = "POETSENONE-REGULAR.ttf";

/// The English text in the language of `LanguageID`, or as it is when there is no translation. A
/// text that the table lacks is reported as missing, so numbers and names must not come this way.
std::string MultiLanguage(std::string_view english);
/// Stores the chosen row; setting `LanguageID` is left to the caller.
void SetMultilanguage(int row);
/// Makes `row` the current language: `LanguageID`, and the language that texts are drawn in.
void useLanguage(int row);
int GetMultilanguage();

/// The translated text, centred in `box` and shrunk to fit it, in the game font or (in every row
/// but 0) the system font. The line spacing applies in row 0 only.
Label* createLabelTTF(Node* parent, std::string_view english, float size, Size box, Vec2 position,
                      Color color = kWhite, float lineSpacing = 0);
/// The same for a number, a name or a text that is translated already.
Label* createVerbatimLabel(Node* parent, std::string text, float size, Size box, Vec2 position,
                           Color color = kWhite, float lineSpacing = 0);
/// Like `createLabelTTF`, but always in the system font and at 44 points at most.
Label* createLabelSystemFONT(Node* parent, std::string_view english, float size, Size box, Vec2 position,
                             Color color = kWhite);

/// Untranslated and unboxed, at z 1, anchored a little above its middle.
Label* createLabel(Node* parent, std::string text, std::string fontFile, Vec2 position, float size,
                   Color color = kWhite, int tag = Node::kNoTag);
Label* createLabelSystem(Node* parent, std::string text, std::string fontName, Vec2 position, float size,
                         Color color = kWhite, int tag = Node::kNoTag);

/// Turns a to z into capitals, in row 0 only. The label may be null.
void StringConvertToUpperCase(Label* label);
/// A thin black outline and a shadow. The label may be null.
void setButtonLabelOutline(Label* label);

}  // namespace wembleton
