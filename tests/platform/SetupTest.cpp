// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Setup.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{

// Checks a teacher's set-up in its two forms, the text file and the compact link, each read into a
// TeacherSetup and written from one. Drills stands for the game's exercises and its order matters:
// drill is an index into it, and categories and written lists follow it. The reading tests parse
// literals and compare settings, lists and problem messages; the round-trip tests write a set-up
// out, read it back and expect the same values. List entries and messages are Windows-1252, with
// accents as single bytes such as \xE9, while refused lists come back in UTF-8.
const std::vector<ListDrill> Drills = {
    {"Types de mots", {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ"}},
    {"Genre des noms", {"MASCULIN", "FEMININ"}},
    {"Groupe des verbes", {"GROUP1", "GROUP2", "GROUP3"}},
};

// Handed to ParseSetupText as the name of the source and found again in each list's file. The text
// tests parse strings, so nothing is opened under this path.
const fs::path File = "REGLAGES.txt";

// Renders each problem in the order it was found, so that one comparison checks the wording, the
// order and that there are no extra problems.
std::vector<std::string> problemTexts(const TeacherSetup& setup)
{
    std::vector<std::string> texts;
    for (const ListProblem& p : setup.problems)
        texts.push_back(ProblemText(p));
    return texts;
}

// Finds a list by its exact name, case included, or gives nullptr. The pointer leads into
// setup.lists, so it holds only while that set-up lives and its lists are not changed.
const TeacherList* findList(const TeacherSetup& setup, const std::string& name)
{
    for (const TeacherList& list : setup.lists) {
        if (list.name == name)
            return &list;
    }
    return nullptr;
}

// A week's words as a teacher would set them, with the accents and spaces they have.
const char* const WeekFile
    = "brozets-reglages 1\r\n"
      "# Semaine du 4 mai\r\n"
      "exercice = Types de mots\r\n"
      "categories = ADVERBES, NOMS, VERBES\r\n"
      "questions = 10\r\n"
      "vitesse = 32\r\n"
      "revue = oui\r\n"
      "\r\n"
      "[ADVERBES]\r\n"
      "lentement\r\nrapidement\r\nheureusement\r\ndoucement\r\n"
      "\xE9videmment\r\nprudemment\r\nsimplement\r\ngentiment\r\n"
      "vraiment\r\nfranchement\r\nbruyamment\r\ncalmement\r\n"
      "poliment\r\nsoudainement\r\nfacilement\r\ntranquillement\r\n"
      "fi\xE8rement\r\nlongtemps\r\naujourd'hui\r\nvolontiers\r\n"
      "[NOMS]\r\n"
      "\xE9l\xE8ve\r\nma\xEEtresse\r\ncahier\r\nr\xE8gle\r\ntrousse\r\n"
      "cartable\r\nr\xE9\x63r\xE9"
      "ation\r\npr\xE9\x61u\r\ncantine\r\ngymnase\r\n"
      "biblioth\xE8que\r\nd\xE9"
      "couverte\r\ntableau\r\ncrayon\r\ngomme\r\n"
      "compas\r\n\xE9querre\r\nclin d'oeil\r\nrez-de-chauss\xE9"
      "e\r\nle\xE7on\r\n"
      "[VERBES]\r\n"
      "\xE9"
      "crire\r\nlire\r\ncompter\r\nchanter\r\ndessiner\r\nr\xE9"
      "fl\xE9"
      "chir\r\n"
      "ob\xE9ir\r\nfinir\r\ngrandir\r\nprendre\r\napprendre\r\ncomprendre\r\n"
      "r\xE9pondre\r\ns'envoler\r\nd\xE9jeuner\r\nlancer\r\nmanger\r\n"
      "na\xEEtre\r\nconna\xEEtre\r\nsavoir\r\n";

TEST(SetupText, readsEveryKeyAndTheLists)
{
    const TeacherSetup setup = ParseSetupText(WeekFile, File, Drills);
    EXPECT_TRUE(problemTexts(setup).empty()) << testing::PrintToString(problemTexts(setup));
    // Both are indexes into Drills, counted from 0: "Types de mots" is the first drill, and the
    // categories named belong to it.
    EXPECT_EQ(setup.drill, 0);
    EXPECT_EQ(setup.categoriesDrill, 0);
    // In the drill's own order, whatever order they were written in.
    EXPECT_EQ(setup.categories, (std::vector<std::string> {"NOMS", "VERBES", "ADVERBES"}));
    EXPECT_EQ(setup.questions, 10);
    EXPECT_EQ(setup.pace, 32);
    EXPECT_EQ(setup.review, true);
    ASSERT_EQ(setup.lists.size(), 3u);
    const TeacherList* nouns = findList(setup, "NOMS");
    ASSERT_NE(nouns, nullptr);
    EXPECT_EQ(nouns->entries.size(), 20u);
    EXPECT_EQ(nouns->entries.front(), "\xE9l\xE8ve");
    // Lines are the file's own.
    EXPECT_EQ(nouns->lines.front(), 31);
    EXPECT_EQ(nouns->file, File);
    // Besides the split entries, a list keeps its text as one string with CR LF line ends,
    // starting after the heading.
    EXPECT_TRUE(nouns->text.starts_with("\xE9l\xE8ve\r\nma\xEEtresse\r\n"));
}

TEST(SetupText, nothingSetIsAllLeftToTheGame)
{
    const TeacherSetup setup = ParseSetupText("brozets-reglages 1\n# rien\n", File, Drills);
    EXPECT_TRUE(setup.problems.empty());
    // This asks whether each setting is present, not what its value is. An unset drill differs
    // from drill 0, and an unset review differs from "non", which is why the written file can
    // leave one out and state the other.
    EXPECT_FALSE(setup.drill || setup.questions || setup.pace || setup.review);
    EXPECT_TRUE(setup.categories.empty());
    EXPECT_TRUE(setup.lists.empty());
}

TEST(SetupText, utf8AndWindows1252ReadAlike)
{
    // The literals are cut after an escape when the next letter is a hex digit: in "\xA9" "fl" the
    // f would otherwise be read as part of the escape.
    const std::string text = "brozets-reglages 1\nexercice = groupe des verbes\n[GROUP2]\n"
                             "ob\xC3\xA9ir\nr\xC3\xA9"
                             "fl\xC3\xA9"
                             "chir\n";
    // The same text comes as plain UTF-8, as UTF-8 behind a byte order mark, and as Windows-1252.
    // In the first two the bytes C3 A9 must become the single byte E9, and the mark must not spoil
    // the version line it stands before.
    for (const std::string& bytes : {text, "\xEF\xBB\xBF" + text,
             std::string("brozets-reglages 1\nexercice = groupe des verbes\n[GROUP2]\n"
                         "ob\xE9ir\nr\xE9"
                         "fl\xE9"
                         "chir\n")}) {
        const TeacherSetup setup = ParseSetupText(bytes, File, Drills);
        EXPECT_TRUE(setup.problems.empty());
        // The label was written in lower case and still finds "Groupe des verbes", the third
        // drill, at index 2.
        EXPECT_EQ(setup.drill, 2);
        ASSERT_EQ(setup.lists.size(), 1u);
        EXPECT_EQ(setup.lists[0].entries,
            (std::vector<std::string> {"ob\xE9ir",
                "r\xE9"
                "fl\xE9"
                "chir"}));
    }
}

// A line to put into an otherwise good file, and the one message expected for it, byte for byte in
// Windows-1252.
struct BadCase {
    const char* line;
    const char* problem;
};

// Each wrong value is told at its line and leaves its setting to the game; the good ones around
// it are still read.
TEST(SetupText, aWrongValueIsToldAndLeftToTheGame)
{
    // The questions cases sit just outside the range on both sides, 4 and 21 around 5 to 20,
    // besides a word and a negative number. Messages quote the setting as name, " = " and value,
    // so the empty vitesse shows two spaces before the closing mark. An exercise may be given by
    // number counted from 1 or by label, which makes 4 one too many for three drills.
    const std::vector<BadCase> cases = {
        {"questions = 4",
            "ligne 2 : \xAB questions = 4 \xBB : une partie a de 5 \xE0 20 questions"},
        {"questions = 21",
            "ligne 2 : \xAB questions = 21 \xBB : une partie a de 5 \xE0 20 questions"},
        {"questions = dix",
            "ligne 2 : \xAB questions = dix \xBB : une partie a de 5 \xE0 20 questions"},
        {"questions = -10",
            "ligne 2 : \xAB questions = -10 \xBB : une partie a de 5 \xE0 20 questions"},
        {"vitesse = 48",
            "ligne 2 : \xAB vitesse = 48 \xBB : le mot tombe de 64, 32 ou 16 pixels par seconde"},
        {"vitesse =",
            "ligne 2 : \xAB vitesse =  \xBB : le mot tombe de 64, 32 ou 16 pixels par seconde"},
        {"revue = peut-\xEAtre",
            "ligne 2 : \xAB revue = peut-\xEAtre \xBB : c'est \xAB oui \xBB ou \xAB non \xBB"},
        {"exercice = 4",
            "ligne 2 : \xAB exercice = 4 \xBB : l'exercice est 1 (Types de mots), 2 (Genre des "
            "noms) ou 3 (Groupe des verbes)"},
        {"exercice = conjugaison",
            "ligne 2 : \xAB exercice = conjugaison \xBB : l'exercice est 1 (Types de mots), 2 "
            "(Genre des noms) ou 3 (Groupe des verbes)"},
        {"categories = NOMS",
            "ligne 2 : \xAB categories = NOMS \xBB : il faut au moins 2 cat\xE9gories, une par "
            "panier"},
        {"categories = NOMS, PRONOMS",
            "ligne 2 : \xAB categories = NOMS, PRONOMS \xBB : \xAB PRONOMS \xBB n'est pas une "
            "liste du jeu"},
        {"categories = NOMS, MASCULIN",
            "ligne 2 : \xAB categories = NOMS, MASCULIN \xBB : les cat\xE9gories doivent \xEAtre "
            "d'un m\xEAme exercice"},
        {"categories = NOMS, noms",
            "ligne 2 : \xAB categories = NOMS, noms \xBB : NOMS est nomm\xE9 deux fois"},
        {"couleur = bleu",
            "ligne 2 : r\xE9glage \xAB couleur \xBB inconnu ; les r\xE9glages sont exercice, "
            "categories, questions, vitesse et revue"},
        {"questions 10",
            "ligne 2 : \xAB questions 10 \xBB : un r\xE9glage s'\xE9"
            "crit \xAB nom = valeur \xBB, une liste commence par \xAB [NOM] \xBB"},
        {"[PRONOMS]", "ligne 2 : liste \xAB PRONOMS \xBB inconnue ; ses mots ne sont pas lus"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.line);
        const TeacherSetup setup = ParseSetupText(
            "brozets-reglages 1\n" + std::string(c.line) + "\n[CONJ]\net\n", File, Drills);
        EXPECT_EQ(problemTexts(setup), std::vector<std::string> {c.problem});
        // One problem is enough to make AllUsable false, even though the CONJ list beside it was
        // taken.
        EXPECT_FALSE(setup.AllUsable());
        EXPECT_FALSE(setup.questions || setup.pace || setup.drill || setup.review);
        EXPECT_TRUE(setup.categories.empty());
        ASSERT_EQ(setup.lists.size(), 1u);
        EXPECT_EQ(setup.lists[0].name, "CONJ");
    }
}

TEST(SetupText, aSettingGivenTwiceKeepsTheFirst)
{
    const TeacherSetup setup = ParseSetupText(
        "brozets-reglages 1\nQuestions = 8\nquestions = 12\nvitesse = 16\n", File, Drills);
    EXPECT_EQ(setup.questions, 8);
    EXPECT_EQ(setup.pace, 16);
    EXPECT_EQ(problemTexts(setup),
        std::vector<std::string> {"ligne 3 : \xAB questions = 12 \xBB : d\xE9j\xE0 r\xE9gl\xE9 "
                                  "plus haut, seul le premier compte"});
}

TEST(SetupText, withoutItsVersionNothingIsUsed)
{
    // Three ways to lack a usable version: another line in its place, a version number the reader
    // does not know, and no line but a comment. The last has no line to point at, so its message
    // carries no line number.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"questions = 10\n",
            "ligne 1 : la premi\xE8re ligne doit \xEAtre \xAB brozets-reglages 1 \xBB, pas \xAB "
            "questions = 10 \xBB ; rien n'est utilis\xE9"},
        {"brozets-reglages 2\nquestions = 10\n",
            "ligne 1 : version 2 des r\xE9glages inconnue : ce jeu lit la version 1 ; rien n'est "
            "utilis\xE9"},
        {"# vide\n", "aucun r\xE9glage : le fichier commence par \xAB brozets-reglages 1 \xBB"},
    };
    for (const auto& [text, problem] : cases) {
        const TeacherSetup setup = ParseSetupText(text, File, Drills);
        EXPECT_EQ(problemTexts(setup), std::vector<std::string> {problem});
        // The questions line in the first two texts is valid in itself, but nothing after a failed
        // version check may be applied.
        EXPECT_FALSE(setup.questions);
    }
}

