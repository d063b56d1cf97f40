#pragma once

#include <string_view>

namespace engine {

/// The language of the texts drawn from now on, as a BCP-47 tag such as "ja" or "zh-Hant". It picks
/// the regional forms of the characters that Chinese, Japanese and Korean share; the player's locale
/// never does. Until it is set, and in a language that writes none of them, Han characters are
/// Japanese in a text with kana and Simplified Chinese otherwise. An empty tag is "en".
void setTextLanguage(std::string_view tag);

}  // namespace engine
