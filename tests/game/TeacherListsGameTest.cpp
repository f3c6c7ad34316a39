// SPDX-License-Identifier: GPL-3.0-or-later
// The program run headless from its start with a teacher's own lists in the data folders: the
// box that tells their problems, then a game whose words come from them.
#include "content/EmbeddedResources.h"
#include "content/Modes.h"
#include "game/WindowControls.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempFolder.h"
#include "windows/Program.h"
#include "windows/TeacherWords.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit4.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

using headless::HeadlessBackend;

namespace fs = std::filesystem;

namespace
{

// Sets an environment variable for the length of a test.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const std::string& value)
        : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        set(name, value.c_str());
    }
    ~ScopedVariable() { set(name_, old_ ? old_->c_str() : nullptr); }

private:
    // nullptr unsets.
    static void set(const char* name, const char* value)
    {
#ifdef _WIN32
        _putenv_s(name, value ? value : "");
#else
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
#endif
    }

    const char* name_;
    std::optional<std::string> old_;
};

std::set<std::string> EmbeddedEntries(const std::string& name)
{
    TStringList list;
    list.LoadFromStream(TResourceStream(name, RT_RCDATA));
    return {list.Strings().begin(), list.Strings().end()};
}

class TeacherListsGame : public testing::Test
{
protected:
    void SetUp() override
    {
        backend.screen = {1024, 768};
        backend.timeOfDay = 45'000'000u;
        InstallResources(EmbeddedResources());
    }
    void TearDown() override
    {
        InstallResources({});
        RevisionMode = WordTypes;
    }