// The list rules are a teacher's file's: a bad list is told line by line, at the file's lines,
// and left out; a good one beside it is used.
TEST(SetupText, aBadListIsToldAtItsLinesAndLeftOut)
{
    const TeacherSetup setup = ParseSetupText("brozets-reglages 1\n"
                                              "[VERBES]\n"
                                              "manger\n"
                                              "\n"
                                              "courir2\n"
                                              "[CONJ]\n"
                                              "et\n"
                                              "[QUAL]\n",
        File, Drills);
    EXPECT_EQ(problemTexts(setup),
        (std::vector<std::string> {
            "ligne 2 : la liste VERBES de ces r\xE9glages n'est pas utilis\xE9"
            "e",
            "ligne 5, \xAB courir2 \xBB : caract\xE8re \xAB 2 \xBB non permis",
            "ligne 8 : la liste QUAL de ces r\xE9glages n'est pas utilis\xE9"
            "e",
            "ligne 8, \xAB [QUAL] \xBB : aucun mot",
        }));
    ASSERT_EQ(setup.lists.size(), 1u);
    EXPECT_EQ(setup.lists[0].name, "CONJ");
    EXPECT_EQ(setup.lists[0].lines, std::vector<int> {7});
}

// A refused list comes back as written, blank lines and faults kept, so that the teacher's page
// shows it to be mended; the lists the game takes are not among them.
TEST(SetupText, aRefusedListIsKeptAsWrittenInUtf8)
{
    struct Case {
        const char* what;
        TeacherSetup setup;
        std::vector<std::string> refused; // name, text, name, text...
    };
    // Whatever the source, a refused text comes out with LF line ends and in UTF-8: CR LF is
    // reduced to LF, and the byte E9 becomes C3 A9. In a link the commas become line ends, so
    // "manger,ch%40nter,%E9t%E9" gives three lines, each ended by LF.
    const Case cases[] = {
        {"UTF-8 file",
            ParseSetupText("brozets-reglages 1\r\n[VERBES]\r\nmanger\r\n\r\nch@nter\r\n"
                           "[CONJ]\r\net\r\nou\r\n[QUAL]\r\np\xC3\xA9"
                           "tit1\r\n",
                File, Drills),
            {"VERBES", "manger\n\nch@nter\n", "QUAL", "p\xC3\xA9tit1\n"}},
        {"Windows-1252 file",
            ParseSetupText("brozets-reglages 1\n[NOMS]\n\xE9t\xE9\nch\xE2teau2\n", File, Drills),
            {"NOMS", "\xC3\xA9t\xC3\xA9\nch\xC3\xA2teau2\n"}},
        {"link",
            ParseSetupLink(
                "brozets-reglages=1&CONJ=et,ou&VERBES=manger,ch%40nter,%E9t%E9", "lien", Drills),
            {"VERBES", "manger\nch@nter\n\xC3\xA9t\xC3\xA9\n"}},
    };
    for (const Case& c : cases) {
        // Names and texts are flattened into one row of strings, so that a single comparison
        // covers the count, the order and the contents of the refused lists.
        std::vector<std::string> refused;
        for (const SetupListText& list : c.setup.refused) {
            refused.push_back(list.name);
            refused.push_back(list.text);
        }
        EXPECT_EQ(refused, c.refused) << c.what;
        // A list is either taken or refused: no name may stand on both sides.
        for (const TeacherList& list : c.setup.lists) {
            for (const SetupListText& gone : c.setup.refused)
                EXPECT_NE(list.name, gone.name) << c.what;
        }
    }
}

