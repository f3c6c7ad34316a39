// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TeacherLists.h"

#include "platform/StringList.h"
#include "support/TempFolder.h"
#include "support/TestContent.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace
{

// The grouping matters to the tests below: a word is compared only with lists of its own drill, so
// NOMS, VERBES and ADVERBES can clash with one another, while MASCULIN, in another drill, cannot
// clash with them.
const std::vector<ListDrill> Drills = {
    {"Types de mots", {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ"}},
    {"Genre des noms", {"MASCULIN", "FEMININ"}},
    {"Groupe des verbes", {"GROUP1", "GROUP2", "GROUP3"}},
};

// Renders problems in the order given, so that one comparison with a list of strings checks their
// number, order and wording at once.
std::vector<std::string> problemTexts(const std::vector<ListProblem>& problems)
{
    std::vector<std::string> texts;
    for (const ListProblem& p : problems)
        texts.push_back(ProblemText(p));
    return texts;
}

// ---- where the lists are looked for

struct FoldersCase {
    // In the three inputs a null pointer stands for a variable that is not set and "" for one that
    // is set but empty; the cases expect the same folders from both.
    const char* home;
    const char* dataHome;
    // Several folders in one string, parted by colons, in order of precedence.
    const char* dataDirs;
    // The full result expected, in the order the folders are to be searched.
    std::vector<std::string> folders;
};

// The desktop's folders, with Linux's paths (on Windows none of them is absolute).
#ifndef _WIN32
TEST(WordFolders, theUsersFolderComesFirstThenEachSystemFolder)
{
    // With neither a home nor a data folder there is no user's folder at all, hence the single
    // result of the fourth case. In the last, "rel/share::/usr/share/:/usr/share" has four parts:
    // one relative, one empty, and two spellings of the same folder, which leave one system
    // folder.
    const std::vector<FoldersCase> cases = {
        {"/home/m", nullptr, nullptr,
            {"/home/m/.local/share/brozets/words", "/usr/local/share/brozets/words",
                "/usr/share/brozets/words"}},
        {"/home/m", "", "", // empty is unset
            {"/home/m/.local/share/brozets/words", "/usr/local/share/brozets/words",
                "/usr/share/brozets/words"}},
        {"/home/m", "/data/me", "/opt/school:/usr/share",
            {"/data/me/brozets/words", "/opt/school/brozets/words", "/usr/share/brozets/words"}},
        {nullptr, nullptr, "/opt/school", {"/opt/school/brozets/words"}},
        // A relative path is ignored (the default stands for it), empty parts are skipped, a
        // folder named twice is read once.
        {"/home/m", "data", "rel/share::/usr/share/:/usr/share",
            {"/home/m/.local/share/brozets/words", "/usr/share/brozets/words"}},
    };
    for (const FoldersCase& c : cases) {
        std::vector<std::string> folders;
        for (const fs::path& f : WordFolders(c.home, c.dataHome, c.dataDirs))
            folders.push_back(f.string());
        // The "(unset)" in the message tells the null case from the empty one, which prints as
        // nothing; their expected folders are the same.
        EXPECT_EQ(folders, c.folders) << (c.dataHome ? c.dataHome : "(unset)") << " "
                                      << (c.dataDirs ? c.dataDirs : "(unset)");
    }
}
#endif

// Windows's folders, with paths absolute on the system the test runs on: under the root of the
// folder of the moment (C:\ under Wine, / on Linux).
TEST(WindowsWordFolders, theAccountsFolderComesFirstThenTheMachines)
{
    const fs::path root = fs::current_path().root_path();
    const fs::path appData = root / "Users" / "m" / "AppData" / "Roaming";
    const fs::path programData = root / "ProgramData";
    // Builds the expected folder with the path's own operator, so the separators are right on
    // whichever system runs the test.
    const auto words = [](const fs::path& base) { return base / "Brozets" / "words"; };
    // An empty path plays the part that a null pointer or "" plays in the cases for Linux.
    struct Case {
        fs::path appData;
        fs::path programData;
        std::vector<fs::path> folders;
    };
    // Paths are compared element by element, without looking at the disk, so "Roaming/./" followed
    // by the subfolders would differ from the expected path if the dot were kept. The last two
    // cases therefore need the base folder to be normalized, not merely accepted.
    const std::vector<Case> cases = {
        {appData, programData, {words(appData), words(programData)}},
        {{}, programData, {words(programData)}}, // empty is unset
        {appData, {}, {words(appData)}},
        {{}, {}, {}},
        // A relative path is ignored; a folder named twice is read once; a trailing separator
        // or a dot changes nothing.
        {"AppData", programData, {words(programData)}},
        {programData, programData / "", {words(programData)}},
        {appData / "." / "", programData, {words(appData), words(programData)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowsWordFolders(c.appData, c.programData), c.folders)
            << c.appData << " " << c.programData;
    }
}

// Gives each test its own temporary folder and three small embedded lists. A test lays out files
// with folder() and write(), then calls read(), which passes the chosen folders and Drills to
// ReadTeacherLists. The folders stand for the user's, the school's and so on only by their place
// in that call.
class TeacherListsFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // These two verbs are the ones a teacher's NOMS repeats in the test of words in two lists,
        // and the ones expected when VERBES is not replaced.
        resources.AddText("VERBES", "courir\r\nmanger\r\n");
        // "nommer" is also in QUAL below, so the embedded lists clash among themselves; the tests
        // that expect no problems would fail if that were reported.
        resources.AddText("NOMS", "chat\r\nnommer\r\n");
        resources.AddText("QUAL", "nommer\r\n");
        resources.Install();
    }
    // The installed resources outlast a test, so an empty table replaces them here. TearDown runs
    // before the fixture's members are destroyed, so `resources` still exists at this point.
    void TearDown() override { InstallResources({}); }

    // Creates the folder if need be and returns it. A folder already there is no error, so a test
    // may call this once for each file it writes.
    fs::path folder(const std::string& name) const
    {
        const fs::path f = temp.path() / name / "brozets" / "words";
        fs::create_directories(f);
        return f;
    }
    // Binary mode keeps CR LF, lone CR and bytes above 0x7F as given on Windows too. The stream is
    // a temporary, closed at the end of the statement, so the file is complete before read() looks
    // at it.
    static void write(const fs::path& file, std::string_view bytes)
    {
        std::ofstream(file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The order of the names is the order of precedence. The paths are built here without
    // folder(), which would create them: a name that was never written to must stay a missing
    // folder.
    TeacherLists read(const std::vector<std::string>& names) const
    {
        std::vector<fs::path> folders;
        for (const std::string& name : names)
            folders.push_back(temp.path() / name / "brozets" / "words");
        return ReadTeacherLists(folders, Drills);
    }

    TempFolder temp;
    TestResources resources;
};

// Precedence is settled list by list, not folder by folder: NOMS comes from the user, VERBES from
// the school and QUAL from the district. File names match whatever their case, extension included,
// as "Verbes.TXT" shows.
TEST_F(TeacherListsFixture, theFirstFolderHoldingAListWinsAndTheRestStayEmbedded)
{
    write(folder("user") / "NOMS.txt", "user\n");
    write(folder("school") / "noms.txt", "school\n");
    write(folder("school") / "Verbes.TXT", "school\n");
    write(folder("district") / "VERBES.txt", "district\n");
    write(folder("district") / "QUAL.txt", "district\n");
    const TeacherLists lists = read({"user", "missing", "school", "district"});

    // A folder that does not exist keeps its place in the report, so the indexes below follow the
    // names given to read(): 1 is "missing", 2 is "school".
    ASSERT_EQ(lists.folders.size(), 4u);
    EXPECT_EQ(lists.folders[1].exists, false) << "a missing folder is no error";
    EXPECT_EQ(lists.folders[2].exists, true);
    // Find returns null for a list with no usable file, so the assertion has to stop the test
    // before the pointer is followed.
    ASSERT_NE(lists.Find("NOMS"), nullptr);
    EXPECT_EQ(lists.Find("NOMS")->file, temp.path() / "user/brozets/words/NOMS.txt");
    EXPECT_EQ(lists.Find("NOMS")->entries, std::vector<std::string> {"user"});
    ASSERT_NE(lists.Find("VERBES"), nullptr);
    // The district's VERBES adds nothing: the winning file is the whole list, and files of the
    // same name are not merged.
    EXPECT_EQ(lists.Find("VERBES")->entries, std::vector<std::string> {"school"});
    ASSERT_NE(lists.Find("QUAL"), nullptr);
    EXPECT_EQ(lists.Find("QUAL")->entries, std::vector<std::string> {"district"});
    EXPECT_EQ(lists.Find("CONJ"), nullptr) << "no file: the embedded list";
    EXPECT_TRUE(lists.AllUsable());
    EXPECT_TRUE(lists.problems.empty()) << testing::PrintToString(problemTexts(lists.problems));
}

TEST_F(TeacherListsFixture, listsInUseStandInForTheEmbeddedOnesOfTheSameName)
{
    // The capitals and CR LF are there on purpose: what the game loads must be the converted
    // entries, "chien" and "loup", and not the file's raw bytes.
    write(folder("user") / "noms.txt", "Chien\r\nLoup\r\n");
    const TeacherLists lists = read({"user"});
    const std::vector<Resource> table = ListResources(lists);
    // From here a resource stream opened by name finds the teacher's list where there is one and
    // the embedded one otherwise. The table is a local that lives until after the overrides are
    // withdrawn.
    InstallResourceOverrides(table);
    TStringList noms, verbes;
    noms.LoadFromStream(TResourceStream("NOMS", RT_RCDATA));
    verbes.LoadFromStream(TResourceStream("VERBES", RT_RCDATA));
    // TearDown makes no such call, so the test withdraws the overrides itself as soon as both
    // lists are loaded.
    InstallResourceOverrides({});
    EXPECT_EQ(noms.Strings(), (std::vector<std::string> {"chien", "loup"}));
    EXPECT_EQ(verbes.Strings(), (std::vector<std::string> {"courir", "manger"}));
}

TEST_F(TeacherListsFixture, aBadFileFallsBackToTheEmbeddedListWhileTheOthersApply)
{
    write(folder("user") / "NOMS.txt", "chat\nchat1\n");
    write(folder("user") / "ADVERBES.txt", "vite\n");
    write(folder("school") / "NOMS.txt", "loup\n"); // hidden by the user's, even a bad one
    // No drill has a list called NOM, so this file ends in `ignored`; it is neither a problem nor
    // a rejected list.
    write(folder("user") / "NOM.txt", "chat\n");
    const TeacherLists lists = read({"user", "school"});

    // Null here also shows that the search did not go on to the school's good file, which would
    // have given "loup".
    EXPECT_EQ(lists.Find("NOMS"), nullptr);
    ASSERT_NE(lists.Find("ADVERBES"), nullptr);
    EXPECT_FALSE(lists.AllUsable());
    ASSERT_EQ(lists.rejected.size(), 1u);
    EXPECT_EQ(lists.rejected[0].name, "NOMS");
    EXPECT_EQ(lists.rejected[0].file, temp.path() / "user/brozets/words/NOMS.txt");
    // A single problem is expected: neither the hidden school file nor the ignored NOM.txt adds
    // one.
    EXPECT_EQ(problemTexts(lists.problems),
        std::vector<std::string> {
            "ligne 2, \xAB chat1 \xBB : caract\xE8re \xAB 1 \xBB non permis"});
    EXPECT_EQ(lists.ignored, std::vector<fs::path> {temp.path() / "user/brozets/words/NOM.txt"});
}

// Windows's folders know no two names that differ in case alone.
#ifndef _WIN32
TEST_F(TeacherListsFixture, twoFilesForOneListInAFolderAreToldAndTheFirstByNameIsRead)
{
    // Written first but second by name: capitals sort before small letters in byte order, so
    // NOMS.txt is the one read, whatever order the folder gives its files in.
    write(folder("user") / "noms.txt", "loup\n");
    write(folder("user") / "NOMS.txt", "chien\n");
    const TeacherLists lists = read({"user"});
    ASSERT_NE(lists.Find("NOMS"), nullptr);
    EXPECT_EQ(lists.Find("NOMS")->entries, std::vector<std::string> {"chien"});
    ASSERT_EQ(lists.problems.size(), 1u);
    // A warning does not make a list unusable, which is why AllUsable still holds below with one
    // problem present.
    EXPECT_TRUE(lists.problems[0].warning);
    EXPECT_EQ(ProblemText(lists.problems[0]),
        "deux fichiers pour la liste NOMS dans ce dossier : celui-ci est lu, noms.txt ne l'est "
        "pas");
    EXPECT_TRUE(lists.AllUsable());
}
#endif

TEST_F(TeacherListsFixture, aWordInTwoListsOfOneDrillIsAWarningUnlessBothAreTheGames)
{
    // Embedded: NOMS and QUAL share "nommer", which is the game's own affair.
    write(folder("user") / "NOMS.txt", "chat\nmanger\ncourir\n");
    write(folder("user") / "ADVERBES.txt", "vite\nchat\n");
    write(folder("user") / "MASCULIN.txt", "manger\n"); // another drill: no warning
    const TeacherLists lists = read({"user"});
    EXPECT_TRUE(lists.AllUsable()) << "warnings leave the files in use";
    EXPECT_NE(lists.Find("NOMS"), nullptr);
    // A vector and not a map, so the order counts too: files in the order of the drill's lists,
    // and lines in order within a file.
    std::vector<std::pair<fs::path, std::string>> told;
    for (const ListProblem& p : lists.problems) {
        EXPECT_TRUE(p.warning);
        told.push_back({p.file.filename(), ProblemText(p)});
    }
    // The end shared by the three messages, in Windows-1252 like the rest of the problem texts.
    const std::string judged = " : il est jug\xE9 selon la liste d'o\xF9 il est tir\xE9";
    EXPECT_EQ(told,
        (std::vector<std::pair<fs::path, std::string>> {
            {"NOMS.txt", "ligne 2, \xAB manger \xBB : aussi dans la liste VERBES du jeu" + judged},
            {"NOMS.txt", "ligne 3, \xAB courir \xBB : aussi dans la liste VERBES du jeu" + judged},
            {"ADVERBES.txt",
                "ligne 2, \xAB chat \xBB : aussi dans la liste NOMS (NOMS.txt)" + judged},
        }));
}

// ---- reading and converting

struct ConversionCase {
    const char* what;
    // A std::string so that the raw bytes of either encoding go in unchanged, before any
    // conversion.
    std::string bytes;
    // In the game's form: Windows-1252, small letters, no blanks at the ends.
    std::vector<std::string> entries;
    std::vector<int> lines;
};

TEST(ParseListText, theFormatsTeachersWriteComeOutInTheGamesForm)
{
    // Some literals are cut in two because a hex escape takes in every hex digit that follows:
    // "\xA9" directly before "e" would be read as one longer escape. Length is counted after
    // conversion: fifteen letters and the ligature are 17 bytes of UTF-8 but 16 characters, which
    // is allowed.
    const std::vector<ConversionCase> cases = {
        {"UTF-8, LF", "\xC3\xA9l\xC3\xA8ve\nfor\xC3\xAAt\n", {"\xE9l\xE8ve", "for\xEAt"}, {1, 2}},
        {"UTF-8 with its mark, CR LF", "\xEF\xBB\xBFgar\xC3\xA7on\r\nmaïs\r\n",
            {"gar\xE7on", "ma\xEFs"}, {1, 2}},
        {"Windows-1252, CR", "\xE9l\xE8ve\rh\xF4tel\r", {"\xE9l\xE8ve", "h\xF4tel"}, {1, 2}},
        {"mixed breaks, no final one", "a\r\nb\nc\rd", {"a", "b", "c", "d"}, {1, 2, 3, 4}},
        {"comments, blank lines, spaces and tabs at the ends",
            "# Mes noms\n\n  chat \n\t# indented comment\n \t\nparce que\t\n",
            {"chat", "parce que"}, {3, 6}},
        {"capitals, accented ones too", "\xC3\x89LÈVE\nChâteau\n", {"\xE9l\xE8ve", "ch\xE2teau"},
            {1, 2}},
        {"the ligature, small and capital, in UTF-8", "c\xC5\x93ur\n\xC5\x92uf\n",
            {"c\x9Cur", "\x9Cuf"}, {1, 2}},
        {"the ligature in Windows-1252",
            "s\x9Cur\r\n\x8C"
            "uvre\r\n",
            {"s\x9Cur", "\x9Cuvre"}, {1, 2}},
        {"the ligature is one letter of the 16", "abcdefghijklmno\xC5\x93\n",
            {"abcdefghijklmno\x9C"}, {1}},
        {"the other letters of French words, small and capital, in UTF-8",
            "No\xC3\xABl\ncano\xC3\xAB\nCAPHARNA\xC3\x9CM\nex "
            "\xC3\xA6quo\n\xC3\x86\nl'ha\xC3\xBF\nL'HA"
            "\xC5\xB8\n",
            {"no\xEBl", "cano\xEB", "capharna\xFCm", "ex \xE6quo", "\xE6", "l'ha\xFF", "l'ha\xFF"},
            {1, 2, 3, 4, 5, 6, 7}},
        {"and in Windows-1252",
            "NO\xCBL\r\nna\xEF"
            "f\r\n\xDC\r\n\xC6\r\n\x9F\r\n",
            {"no\xEBl",
                "na\xEF"
                "f",
                "\xFC", "\xE6", "\xFF"},
            {1, 2, 3, 4, 5}},
        {"the typographic apostrophe", "aujourd\xE2\x80\x99hui\nl'ami\n", {"aujourd'hui", "l'ami"},
            {1, 2}},
        {"in Windows-1252 too", "aujourd\x92hui\r\n", {"aujourd'hui"}, {1}},
        {"a hyphen, and exactly 16 characters",
            "rez-de-chauss\xC3\xA9"
            "e\nabcdefghijklmnop\n",
            {"rez-de-chauss\xE9"
             "e",
                "abcdefghijklmnop"},
            {1, 2}},
    };
    for (const ConversionCase& c : cases) {
        // The name only labels the problems; no such file is written, since the text is passed in
        // directly.
        const ParsedList parsed = ParseListText(c.bytes, "L.txt");
        EXPECT_EQ(parsed.entries, c.entries) << c.what;
        EXPECT_EQ(parsed.lines, c.lines) << c.what;
        EXPECT_TRUE(parsed.problems.empty())
            << c.what << ": " << testing::PrintToString(problemTexts(parsed.problems));
        EXPECT_TRUE(parsed.Usable()) << c.what;
    }
}

struct CheckCase {
    const char* what;
    // May hold NUL bytes. The cases that do need the s suffix on their literal, as a conversion
    // from a plain literal would stop at the first NUL.
    std::string bytes;
    // The complete list in order; where an entry breaks two rules, the character comes before the
    // length.
    std::vector<std::string> problems;
};

TEST(ParseListText, eachBrokenRuleIsToldWithItsLineAndEntry)
{
    // Entries are quoted as written, before lowering, so a refused capital stays a capital. A
    // character that Windows-1252 lacks shows as "?" in the quoted entry, and its code point is
    // given after it. The NUL and UTF-16 cases expect one problem for the file and no quoted
    // entry.
    const std::vector<CheckCase> cases = {
        {"a digit", "chat\nchat1\n",
            {"ligne 2, \xAB chat1 \xBB : caract\xE8re \xAB 1 \xBB non permis"}},
        {"a letter of no French word",
            "pi\xC3\xB1"
            "ata\n",
            {"ligne 1, \xAB pi\xF1"
             "ata \xBB : caract\xE8re \xAB \xF1 \xBB non permis"}},
        {"a capital is named as written",
            "\xC3\x85"
            "land\n",
            {"ligne 1, \xAB \xC5"
             "land \xBB : caract\xE8re \xAB \xC5 \xBB non permis"}},
        {"named as written after a ligature", "\xC5\x92\xC3\x98\n",
            {"ligne 1, \xAB \x8C\xD8 \xBB : caract\xE8re \xAB \xD8 \xBB non permis"}},
        {"a character Windows-1252 has not", "chat\xF0\x9F\x98\x80\n",
            {"ligne 1, \xAB chat? \xBB : caract\xE8re U+1F600 non permis"}},
        {"a no-break space", "parce\xC2\xA0que\n",
            {"ligne 1, \xAB parce\xA0que \xBB : caract\xE8re espace ins\xE9"
             "cable (U+00A0) non permis"}},
        {"a tab inside", "a\tb\n", {"ligne 1, \xAB a\tb \xBB : caract\xE8re U+0009 non permis"}},
        {"a byte Windows-1252 leaves undefined", "ab\x81\n",
            {"ligne 1, \xAB ab\x81 \xBB : caract\xE8re U+0081 non permis"}},
        {"17 characters", "abcdefghijklmnopq\n",
            {"ligne 1, \xAB abcdefghijklmnopq \xBB : trop long (17 caract\xE8res, 16 au plus)"}},
        {"a ligature as the 17th", "abcdefghijklmnop\xC5\x93\n",
            {"ligne 1, \xAB abcdefghijklmnop\x9C \xBB : trop long (17 caract\xE8res, 16 au plus)"}},
        {"both rules at once", "abcdefghijklmnop1\n",
            {"ligne 1, \xAB abcdefghijklmnop1 \xBB : caract\xE8re \xAB 1 \xBB non permis",
                "ligne 1, \xAB abcdefghijklmnop1 \xBB : trop long (17 caract\xE8res, 16 au plus)"}},
        {"no entry at all", "", {"aucun mot"}},
        {"comments only", "# rien\r\n\r\n", {"aucun mot"}},
        {"a NUL byte", "chat\r\nchien\r\nlo\0up\r\n"s,
            {"ligne 3 : ce n'est pas un fichier texte (octet nul)"}},
        {"UTF-16",
            "\xFF\xFE"
            "c\0h\0a\0t\0"s,
            {"fichier enregistr\xE9 en UTF-16 : l'enregistrer en UTF-8 ou en Windows-1252"}},
    };
    for (const CheckCase& c : cases) {
        const ParsedList parsed = ParseListText(c.bytes, "L.txt");
        EXPECT_EQ(problemTexts(parsed.problems), c.problems) << c.what;
        // A file without a single word is refused as well, so an empty file cannot replace an
        // embedded list with nothing.
        EXPECT_FALSE(parsed.Usable()) << c.what;
        for (const ListProblem& p : parsed.problems)
            EXPECT_EQ(p.file, "L.txt") << c.what;
    }
}

TEST(ParseListText, aFileFullOfErrorsIsToldInPartThenSummedUp)
{
    std::string bytes;
    // Each line holds a digit and so breaks one rule, which gives ten lines more than are told one
    // by one.
    for (int i = 0; i < MaxProblemsPerFile + 10; ++i)
        bytes += "mot" + std::to_string(i) + "\n";
    const ParsedList parsed = ParseListText(bytes, "L.txt");
    // The one extra problem is the closing summary, which comes on top of the limit and is not
    // counted in it.
    ASSERT_EQ(parsed.problems.size(), static_cast<std::size_t>(MaxProblemsPerFile) + 1);
    EXPECT_EQ(ProblemText(parsed.problems[MaxProblemsPerFile - 1]),
        "ligne 50, \xAB mot49 \xBB : caract\xE8re \xAB 4 \xBB non permis");
    EXPECT_EQ(
        ProblemText(parsed.problems.back()), "\x85 et 10 autres lignes en erreur dans ce fichier");
}

// An emoji is four bytes of UTF-8 but one character: the game does not show it, which is told once
// for its line, and it counts once towards the length; the rest of the file is still UTF-8.
TEST(ParseListText, anEmojiIsOneCharacterToldOnce)
{
    struct Case {
        const char* what;
        std::string bytes;
        // Good entries are still returned from a file that has problems, so "chien", after the bad
        // line, is expected here.
        std::vector<std::string> entries;
        std::vector<std::string> problems;
    };
    const std::string emoji = "\xF0\x9F\x98\x80"; // U+1F600
    const std::string told = " : caract\xE8re U+1F600 non permis";
    // Fifteen letters and one emoji make 16 characters, so only the character is told; a sixteenth
    // letter, or a second emoji, makes 17 and adds the length problem. Counted in bytes, the first
    // of these would already be 19.
    const std::vector<Case> cases = {
        {"among good words", "\xC3\xA9l\xC3\xA8ve\nchat" + emoji + "\nchien\n",
            {"\xE9l\xE8ve", "chien"}, {"ligne 2, \xAB chat? \xBB" + told}},
        {"the sixteenth character", "abcdefghijklmno" + emoji + "\n", {},
            {"ligne 1, \xAB abcdefghijklmno? \xBB" + told}},
        {"the seventeenth character", "abcdefghijklmnop" + emoji + "\n", {},
            {"ligne 1, \xAB abcdefghijklmnop? \xBB" + told,
                "ligne 1, \xAB abcdefghijklmnop? \xBB : trop long (17 caract\xE8res, 16 au plus)"}},
        {"two in one word", emoji + "chat" + emoji + "\n", {},
            {"ligne 1, \xAB ?chat? \xBB" + told}},
        {"two that make seventeen", "abcdefghijklmno" + emoji + emoji + "\n", {},
            {"ligne 1, \xAB abcdefghijklmno?? \xBB" + told,
                "ligne 1, \xAB abcdefghijklmno?? \xBB : trop long (17 caract\xE8res, 16 au plus)"}},
        {"the last code point there is", "chat\xF4\x8F\xBF\xBF\n", {},
            {"ligne 1, \xAB chat? \xBB : caract\xE8re U+10FFFF non permis"}},
    };
    for (const Case& c : cases) {
        const ParsedList parsed = ParseListText(c.bytes, "L.txt");
        EXPECT_EQ(parsed.entries, c.entries) << c.what;
        EXPECT_EQ(problemTexts(parsed.problems), c.problems) << c.what;
    }
}

// ---- files that are no lists: told, and never waited on

TEST_F(TeacherListsFixture, whatIsNoReadableTextFileIsToldAndLeftOut)
{
    const fs::path words = folder("user");
    // A folder with a list's name: it must be told as no ordinary file, not passed over as if the
    // list had no file.
    fs::create_directory(words / "NOMS.txt");
    // One byte past the limit, so the file is refused for its size and its single endless line is
    // never judged.
    write(words / "CONJ.txt", std::string(MaxListFileBytes + 1, 'a'));
    // With the line break this is exactly the limit, so the file is read and fails on its entry's
    // length instead: 1048575 characters. The message quotes only the first 40 and an ellipsis.
    write(words / "ADVERBES.txt", std::string(MaxListFileBytes - 1, 'a') + "\n");
    std::map<std::string, std::string> expected = {
        {"NOMS.txt", "ce n'est pas un fichier ordinaire"},
        {"CONJ.txt",
            "fichier trop gros : 1048577 octets, une liste en fait au plus 1 Mio (1048576 "
            "octets)"},
        {"ADVERBES.txt",
            "ligne 1, \xAB " + std::string(40, 'a') + "\x85"
                + " \xBB : trop long (1048575 caract\xE8res, 16 au plus)"},
    };
#ifndef _WIN32
    // Windows has no named pipes in its folders, and makes symbolic links for administrators only.
    ASSERT_EQ(mkfifo((words / "VERBES.txt").c_str(), 0600), 0) << "a reader would wait for ever";
    // The link points to itself, so following it can never reach a file; the system reports a
    // loop.
    fs::create_symlink("QUAL.txt", words / "QUAL.txt");
    expected["VERBES.txt"] = "ce n'est pas un fichier ordinaire";
    expected["QUAL.txt"] = "le fichier ne peut pas \xEAtre lu : liens symboliques en boucle";
#endif
    // That this call returns at all is part of the test: opening a named pipe for reading normally
    // blocks until something opens it for writing, so its kind has to be checked first.
    const TeacherLists lists = read({"user"});

    // Keyed by file name, so the comparison does not depend on the order in which the problems
    // come.
    std::map<std::string, std::string> told;
    for (const ListProblem& p : lists.problems)
        told[p.file.filename().string()] = ProblemText(p);
    EXPECT_EQ(told, expected);
    // Each of these files names a list of the drills, so all are rejected and none ignored: three
    // on Windows, five elsewhere.
    EXPECT_EQ(lists.rejected.size(), expected.size());
    EXPECT_TRUE(lists.lists.empty());
}

// On Windows a file's permissions are its access lists, which the standard library does not set.
#ifndef _WIN32
TEST_F(TeacherListsFixture, aFileThatCannotBeOpenedIsTold)
{
    // Permissions do not stop the super-user, so the file would open and the expected problem
    // would not appear, as can happen when tests run in a container.
    if (geteuid() == 0)
        GTEST_SKIP() << "the super-user reads any file";
    const fs::path file = folder("user") / "NOMS.txt";
    write(file, "chat\n");
    // The file is written first, since its owner could not open it for writing afterwards either.
    fs::permissions(file, fs::perms::none);
    const TeacherLists lists = read({"user"});
    ASSERT_EQ(lists.problems.size(), 1u);
    EXPECT_EQ(
        ProblemText(lists.problems[0]), "le fichier ne peut pas \xEAtre lu : acc\xE8s refus\xE9");
}
#endif

} // namespace
