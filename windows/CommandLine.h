// SPDX-License-Identifier: GPL-3.0-or-later
// The command line. The game itself takes no arguments: started without any, it opens its
// windows. A few options answer a user at a terminal instead, and end the program at once.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

// The program's exit statuses, as GNU programs have them.
constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 1; // the game cannot start, or an option found a fault
constexpr int ExitUsage = 2; // the command line is wrong

// One option: its name as typed, its line in `--help`, and what it does. `run` writes on `out`
// (standard output) and `err` (standard error) and returns the program's exit status.
struct CommandLineOption {
    std::string_view name;
    std::string_view help;
    int (*run)(std::ostream& out, std::ostream& err);
};

// Every option the program knows, in the order `--help` lists them.
std::span<const CommandLineOption> CommandLineOptions();

// Reads the arguments that follow the program's name in `argv`. Returns nothing when the game is
// to start; otherwise the exit status, once the option asked for has run or the command line has
// been refused with one line on `err`. The first option decides; "--" ends the options.
std::optional<int> HandleCommandLine(
    int argc, const char* const* argv, std::ostream& out, std::ostream& err);
