// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "TeacherWords.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <string>

namespace
{

// Answers the program's options from a single table. HandleCommandLine looks the first argument up
// in Options, runs that row's function and returns its status; an argument without a row is
// refused with one line on `err`. The functions are declared ahead of the table because it stores
// their addresses, while PrintHelp in turn walks the table to list it.
int PrintHelp(std::ostream& out, std::ostream& err);
int PrintVersion(std::ostream& out, std::ostream& err);
int CheckTeacherWords(std::ostream& out, std::ostream& err);

// A new option is one more row; `--help` lists it on its own.
constexpr std::array Options {
    CommandLineOption {"--help", "affiche cette aide et quitte", PrintHelp},
    CommandLineOption {"--version", "affiche la version et quitte", PrintVersion},
    CommandLineOption {
        "--check-words", "vérifie les listes de mots de l'enseignant et quitte", CheckTeacherWords},
};

int PrintHelp(std::ostream& out, std::ostream&)
{
    out << "Utilisation : brozets [OPTION]\n"
           "Révise la grammaire française : un mot tombe, dirige-le avec les flèches du\n"
           "clavier vers le panier de sa catégorie. Sans option, le jeu s'ouvre en plein\n"
           "écran.\n"
           "\n";
    // The first pass finds the longest name, the second pads to it plus two spaces: with
    // "--check-words" at 13 characters, "--help" is followed by 13 - 6 + 2 = 9 spaces.
    std::size_t width = 0;
    for (const CommandLineOption& option : Options)
        width = std::max(width, option.name.size());
    for (const CommandLineOption& option : Options)
        out << "  " << option.name << std::string(width - option.name.size() + 2, ' ')
            << option.help << '\n';
    out << "\n"
           "Code de sortie : 0 si tout va bien, 1 si le jeu ne peut pas s'ouvrir (pas d'écran)\n"
           "ou si --check-words trouve une liste inutilisable, 2 si la ligne de commande est\n"
           "fausse.\n"
           "\n"
           "Page d'accueil de Brozets : <https://brozets.fr/>\n";
    return ExitSuccess;
}

int PrintVersion(std::ostream& out, std::ostream&)
{
    out << "brozets " BROZETS_VERSION "\n"
           "Copyright (C) 2026 les développeurs de Brozets\n"
           "Licence GPLv3+ : GNU GPL version 3 ou ultérieure "
           "<https://gnu.org/licenses/gpl.html>.\n"
           "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
           "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n";
    return ExitSuccess;
}

int CheckTeacherWords(std::ostream& out, std::ostream&)
{
    // CheckWords returns 0 or 1, the values of ExitSuccess and ExitFailure. Its whole report goes
    // to `out`, problems included.
    return CheckWords(WordFoldersFromEnvironment(), out);
}

// An argument as the error line shows it: control characters, which could move the terminal's
// cursor or change its colours, are written as \xHH.
std::string Quoted(std::string_view argument)
{
    std::string quoted = "« ";
    for (const char c : argument) {
        // Where char is signed, the bytes of an accented UTF-8 letter are negative and would pass
        // for control characters; as unsigned they are 0x80 or more and are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Room for the backslash, the x, two hex digits and the closing zero: ESC becomes
            // \x1B.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + " »";
}

// After "--", every argument is an operand, whatever it looks like.
int RefuseArgument(std::ostream& err, std::string_view argument, bool afterOptions = false)
{
    // A lone "-" counts as an argument, not an option; "-x" is an unknown option, but an
    // unexpected argument once "--" has gone before it.
    const bool isOption = !afterOptions && argument.size() > 1 && argument.front() == '-';
    err << "brozets : " << (isOption ? "option inconnue " : "argument inattendu ")
        << Quoted(argument) << " ; « brozets --help » donne la liste des options" << std::endl;
    return ExitUsage;
}

} // namespace

std::span<const CommandLineOption> CommandLineOptions()
{
    // The table is constexpr at namespace scope, so the span stays valid for the whole run.
    return Options;
}

std::optional<int> HandleCommandLine(
    int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    // The first argument settles everything, as each path below returns or breaks: "--help foo"
    // prints the help and never looks at foo.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            // A "--" with nothing after it starts the game, as no argument at all does; anything
            // after it is refused, even "--help".
            if (i + 1 < argc)
                return RefuseArgument(err, argv[i + 1], true);
            break;
        }
        const auto option = std::find_if(Options.begin(), Options.end(),
            [&](const CommandLineOption& o) { return o.name == argument; });
        if (option == Options.end())
            return RefuseArgument(err, argument);
        const int status = option->run(out, err);
        out.flush();
        return status;
    }
    return std::nullopt;
}
