/*
 * Cuts a line of text into words and hands them out one at a time, as text or as checked numbers.
 * splitWords walks along a view that the two take functions shorten from the front. Arguments
 * moves an index over the result, and its typed getters all go through word(), so a word is used
 * up even when its conversion then throws.
 */
#include "playtest/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wembleton::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
/// Keeps every count of steps well inside an int.
constexpr double kLargestNumber = 1e7;

/// Each takes its word off the front of `line`.
Word takeQuoted(std::string_view& line) {
    Word word{.isQuoted = true};
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return word;
        }
        // A backslash keeps the next character as it is, so \" does not end the word and \t gives
        // a plain t.
        const bool escapes = line[at] == '\\' && at + 1 < line.size();
        if (escapes) ++at;
        word.text += escapes && line[at] == 'n' ? '\n' : line[at];
    }
    throw PlayError("a quote is not closed");
}

Word takePlain(std::string_view& line) {
    // A search that finds nothing gives npos, the largest value, so the size wins. A # also ends a
    // word it touches: ab#c gives ab.
    const std::size_t end = std::min({line.find_first_of(kBlanks), line.find('#'), line.size()});
    Word word{.text = std::string(line.substr(0, end))};
    line.remove_prefix(end);
    return word;
}

}  // namespace

std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    while (true) {
        // A line of blanks gives npos here and is emptied. What remains starts with a character
        // that takePlain accepts, so each round shortens the line.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#') return words;
        words.push_back(line.front() == '"' ? takeQuoted(line) : takePlain(line));
    }
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Comparing with last refuses 12px, and isfinite refuses inf and nan, which from_chars
    // accepts.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return {};
    return number;
}

Word Arguments::word() {
    if (remaining() == 0) throw PlayError("an argument is missing");
    return words_[next_++];
}

float Arguments::number() {
    const std::string given = text();
    const auto value = parseNumber(given);
    if (!value) throw PlayError(given + " is not a number");
    if (std::abs(*value) > kLargestNumber) throw PlayError(given + " is too large");
    return static_cast<float>(*value);
}

float Arguments::seconds() {
    const float value = number();
    if (value < 0) throw PlayError("a time cannot be negative");
    return value;
}

// The limit of 1e7 lies below 2^24, so whole numbers pass through float unchanged.
int Arguments::count() {
    const float value = number();
    if (value < 0 || value != std::floor(value)) throw PlayError("a count must be a whole number, 0 or more");
    return static_cast<int>(value);
}

Arguments Arguments::rest() {
    std::vector<Word> words;
    while (remaining() > 0) words.push_back(word());
    return Arguments(std::move(words));
}

}  // namespace wembleton::playtest
