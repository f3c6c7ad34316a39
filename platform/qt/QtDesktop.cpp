// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry on a Linux desktop: the arguments as given (the locale's bytes, passed on
// unchanged), and the Qt backend.
#include "QtBackend.h"
#include "platform/Desktop.h"

#include <cstdlib>
#include <iostream>

namespace
{

int exitStatus = EXIT_FAILURE;

// Qt found nowhere to open the windows: most often there is no display at all (a terminal with
// no desktop, a remote shell without X forwarding). One line says so, with Qt's own words.
[[noreturn]] void CannotOpenWindows(const std::string& detail)
{
    std::cerr << "brozets : impossible d'ouvrir la fenêtre du jeu, aucun écran n'est accessible "
                 "(Qt : "
              << detail << ")" << std::endl;
    // Qt is half made: leave without running its destructors.
    std::_Exit(exitStatus);
}

} // namespace

std::vector<std::string> Desktop::Arguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    if (arguments.empty())
        arguments.emplace_back("brozets");
    return arguments;
}

std::unique_ptr<Backend> Desktop::Open(const std::string& programName, int failure)
{
    exitStatus = failure;
    return std::make_unique<qt::QtBackend>(programName.c_str(), CannotOpenWindows);
}