TEST(SetupText, aFileSavedAsUtf16IsToldAsAListWouldBe)
{
    // The length 6 is given because the text holds zero bytes: built from the pointer alone, the
    // string would end at the first zero, after 3 bytes. FF FE is the byte order mark of
    // little-endian UTF-16.
    const TeacherSetup setup = ParseSetupText(std::string("\xFF\xFE"
                                                          "b\0r\0",
                                                  6),
        File, Drills);
    EXPECT_EQ(problemTexts(setup),
        std::vector<std::string> {
            "fichier enregistr\xE9 en UTF-16 : l'enregistrer en UTF-8 ou en Windows-1252"});
}

// ---- the link's compact form

TEST(SetupLink, carriesTheSameSetUp)
{
    const TeacherSetup fromFile = ParseSetupText(WeekFile, File, Drills);
    const std::string link = SetupLink(fromFile, Drills);
    // The link names the drill by number counted from 1, so index 0 becomes exercice=1. Lists
    // follow the order of Drills, which puts NOMS ahead of the ADVERBES that opened the file.
    // Accents are the escaped Windows-1252 byte, %E9, shorter than the two escapes of UTF-8.
    EXPECT_TRUE(link.starts_with("brozets-reglages=1&exercice=1&categories=NOMS,VERBES,ADVERBES"
                                 "&questions=10&vitesse=32&revue=oui&NOMS=%E9l%E8ve,ma%EEtresse,"))
        << link;
    // A space is written as +, the apostrophe as %27, and the hyphen stays as it is.
    EXPECT_NE(link.find(",clin+d%27oeil,rez-de-chauss%E9e,"), std::string::npos) << link;
    // Nothing a link could break on: only what a URL's fragment holds as it is.
    EXPECT_EQ(link.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                     "0123456789-._~%+=&,"),
        std::string::npos);

    // The leading # is accepted, as when the fragment is taken whole from an address; other tests
    // pass the link without it.
    const TeacherSetup fromLink = ParseSetupLink("#" + link, "lien", Drills);
    EXPECT_TRUE(fromLink.problems.empty()) << testing::PrintToString(problemTexts(fromLink));
    EXPECT_EQ(fromLink.drill, fromFile.drill);
    EXPECT_EQ(fromLink.categories, fromFile.categories);
    EXPECT_EQ(fromLink.questions, fromFile.questions);
    EXPECT_EQ(fromLink.pace, fromFile.pace);
    EXPECT_EQ(fromLink.review, fromFile.review);
    ASSERT_EQ(fromLink.lists.size(), fromFile.lists.size());
    // Lists are paired by name, so this comparison does not depend on their order.
    for (const TeacherList& list : fromFile.lists) {
        const TeacherList* same = findList(fromLink, list.name);
        ASSERT_NE(same, nullptr) << list.name;
        EXPECT_EQ(same->entries, list.entries);
        // A link holds no line breaks, so the reader has to rebuild the text with one word to a
        // line and CR LF ends to equal the file's.
        EXPECT_EQ(same->text, list.text);
    }
}

