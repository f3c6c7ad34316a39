// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/CommandLine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Runs HandleCommandLine inside the test process and checks what it decides and prints. Each test
// gives its words to Brozets, which puts the program's name before them, passes two string streams
// for standard output and standard error, and hands back both texts with the status. An empty
// status goes with a command line that starts the game; the refusals give ExitUsage, and help and
// version give ExitSuccess.
struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// The command line "brozets ARGUMENTS...".
Outcome Brozets(std::vector<const char*> arguments)
{
    // The handler gets an argv like main's, so {"--help"} becomes two entries and argc is 2. No
    // null pointer follows the last entry here, so argc alone marks the end.
    arguments.insert(arguments.begin(), "brozets");
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status
        = HandleCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {status, out.str(), err.str()};
}

std::string FirstLine(const std::string& text)
{
    // Without a line break, find gives npos and substr returns the whole text.
    return text.substr(0, text.find('\n'));
}

TEST(CommandLine, noArgumentsStartTheGame)
{
    for (const auto& arguments : {std::vector<const char*> {}, {"--"}}) {
        const Outcome outcome = Brozets(arguments);
        EXPECT_FALSE(outcome.status.has_value());
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(CommandLine, helpShowsTheUsageAndEveryOptionOnStandardOutput)
{
    const Outcome outcome = Brozets({"--help"});
    // An empty status equals no value, so this also fails if the handler would have gone on to the
    // game.
    EXPECT_EQ(outcome.status, ExitSuccess);
    EXPECT_EQ(FirstLine(outcome.out), "Utilisation : brozets [OPTION]");
    for (const CommandLineOption& option : CommandLineOptions()) {
        // The line break and indent before the name and the space after it keep a mention in
        // running text, or a longer option with the same beginning, from matching.
        const std::string line = "\n  " + std::string(option.name) + " ";
        const auto at = outcome.out.find(line);
        // Stops the test here, since the search for the help text starts from this position.
        ASSERT_NE(at, std::string::npos) << option.name;
        EXPECT_NE(outcome.out.find(option.help, at), std::string::npos) << option.name;
    }
    EXPECT_NE(outcome.out.find("<https://brozets.fr/>"), std::string::npos);
    EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, versionShowsTheProgramsVersionThenItsLicence)
{
    const Outcome outcome = Brozets({"--version"});
    EXPECT_EQ(outcome.status, ExitSuccess);
    EXPECT_EQ(FirstLine(outcome.out), "brozets 1.1.0.0");
    EXPECT_NE(outcome.out.find("\nCopyright (C) 2026 "), std::string::npos);
    EXPECT_NE(outcome.out.find("GNU GPL version 3 ou ultérieure"), std::string::npos);
    EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, theFirstOptionDecides)
{
    EXPECT_EQ(FirstLine(Brozets({"--version", "--help"}).out), "brozets 1.1.0.0");
    EXPECT_EQ(Brozets({"--help", "-reverse"}).status, ExitSuccess);
    const Outcome refused = Brozets({"-reverse", "--help"});
    EXPECT_EQ(refused.status, ExitUsage);
    EXPECT_EQ(refused.out, "");
}

// Qt's own options, abbreviations and near misses are refused like any other word.
TEST(CommandLine, anythingElseIsOneFrenchLineOnStandardErrorAndStatusTwo)
{
    // The message quotes the first word refused, so "fusion" after "-style" goes unnamed. A lone
    // "-" and an empty word count as arguments, not options, and so does "--help" once "--" has
    // ended the options.
    const struct {
        std::vector<const char*> arguments;
        std::string line;
    } cases[] = {
        {{"-reverse"}, "brozets : option inconnue « -reverse »"},
        {{"-style", "fusion"}, "brozets : option inconnue « -style »"},
        {{"-platform=offscreen"}, "brozets : option inconnue « -platform=offscreen »"},
        {{"--help=yes"}, "brozets : option inconnue « --help=yes »"},
        {{"--vers"}, "brozets : option inconnue « --vers »"},
        {{"-h"}, "brozets : option inconnue « -h »"},
        {{"--Help"}, "brozets : option inconnue « --Help »"},
        {{"mots.txt"}, "brozets : argument inattendu « mots.txt »"},
        {{"-"}, "brozets : argument inattendu « - »"},
        {{""}, "brozets : argument inattendu «  »"},
        {{"--", "--help"}, "brozets : argument inattendu « --help »"},
    };
    for (const auto& [arguments, line] : cases) {
        const Outcome outcome = Brozets(arguments);
        EXPECT_EQ(outcome.status, ExitUsage) << line;
        EXPECT_EQ(outcome.out, "") << line;
        EXPECT_EQ(outcome.err, line + " ; « brozets --help » donne la liste des options\n");
    }
}

TEST(CommandLine, controlCharactersOfARefusedArgumentReachTheTerminalEscaped)
{
    const Outcome outcome = Brozets({"--\x1B[2J\t\x7F"});
    EXPECT_EQ(outcome.status, ExitUsage);
    // Each control byte becomes \x and two uppercase hex digits, the tab giving \x09, while the
    // printable "[2J" passes unchanged.
    EXPECT_EQ(FirstLine(outcome.err),
        "brozets : option inconnue « --\\x1B[2J\\x09\\x7F » ; « brozets --help » donne la liste "
        "des options");
}

} // namespace