    // The folder for the lists under one of the test's data folders, "home" (the user's or the
    // account's) or "school" (the system's or the machine's).
    fs::path Words(const std::string& folder) const
    {
#ifdef _WIN32
        const fs::path words = temp.path() / folder / "Brozets" / "words";
#else
        const fs::path words = temp.path() / folder / "brozets" / "words";
#endif
        fs::create_directories(words);
        return words;
    }
    static void Write(const fs::path& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Runs the program from its start: one game of "Types de mots", each word pushed down to the
    // bottom, then the start window closed. Returns the list and the word of each question.
    std::vector<std::pair<std::string, std::string>> RunOneGame()
    {
#ifdef _WIN32
        const ScopedVariable home("APPDATA", (temp.path() / "home").string());
        const ScopedVariable dirs("PROGRAMDATA", (temp.path() / "school").string());
#else
        const ScopedVariable home("XDG_DATA_HOME", (temp.path() / "home").string());
        const ScopedVariable dirs("XDG_DATA_DIRS", (temp.path() / "school").string());
#endif
        std::vector<std::pair<std::string, std::string>> asked;
        bool started = false;
        backend.driver = [&](TForm& form) {
            if (&form == Form2) {
                if (started) {
                    Form2->Close();
                } else {
                    started = true;
                    firstItem = Form2->RadioGroup1->ItemIndex();
                    Form2->RadioGroup1->SetItemIndex(WordTypes);
                    Form2->Button1->Click();
                }
                return;
            }
            if (static_cast<int>(asked.size()) < Game.QuestionNumber)
                asked.push_back({Game.ListNames[Game.AnswerIndex], Game.CurrentWord});
            Form1->DoKeyDown(VK_DOWN, ssNone);
            Form1->Timer1->Tick();
        };
        RunProgram();
        return asked;
    }

    HeadlessBackend backend;
    TempFolder temp;
    int firstItem = -1; // the drill the start window opened on
};

TEST_F(TeacherListsGame, theWordsOfAGameComeFromTheTeachersListsAndABadOneIsToldOnceAtStart)
{
    // A UTF-8 file as any editor saves it, with its mark, capitals, a ligature and comments.
    Write(Words("home") / "noms.txt",
        "\xEF\xBB\xBF# Les noms de la semaine\r\n\xC3\x89l\xC3\xA9phant\r\nc\xC5\x93ur\r\n\r\n"
        "Ch\xC3\xA2teau\r\n");
    // In the school's folder: conjunctions in Windows-1252, and verbs with a fault.
    Write(Words("school") / "CONJ.txt", "et\nou\n");
    Write(Words("school") / "VERBES.txt", "marcher\ncourir2\n");
    const auto asked = RunOneGame();

    const std::vector<std::string> messages = backend.Messages();
    ASSERT_FALSE(messages.empty());
    const std::string verbs = (Words("school") / "VERBES.txt").string();
    EXPECT_EQ(messages[0],
        "Listes de mots de l'enseignant\n\n" + verbs
            + " : non utilis\xE9, la liste VERBES du jeu est prise \xE0 sa place\n"
              "- ligne 2, \xAB courir2 \xBB : caract\xE8re \xAB 2 \xBB non permis\n\n"
              "Un mot ne peut avoir que les lettres de a \xE0 z et \xE0 \xE2 \xE6 \xE7 \xE8 \xE9 "
              "\xEA \xEB \xEE \xEF \xF4 \x9C \xFB \xFC \xFF, l'espace, l'apostrophe et le trait "
              "d'union, et 16 caract\xE8res au plus.");
    EXPECT_EQ(backend.events[0].activeForm, nullptr) << "before any window";
    EXPECT_EQ(std::ranges::count(messages, messages[0]), 1) << "told once";
    EXPECT_TRUE(messages.back().starts_with("Fini !\nScore final : ")) << "a whole game";

    ASSERT_EQ(asked.size(), static_cast<std::size_t>(QuestionsPerGame));
    const std::map<std::string, std::set<std::string>> teachers = {
        {"NOMS", {"\xE9l\xE9phant", "c\x9Cur", "ch\xE2teau"}},
        {"CONJ", {"et", "ou"}},
    };
    std::set<std::string> listsAsked;
    for (const auto& [list, word] : asked) {
        listsAsked.insert(list);
        const auto teacher = teachers.find(list);
        const std::set<std::string> entries
            = teacher != teachers.end() ? teacher->second : EmbeddedEntries(list);
        EXPECT_TRUE(entries.contains(word)) << word << " drawn from " << list;
    }
    EXPECT_TRUE(
        listsAsked.contains("NOMS") && listsAsked.contains("CONJ") && listsAsked.contains("VERBES"))
        << "the seed draws the teacher's lists and the one left to the game's";
}

// A set-up beside the lists: its drill on the start window, its number of questions, its
// categories, its list over the teacher's file of the same name; its fault told in the same box.
TEST_F(TeacherListsGame, aSetUpBesideTheListsShapesTheGameAndItsFaultIsToldWithTheLists)
{
    Write(Words("home") / "CONJ.txt", "mais\nou\n");
    Write(Words("home") / "VERBES.txt", "courir2\n");
    Write(Words("school") / "REGLAGES.txt",
        "brozets-reglages 1\r\nexercice = 3\r\nquestions = 6\r\nvitesse = 12\r\n"
        "categories = CONJ, NOMS\r\n[CONJ]\r\net\r\ndonc\r\n");
    const auto asked = RunOneGame();

    EXPECT_EQ(firstItem, VerbGroups);
    const std::vector<std::string> messages = backend.Messages();
    ASSERT_EQ(messages.size(), 6u + 1 + 1);
    const std::string verbs = (Words("home") / "VERBES.txt").string();
    const std::string setup = (Words("school") / "REGLAGES.txt").string();
    EXPECT_TRUE(
        messages[0].starts_with("Listes de mots de l'enseignant\n\n" + verbs + " : non utilis\xE9"))
        << messages[0];
    EXPECT_TRUE(messages[0].ends_with("\n\nR\xE9glages de l'enseignant\n\n" + setup
        + " : ce qui est en faute est laiss\xE9 de c\xF4t\xE9\n"
          "- ligne 4 : \xAB vitesse = 12 \xBB : le mot tombe de 64, 32 ou 16 pixels par seconde"))
        << messages[0];
    EXPECT_TRUE(messages.back().starts_with("Fini !\nScore final : ")) << messages.back();
    EXPECT_TRUE(messages.back().ends_with("/6")) << messages.back();

    ASSERT_EQ(asked.size(), 6u);
    for (const auto& [list, word] : asked) {
        EXPECT_TRUE(list == "NOMS" || list == "CONJ") << list;
        if (list == "CONJ")
            EXPECT_TRUE(word == "et" || word == "donc") << word;
    }
    EXPECT_TRUE(InstalledResourceOverrides().empty()) << "nothing left installed";
}

// A teacher's file left out while the set-up has a list of the same name: the box says that the
// set-up's list is played in its place, and the game's words are the set-up's.
TEST_F(TeacherListsGame, aRejectedFileIsToldReplacedByTheSetUpsListOfTheSameName)
{
    Write(Words("home") / "CONJ.txt", "et\nou2\n");
    Write(Words("school") / "REGLAGES.txt",
        "brozets-reglages 1\nquestions = 5\ncategories = NOMS, CONJ\n[CONJ]\nmais\ndonc\n");
    const auto asked = RunOneGame();

    const std::vector<std::string> messages = backend.Messages();
    ASSERT_FALSE(messages.empty());
    const std::string conj = (Words("home") / "CONJ.txt").string();
    EXPECT_TRUE(messages[0].starts_with("Listes de mots de l'enseignant\n\n" + conj
        + " : non utilis\xE9, la liste CONJ des r\xE9glages est prise \xE0 sa place\n"
          "- ligne 2, \xAB ou2 \xBB : caract\xE8re \xAB 2 \xBB non permis\n"))
        << messages[0];
    ASSERT_EQ(asked.size(), 5u);
    for (const auto& [list, word] : asked) {
        if (list == "CONJ") {
            EXPECT_TRUE(word == "mais" || word == "donc") << word;
        }
    }
}

// With the review on, the program has the review window, which comes after a game with mistakes.
TEST_F(TeacherListsGame, aSetUpWithTheReviewShowsTheMistakesAfterTheGame)
{
    Write(Words("home") / "REGLAGES.txt", "brozets-reglages 1\nrevue = oui\nquestions = 5\n");
#ifdef _WIN32
    const ScopedVariable home("APPDATA", (temp.path() / "home").string());
#else
    const ScopedVariable home("XDG_DATA_HOME", (temp.path() / "home").string());
#endif
    int starts = 0;
    std::vector<std::string> reviewed;
    backend.driver = [&](TForm& form) {
        if (&form == Form2) {
            if (starts++ == 0)
                Form2->Button1->Click();
            else
                Form2->Close();
        } else if (Form4 && &form == Form4) {
            reviewed = Form4->Label2->Lines();
            Form4->Button2->Click();
        } else {
            Form1->DoKeyDown(VK_DOWN, ssNone);
            Form1->Timer1->Tick();
        }
    };
    RunProgram();
    EXPECT_EQ(reviewed.size(),
        5u
            - static_cast<std::size_t>(
                std::ranges::count(backend.Messages(), std::string("Juste !"))));
    EXPECT_FALSE(reviewed.empty()) << "the seed leaves mistakes";
}

// A link's set-up, as a web page hands it over: it stands where the file would (the file is not
// read), its lists over the teacher's files of the same names, list by list; its faults told in the
// box, and those beyond the box's left to the link mended, as a page takes no options.
TEST_F(TeacherListsGame, aLinksSetUpStandsForTheFileAndItsListsForTheFilesOfTheirNames)
{
    Write(Words("home") / "REGLAGES.txt", "brozets-reglages 1\nexercice = 3\nquestions = 7\n");
    Write(Words("home") / "CONJ.txt", "mais\nou\n");
    Write(Words("home") / "VERBES.txt", "courir\n");
    std::string badAdjectives;
    for (int i = 1; i <= MaxProblemsInBox; ++i)
        badAdjectives += (i == 1 ? "" : ",") + std::string("joli") + std::to_string(i);
    backend.takesOptions = false;
    backend.linkedSetup = "brozets-reglages=1&questions=5&categories=VERBES,CONJ,NOMS"
                          "&VERBES=chanter,d%C3%A9crire&NOMS=chat,chien3&QUAL="
        + badAdjectives;
    const auto asked = RunOneGame();

    EXPECT_EQ(firstItem, WordTypes) << "the file's drill is not the link's";
    const std::vector<std::string> messages = backend.Messages();
    ASSERT_EQ(messages.size(), 5u + 1 + 1);
    const std::string& box = messages[0];
    EXPECT_TRUE(box.starts_with("R\xE9glages de l'enseignant\n\nLe lien : ce qui est en faute est "
                                "laiss\xE9 de c\xF4t\xE9\n"))
        << box;
    EXPECT_NE(box.find("liste NOMS, mot 2"), std::string::npos) << box;
    EXPECT_NE(box.find(" autres : corrigez ceux-ci dans le lien"), std::string::npos) << box;
    EXPECT_EQ(box.find("--check-words"), std::string::npos) << box;
    EXPECT_EQ(messages.back().substr(messages.back().size() - 2), "/5") << messages.back();

    ASSERT_EQ(asked.size(), 5u);
    const std::set<std::string> nouns = EmbeddedEntries("NOMS");
    std::set<std::string> lists;
    for (const auto& [list, word] : asked) {
        lists.insert(list);
        if (list == "VERBES")
            EXPECT_TRUE(word == "chanter" || word == "d\xE9\x63rire") << word;
        else if (list == "CONJ")
            EXPECT_TRUE(word == "mais" || word == "ou") << word;
        else if (list == "NOMS")
            EXPECT_TRUE(nouns.contains(word)) << "the link's bad list is not used: " << word;
        else
            ADD_FAILURE() << "a category the link does not ask: " << list;
    }
    EXPECT_GE(lists.size(), 2u) << "the seed asks more than one category";
}

// A page linked to with a fragment of another kind (an anchor) is played as it is, with no box.
TEST_F(TeacherListsGame, aLinksFragmentOfAnotherKindIsNoSetUp)
{
    backend.takesOptions = false;
    backend.linkedSetup = "haut";
    const auto asked = RunOneGame();
    const std::vector<std::string> messages = backend.Messages();
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(QuestionsPerGame) + 1);
    EXPECT_FALSE(messages[0].starts_with("R\xE9glages")) << messages[0];
    EXPECT_EQ(asked.size(), static_cast<std::size_t>(QuestionsPerGame));
}