// A week's 60 words and every setting: a link whose QR code still reads from the back of a
// classroom.
TEST(SetupLink, aWeeksWordsFitWellUnderAThousandCharacters)
{
    const TeacherSetup setup = ParseSetupText(WeekFile, File, Drills);
    std::size_t words = 0;
    for (const TeacherList& list : setup.lists)
        words += list.entries.size();
    // Three lists of 20 words. The count is asserted first, since a list lost in parsing would
    // make the link shorter and the size check below pass for the wrong reason.
    ASSERT_EQ(words, 60u);
    const std::string link = SetupLink(setup, Drills);
    // Printed for information; only the bound on the next line is checked.
    std::cout << "a week's 60 words and five settings: " << link.size() << " characters\n";
    EXPECT_LT(link.size(), 800u);
}

TEST(SetupLink, readsWhatABrowserWrites)
{
    // Typed in the address bar, é comes as UTF-8; spaces as %20; keys in any case.
    const TeacherSetup setup
        = ParseSetupLink("brozets-reglages=1&Questions=5&vitesse=16&exercice=Genre%20des%20noms"
                         "&FEMININ=%C3%A9cole,f%C3%AAte,le%C3%A7on&&revue=non",
            "lien", Drills);
    // The link holds an empty item, the && before revue, which is passed over without a problem.
    // FEMININ is recognised as a list because it is a name from Drills, not a setting's key.
    EXPECT_TRUE(setup.problems.empty()) << testing::PrintToString(problemTexts(setup));
    EXPECT_EQ(setup.questions, 5);
    EXPECT_EQ(setup.pace, 16);
    EXPECT_EQ(setup.drill, 1);
    // "non" is a value that was set: false here is not the same as a review left to the game.
    EXPECT_EQ(setup.review, false);
    ASSERT_EQ(setup.lists.size(), 1u);
    EXPECT_EQ(setup.lists[0].entries,
        (std::vector<std::string> {"\xE9"
                                   "cole",
            "f\xEAte", "le\xE7on"}));
}

