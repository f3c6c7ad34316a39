// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "TeacherSettings.h"
#include "TeacherWords.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "XPTheme.h"

// Runs one whole session, from a fresh Game to a fresh Game. The teacher's set-up and lists are
// read first and their problems told in one box; then the forms are made, the settings applied,
// and Application.Run holds control until the program ends. teacherLists must stay alive
// throughout, because its destructor takes the list overrides away.
int RunProgram()
{
    Game = GameState {};
    InitializeXPTheme();
    Application.SetTitle("Brozets");
    const std::vector<std::filesystem::path> folders
        = CurrentBackend().WordFolders(GameListNames());
    // A link's set-up (a web page's) stands where a desktop's file would; its lists, as the
    // file's, over the teacher's files of the same names, list by list.
    const std::string link = CurrentBackend().LinkedSetup();
    const TeacherSetup setup = IsSetupLink(link)
        ? ParseSetupLink(link, LinkSetupSource, GameDrills())
        : ReadSetupFile(folders, GameDrills());
    const InstalledTeacherLists teacherLists(folders, setup);
    const bool takesOptions = CurrentBackend().TakesOptions();
    std::string problems = StartupMessage(teacherLists.Lists(), takesOptions);
    // The blank line goes in only when the lists had problems too.
    if (const std::string setupProblems = SetupMessage(setup, takesOptions); !setupProblems.empty())
        problems += (problems.empty() ? "" : "\n\n") + setupProblems;
    if (!problems.empty())
        ShowMessage(problems);
    Application.CreateForm(Form2);
    Application.CreateForm(Form1);
    Application.CreateForm(Form3);
    Game.Settings = SettingsOf(setup);
    // Form4 is made only when the set-up asks for the review, so the settings have to be in place
    // first.
    if (Game.Settings.Review)
        Application.CreateForm(Form4);
    if (setup.drill)
        Form2->RadioGroup1->SetItemIndex(*setup.drill);
    Application.Run();
    Application.DestroyForms();
    // Cleared so that no global still points at a form after DestroyForms.
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Game = GameState {};
    return 0;
}
