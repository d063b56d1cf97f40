/*
 * Checks which texts parseJson accepts when exponents, digit counts or nesting go to extremes;
 * each case pairs a text with whether it is read.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, WildNumbersAndDeepNestingDoNoHarm) {
    const std::string zeros(5000, '0');
    const std::pair<std::string, bool> cases[] = {
        {"[0.0000000001e-2147483639]", false},
        {"[0.0000000001E-0002147483639]", false},
        {R"(["\\", 0.0000000001e-2147483639])", false},
        {R"(["\"e-2147483639"])", true},
        {"[1e-999999, 1.5e-" + zeros + "3]", true},
        {"[1e2147483648]", false},
        {"[1" + zeros + "]", false},
        {"[0." + zeros + "1e5001]", true},
        {std::string(500000, '[') + std::string(500000, ']'), true},
        {"", false},
    };
    for (const auto& [text, isRead] : cases) {
        EXPECT_EQ(parseJson(text).has_value(), isRead) << text.substr(0, 50);
    }
}

}  // namespace
}  // namespace engine