TEST(SetupLink, aWrongItemIsToldByNameAndLeftOut)
{
    // Five items follow the version and three are wrong. Problems come in the order of the link,
    // and as it has no lines they name the item instead, or the list and the word's place in it:
    // ou2 is word 2 of CONJ. One bad word leaves out the whole list, et and car included, while
    // vitesse is still applied.
    const TeacherSetup setup = ParseSetupLink(
        "brozets-reglages=1&questions=30&CONJ=et,ou2,car&vitesse=32&truc", "lien", Drills);
    EXPECT_EQ(problemTexts(setup),
        (std::vector<std::string> {
            "\xAB questions = 30 \xBB : une partie a de 5 \xE0 20 questions",
            "la liste CONJ de ces r\xE9glages n'est pas utilis\xE9"
            "e",
            "liste CONJ, mot 2 \xAB ou2 \xBB : caract\xE8re \xAB 2 \xBB non permis",
            "\xAB truc \xBB : un r\xE9glage s'\xE9"
            "crit \xAB nom=valeur \xBB",
        }));
    EXPECT_FALSE(setup.questions);
    EXPECT_EQ(setup.pace, 32);
    EXPECT_TRUE(setup.lists.empty());
}

TEST(SetupLink, withoutItsVersionNothingIsUsed)
{
    // Version missing, version unknown and nothing at all: each gives exactly one problem, so even
    // an empty link is reported rather than taken for a set-up with nothing set.
    for (const char* link : {"questions=10", "brozets-reglages=2&questions=10", ""}) {
        SCOPED_TRACE(link);
        const TeacherSetup setup = ParseSetupLink(link, "lien", Drills);
        EXPECT_EQ(setup.problems.size(), 1u);
        EXPECT_FALSE(setup.questions);
    }
}

