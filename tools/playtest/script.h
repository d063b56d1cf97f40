#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wembleton::playtest {

/// A command could not be understood or carried out.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool isQuoted = false;

    bool operator==(const Word&) const = default;
};

/// Splits a line at spaces, up to a `#`. Double quotes hold a word together; inside them `\"`, `\\`
/// and `\n` stand for a quote, a backslash and a line break.
std::vector<Word> splitWords(std::string_view line);

/// None unless the whole text is one finite number.
std::optional<double> parseNumber(std::string_view text);

/// The words of a command, taken from left to right. A word that is absent or unfit is a `PlayError`.
class Arguments {
public:
    explicit Arguments(std::vector<Word> words) : words_(std::move(words)) {}

    std::size_t remaining() const { return words_.size() - next_; }
    Word word();
    std::string text() { return word().text; }
    float number();
    float seconds();
    /// A whole number, 0 or more.
    int count();
    /// Takes all that are left.
    Arguments rest();

private:
    std::vector<Word> words_;
    std::size_t next_ = 0;
};

}  // namespace wembleton::playtest