TEST_F(TeacherListsGame, withNoListsSetUpNothingIsToldAndTheGamesListsAreUsed)
{
    Words("home"); // an empty folder is nothing set up either
    const auto asked = RunOneGame();
    const std::vector<std::string> messages = backend.Messages();
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(QuestionsPerGame) + 1);
    for (std::size_t i = 0; i < messages.size() - 1; ++i)
        EXPECT_TRUE(messages[i].starts_with("Rat\xE9") || messages[i].starts_with("Faux")
            || messages[i].starts_with("Juste"))
            << messages[i];
    for (const auto& [list, word] : asked)
        EXPECT_TRUE(EmbeddedEntries(list).contains(word)) << word << " drawn from " << list;
    EXPECT_TRUE(InstalledResourceOverrides().empty()) << "nothing left installed";
}

// A desktop that cannot list a folder (the browser's) says where the lists are itself, and is
// told which files to fetch: every list of every drill, each once.
class FetchingBackend : public HeadlessBackend
{
public:
    std::vector<fs::path> WordFolders(const std::vector<std::string>& listNames) override
    {
        asked = listNames;
        return {folder};
    }
    fs::path folder;
    std::vector<std::string> asked;
};

TEST(TeacherListsFromTheDesktop, theProgramReadsTheListsWhereItsDesktopPutThem)
{
    TempFolder temp;
    FetchingBackend desktop;
    desktop.screen = {1024, 768};
    desktop.folder = temp.path() / "words";
    fs::create_directories(desktop.folder);
    std::ofstream(desktop.folder / "CONJ.txt", std::ios::binary) << "et\nou1\n";
    InstallResources(EmbeddedResources());
    desktop.driver = [](TForm& form) { form.Close(); };
    RunProgram();
    InstallResources({});

    EXPECT_EQ(desktop.asked,
        (std::vector<std::string> {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ", "MASCULIN",
            "FEMININ", "GROUP1", "GROUP2", "GROUP3"}));
    const std::vector<std::string> messages = desktop.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find((desktop.folder / "CONJ.txt").string() + " : non utilis\xE9"),
        std::string::npos)
        << messages[0];
}

} // namespace