// ---- the file form written

TeacherList wordList(const std::string& name, std::vector<std::string> entries)
{
    // Only the name and the words are filled in; text, lines and file keep their defaults. The
    // writer works from the entries, so these two are enough for the tests that follow.
    TeacherList list;
    list.name = name;
    list.entries = std::move(entries);
    return list;
}

// The set-up is both what is written and what is expected back after reading.
struct WrittenCase {
    const char* what;
    TeacherSetup setup;
};

// What the file writes is what the file reader reads: every setting, and the lists with their
// words as they are, accents and œ included, whatever order they were given in.
TEST(SetupFileText, readsBackAsTheSameSetUp)
{
    const auto settings
        = [](int drill, std::vector<std::string> categories, int questions, int pace, bool review) {
              TeacherSetup setup;
              setup.drill = drill;
              // Without categories there is no drill they belong to, and the reader leaves -1 in
              // that case. The round trip compares this field, so the set-up built here has to
              // follow the same rule.
              setup.categoriesDrill = categories.empty() ? -1 : drill;
              setup.categories = std::move(categories);
              setup.questions = questions;
              setup.pace = pace;
              setup.review = review;
              return setup;
          };
    const auto withLists = [](TeacherSetup setup, std::vector<TeacherList> lists) {
        setup.lists = std::move(lists);
        return setup;
    };
    // Between them the cases use all three drills, both ends of the questions range, 5 and 20, and
    // the paces 16, 32 and 64. The byte \x9C is œ in Windows-1252; Latin-1 has no such letter, so
    // it would show up a mix-up of the two encodings. FEMININ is given before MASCULIN so that the
    // order differs from that of Drills.
    const std::vector<WrittenCase> cases = {
        {"nothing set", {}},
        {"every setting", settings(2, {"GROUP1", "GROUP3"}, 5, 16, false)},
        {"every setting, the other values", settings(0, {}, 20, 64, true)},
        {"a drill named by its label, all its categories",
            settings(1, {"MASCULIN", "FEMININ"}, 12, 32, true)},
        {"lists only",
            withLists({},
                {wordList("FEMININ",
                     {"\xE9"
                      "cole",
                         "s\x9C"
                         "ur",
                         "le\xE7on"}),
                    wordList("MASCULIN",
                        {"c\x9C"
                         "ur",
                            "\x9C"
                            "uf",
                            "ma\xEEtre"})})},
        {"settings and lists",
            withLists(settings(0, {"NOMS", "VERBES", "ADVERBES"}, 10, 32, true),
                {wordList("NOMS",
                     {"\xE9l\xE8ve",
                         "rez-de-chauss\xE9"
                         "e",
                         "clin d'oeil",
                         "man\x9C"
                         "uvre"}),
                    wordList("ADVERBES", {"\xE9videmment", "aujourd'hui"})})},
        {"an empty list beside a full one",
            withLists(settings(2, {}, 8, 16, false),
                {wordList("GROUP1", {}), wordList("GROUP2", {"ob\xE9ir", "finir"})})},
    };
    for (const WrittenCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = SetupFileText(c.setup, Drills, SetupFileLists::Within);
        const TeacherSetup read = ParseSetupText(text, File, Drills);
        // The written text is added to the failure message, since the file exists only in memory.
        EXPECT_TRUE(read.problems.empty()) << testing::PrintToString(problemTexts(read)) << text;
        EXPECT_EQ(read.drill, c.setup.drill);
        EXPECT_EQ(read.categoriesDrill, c.setup.categoriesDrill);
        EXPECT_EQ(read.categories, c.setup.categories);
        EXPECT_EQ(read.questions, c.setup.questions);
        EXPECT_EQ(read.pace, c.setup.pace);
        EXPECT_EQ(read.review, c.setup.review);
        // A list without a word is no list to the reader: it is not written.
        std::size_t written = 0;
        // Each list given is looked up by name in what was read back; the lists with words are
        // counted, so that the size check after the loop also catches a list that was not asked
        // for.
        for (const TeacherList& list : c.setup.lists) {
            const TeacherList* same = findList(read, list.name);
            if (list.entries.empty()) {
                EXPECT_EQ(same, nullptr) << list.name;
                continue;
            }
            ++written;
            ASSERT_NE(same, nullptr) << list.name;
            EXPECT_EQ(same->entries, list.entries);
        }
        EXPECT_EQ(read.lists.size(), written);

        // Beside, the lists are left to their own files, and the settings are the same.
        const TeacherSetup settingsOnly
            = ParseSetupText(SetupFileText(c.setup, Drills, SetupFileLists::Beside), File, Drills);
        // The text written for Beside has no list headings, so reading it must give neither lists
        // nor complaints about missing ones.
        EXPECT_TRUE(settingsOnly.problems.empty());
        EXPECT_TRUE(settingsOnly.lists.empty());
        EXPECT_EQ(settingsOnly.drill, c.setup.drill);
        EXPECT_EQ(settingsOnly.categories, c.setup.categories);
        EXPECT_EQ(settingsOnly.questions, c.setup.questions);
        EXPECT_EQ(settingsOnly.pace, c.setup.pace);
        EXPECT_EQ(settingsOnly.review, c.setup.review);
    }
}

