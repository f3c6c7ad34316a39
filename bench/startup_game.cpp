// SPDX-License-Identifier: GPL-3.0-or-later
// The program as main.cpp makes it, ended as soon as its start window has been shown: the
// start-up benchmark times it.
#include "ShownProbe.h"
#include "content/EmbeddedResources.h"
#include "platform/qt/QtBackend.h"
#include "windows/Program.h"

int main(int argc, char** argv)
{
    qt::QtBackend backend(argc > 0 ? argv[0] : "brozets", nullptr);
    ShownProbe probe([] { Application.Terminate(); });
    InstallResources(EmbeddedResources());
    return RunProgram();
}
