/*
 * Converts text between the engine's UTF-8 and Java's UTF-16. Both directions run through
 * transcode(), which decodes one code point at a time with RapidJSON and encodes it again for the
 * other side.
 */
#include "jni/java_text.h"

#include <rapidjson/encodings.h>
#include <rapidjson/stream.h>

namespace wembleton {
namespace {

constexpr unsigned kReplacement = 0xFFFD;

template <class Unit>
struct Appender {
    using Ch = Unit;

    std::basic_string<Unit> text;

    void Put(Unit unit) { text.push_back(unit); }
};

// A proper UTF-16 pair has already been joined into one code point by the decoder, so a surrogate
// that still turns up is malformed.
bool isSurrogate(unsigned codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

template <class From, class To>
std::basic_string<typename To::Ch> transcode(std::basic_string<typename From::Ch> source) {
    const std::size_t length = source.size();
    // The decoder reads a whole sequence before it judges it, even one that the text cuts short.
    source.append(4, 0);

    Appender<typename To::Ch> result;
    for (std::size_t at = 0; at < length;) {
        rapidjson::GenericStringStream<From> rest(source.data() + at);
        unsigned codePoint = 0;
        const bool valid = From::Decode(rest, &codePoint) && !isSurrogate(codePoint);
        To::Encode(result, valid ? codePoint : kReplacement);
        // After a malformed sequence only one unit is skipped, so that good text right behind it
        // survives: the bytes E2 82 41 become two U+FFFD and then "A".
        at += valid ? rest.Tell() : 1;
    }
    return result.text;
}

using Utf8 = rapidjson::UTF8<char>;
using Utf16 = rapidjson::UTF16<char16_t>;

}  // namespace

jstring toJava(JNIEnv* env, const std::string& utf8) {
    const std::u16string units = transcode<Utf8, Utf16>(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, 0);
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return transcode<Utf16, Utf8>(std::move(units));
}

}  // namespace wembleton