// The bytes themselves, as a desktop reads them: Windows-1252, CR LF, the drill by its label,
// the lists in the drills' order.
TEST(SetupFileText, writesTheFileAsTheDesktopsReadIt)
{
    TeacherSetup setup;
    setup.drill = 0;
    setup.categoriesDrill = 0;
    setup.categories = {"NOMS", "VERBES"};
    setup.questions = 10;
    setup.pace = 32;
    setup.review = true;
    // VERBES is given before NOMS on purpose: the expected text has them the other way round, as
    // in Drills.
    setup.lists = {wordList("VERBES",
                       {"r\xE9"
                        "fl\xE9"
                        "chir"}),
        wordList("NOMS",
            {"c\x9C"
             "ur",
                "\xE9l\xE8ve"})};
    // This is the whole output for Beside and the beginning of the output for Within, which only
    // adds the lists after it.
    const std::string settings = "brozets-reglages 1\r\n"
                                 "exercice = Types de mots\r\n"
                                 "categories = NOMS, VERBES\r\n"
                                 "questions = 10\r\n"
                                 "vitesse = 32\r\n"
                                 "revue = oui\r\n";
    EXPECT_EQ(SetupFileText(setup, Drills, SetupFileLists::Beside), settings);
    EXPECT_EQ(SetupFileText(setup, Drills, SetupFileLists::Within),
        settings
            + "[NOMS]\r\n"
              "c\x9C"
              "ur\r\n"
              "\xE9l\xE8ve\r\n"
              "[VERBES]\r\n"
              "r\xE9"
              "fl\xE9"
              "chir\r\n");
    // A review set to false is still written, as "revue = non"; only a review that was not set is
    // left out.
    setup.review = false;
    EXPECT_TRUE(SetupFileText(setup, Drills, SetupFileLists::Beside).ends_with("revue = non\r\n"));
    // A set-up with nothing in it gives the version line alone, which the reader accepts as valid.
    EXPECT_EQ(SetupFileText({}, Drills, SetupFileLists::Within), "brozets-reglages 1\r\n");
}

