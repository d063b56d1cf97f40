#pragma once

// The options that the game and the playtest tool share.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/window.h"

namespace wembleton {

inline constexpr int kBadUsage = 2;

inline void addSizeOption(CLI::App& command, std::optional<engine::Size>& size, const std::string& help) {
    const auto read = [&size](const std::string& text) {
        size = engine::parseWindowSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192, not " + text);
    };
    command.add_option_function<std::string>("--size", read, help)->type_name("WxH");
}

inline void addSetOption(CLI::App& command, std::vector<std::string>& overrides) {
    const auto check = [](const std::string& text) -> std::string {
        const std::size_t sign = text.find('=');
        return sign == 0 || sign == std::string::npos ? "expected KEY=VALUE, not " + text : "";
    };
    command.add_option("--set", overrides, "Override a key that the host writes")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(check);
}

/// Answers the exit status if the program has nothing more to do: after help, or after a mistake.
inline std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv) {
    command.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + " (see --help)\n";
    });
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return command.exit(error) == 0 ? 0 : kBadUsage;
    }
    return std::nullopt;
}

}  // namespace wembleton
