// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "TeacherWords.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "XPTheme.h"

int RunProgram()
{
    Game = GameState {};
    InitializeXPTheme();
    Application.SetTitle("Brozets");
    const InstalledTeacherLists teacherLists(CurrentBackend().WordFolders(GameListNames()));
    if (const std::string problems
        = StartupMessage(teacherLists.Lists(), CurrentBackend().TakesOptions());
        !problems.empty())
        ShowMessage(problems);
    Application.CreateForm(Form2);
    Application.CreateForm(Form1);
    Application.CreateForm(Form3);
    Application.Run();
    Application.DestroyForms();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Game = GameState {};
    return 0;
}