// ---- the file beside the teacher's lists

TEST(SetupFile, theFirstFolderHoldingOneGivesIt)
{
    TempFolder temp;
    const fs::path home = temp.path() / "home";
    const fs::path school = temp.path() / "school";
    fs::create_directories(home);
    fs::create_directories(school);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before ReadSetupFile looks for it. Binary mode keeps the LF ends as written on every
    // platform.
    std::ofstream(school / "REGLAGES.txt", std::ios::binary)
        << "brozets-reglages 1\nquestions = 5\n";
    // The first folder is never created and home is still empty: neither may stop the search from
    // reaching school.
    const std::vector<fs::path> folders = {temp.path() / "absent", home, school};

    TeacherSetup setup = ReadSetupFile(folders, Drills);
    EXPECT_EQ(setup.source, school / "REGLAGES.txt");
    EXPECT_EQ(setup.questions, 5);

    // Home now has a file too and comes before school, so its 7 questions replace the 5. Its name
    // is in another case, and source reports it as spelled on the disk.
    std::ofstream(home / "reglages.TXT", std::ios::binary) << "brozets-reglages 1\nquestions = 7\n";
    setup = ReadSetupFile(folders, Drills);
    EXPECT_EQ(setup.source, home / "reglages.TXT");
    EXPECT_EQ(setup.questions, 7);

    // With no file found there is no failure to catch: the empty source tells it.
    EXPECT_TRUE(ReadSetupFile({temp.path() / "absent"}, Drills).source.empty());
}

} // namespace
