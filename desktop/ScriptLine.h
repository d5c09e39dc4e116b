#pragma once

#include <optional>
#include <string>
#include <vector>

// One line of an automation script, cut into its command and arguments. Arguments are
// separated by blanks; an argument in double quotes may hold blanks, with \" and \\ as
// escapes. `rest` keeps the raw text after the command (for `tap-text`).
struct ScriptLine {
    std::string command;
    std::vector<std::string> arguments;
    std::string rest;

    // Nothing for a blank line or a "#" comment; `error` is set for an unterminated quote.
    static std::optional<ScriptLine> parse(const std::string& line, std::string& error);
};
