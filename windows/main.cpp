// SPDX-License-Identifier: GPL-3.0-or-later
// Brozets: a word falls, drop it into the basket of its category.
#include "CommandLine.h"
#include "Program.h"
#include "content/EmbeddedResources.h"
#include "platform/qt/QtBackend.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace
{

// Qt found nowhere to open the windows: most often there is no display at all (a terminal with
// no desktop, a remote shell without X forwarding). One line says so, with Qt's own words.
[[noreturn]] void CannotOpenWindows(const std::string& detail)
{
    std::cerr << "brozets : impossible d'ouvrir la fenêtre du jeu, aucun écran n'est accessible "
                 "(Qt : "
              << detail << ")" << std::endl;
    // Qt is half made: leave without running its destructors.
    std::_Exit(ExitFailure);
}

} // namespace

int main(int argc, char** argv)
{
    // Before the options: --check-words compares the teacher's lists with the embedded ones.
    InstallResources(EmbeddedResources());
    if (const std::optional<int> status = HandleCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    QtBackend backend(argc > 0 ? argv[0] : "brozets", CannotOpenWindows);
    return RunProgram();
}
