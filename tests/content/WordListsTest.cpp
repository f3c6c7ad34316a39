// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmbeddedContent.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

namespace
{

using Words = std::vector<std::string>;

// The tables below are written in UTF-8; the lists hold Windows-1252.
std::string W(std::string_view utf8)
{
    return Utf8ToWindows1252(utf8);
}

Words W(std::initializer_list<std::string_view> utf8)
{
    Words words;
    for (std::string_view word : utf8)
        words.push_back(W(word));
    return words;
}

constexpr std::size_t LongestEntry = 16;

// The accented letters the lists may hold, as Windows-1252 bytes: à â ç è é ê î ï ô û.
constexpr std::string_view AccentedLetters = "\xE0\xE2\xE7\xE8\xE9\xEA\xEE\xEF\xF4\xFB";
// œ, the one byte of 0x80-0x9F an entry may hold.
constexpr char Ligature = '\x9C';

// Lower-case letters, the ten accented ones, œ, space, apostrophe and hyphen: so no capital, no
// digit and nothing else in 0x80-0x9F.
bool IsAllowed(char c)
{
    return (c >= 'a' && c <= 'z') || c == ' ' || c == '\'' || c == '-' || c == Ligature
        || AccentedLetters.find(c) != std::string_view::npos;
}

bool IsWellFormed(const std::string& entry)
{
    return !entry.empty() && entry.size() <= LongestEntry && entry.front() != ' '
        && entry.back() != ' ' && std::ranges::all_of(entry, IsAllowed);
}

char BaseLetter(char c)
{
    switch (static_cast<unsigned char>(c)) {
    case 0xE0:
    case 0xE2:
        return 'a';
    case 0xE7:
        return 'c';
    case 0xE8:
    case 0xE9:
    case 0xEA:
        return 'e';
    case 0xEE:
    case 0xEF:
        return 'i';
    case 0xF4:
        return 'o';
    case 0xFB:
        return 'u';
    default:
        return c;
    }
}

// The word with its accents taken off and œ written out as two letters.
std::string WithoutAccents(const std::string& word)
{
    std::string plain;
    for (char c : word) {
        if (c == Ligature)
            plain += "oe";
        else
            plain += BaseLetter(c);
    }
    return plain;
}

// Alphabetical order with the accents ignored: the entries compare with their accents taken
// off (cœur as coeur); only two entries that are then equal (cote, côte) compare by their own
// bytes. Strict, so a repeated entry is out of order too.
bool ComesBefore(const std::string& a, const std::string& b)
{
    return std::tuple(WithoutAccents(a), a) < std::tuple(WithoutAccents(b), b);
}

std::set<std::string> SetOf(std::initializer_list<Words> lists)
{
    std::set<std::string> set;
    for (const Words& list : lists)
        set.insert(list.begin(), list.end());
    return set;
}

// The entries of `words` that are (or are not) in `set`, in their stored order.
Words Filtered(const Words& words, const std::set<std::string>& set, bool inside)
{
    Words kept;
    std::ranges::copy_if(words, std::back_inserter(kept),
        [&](const std::string& w) { return set.contains(w) == inside; });
    return kept;
}

Words Outside(const Words& words, const std::set<std::string>& set)
{
    return Filtered(words, set, false);
}

Words Shared(const Words& a, const Words& b)
{
    return Filtered(a, SetOf({b}), true);
}

// The verbs whose infinitive, accents aside (haïr), does not end in `ending`.
Words NotEndingIn(const Words& verbs, std::string_view ending)
{
    Words others;
    std::ranges::copy_if(verbs, std::back_inserter(others),
        [&](const std::string& verb) { return !WithoutAccents(verb).ends_with(ending); });
    return others;
}

const Words& Conjunctions()
{
    static const Words conjunctions
        = {"afin que", "car", "comme", "donc", "et", "lorsque", "mais", "ni", "ou", "parce que",
            "pourvu que", "puisque", "quand", "quoique", "si", "sinon", "tandis que"};
    return conjunctions;
}

class WordLists : public EmbeddedContent
{
};

TEST_F(WordLists, eachListHasItsSizeItsEndsAndOneWellFormedEntryPerLineInOrder)
{
    struct Case {
        const char* name;
        std::size_t entries;
        std::size_t bytes;
        Words first;
        Words last;
    };
    const Case cases[] = {
        {"NOMS", 1976, 17230, W({"abbé", "abeille", "abîme"}), W({"wagon", "yeux", "zèle"})},
        {"VERBES", 997, 9485, W({"abaisser", "abandonner", "abattre"}),
            W({"voltiger", "vouloir", "voyager"})},
        {"QUAL", 503, 4518, W({"abondant", "absent", "absolu"}), W({"vivant", "vrai", "vulgaire"})},
        {"ADVERBES", 164, 1749, W({"abondamment", "absolument", "actuellement"}),
            W({"volontairement", "volontiers", "vraiment"})},
        {"CONJ", 17, 126, W({"afin que", "car", "comme"}), W({"si", "sinon", "tandis que"})},
        {"MASCULIN", 1040, 8762, W({"abbé", "abîme", "abord"}), W({"wagon", "yeux", "zèle"})},
        {"FEMININ", 902, 8187, W({"abeille", "abondance", "absence"}),
            W({"volonté", "voûte", "vue"})},
        {"GROUP1", 746, 7130, W({"abaisser", "abandonner", "abîmer"}),
            W({"voler", "voltiger", "voyager"})},
        {"GROUP2", 78, 695, W({"aboutir", "accomplir", "adoucir"}),
            W({"surgir", "unir", "vernir"})},
        {"GROUP3", 172, 1651, W({"abattre", "accourir", "accueillir"}),
            W({"vivre", "voir", "vouloir"})},
    };
    std::size_t longest = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Resource* resource = FindResource(c.name, RT_RCDATA);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(resource->language, LANG_FRENCH_FRANCE);

        const std::span<const std::uint8_t> raw = Bytes(c.name);
        const Words entries = Entries(c.name);
        EXPECT_EQ(entries.size(), c.entries);
        EXPECT_EQ(raw.size(), c.bytes);
        ASSERT_GE(entries.size(), 3u);
        EXPECT_EQ(Words(entries.begin(), entries.begin() + 3), c.first);
        EXPECT_EQ(Words(entries.end() - 3, entries.end()), c.last);

        // The loader also splits at a lone CR or LF, so only lines that all end in CR LF give
        // back the stored bytes.
        std::string lines;
        for (const std::string& entry : entries)
            lines += entry + "\r\n";
        EXPECT_EQ(std::string(raw.begin(), raw.end()), lines);

        Words illFormed, outOfOrder;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!IsWellFormed(entries[i]))
                illFormed.push_back(entries[i]);
            if (i > 0 && !ComesBefore(entries[i - 1], entries[i]))
                outOfOrder.push_back(entries[i - 1] + " / " + entries[i]);
            longest = std::max(longest, entries[i].size());
        }
        EXPECT_EQ(illFormed, Words {});
        EXPECT_EQ(outOfOrder, Words {});
    }
    EXPECT_EQ(longest, LongestEntry);
}

TEST_F(WordLists, nounsAreTheTwoGendersThatShareNoneAndThirtyFourMore)
{
    const Words nouns = Entries("NOMS"), masculine = Entries("MASCULIN"),
                feminine = Entries("FEMININ");
    EXPECT_EQ(Shared(masculine, feminine), Words {});
    EXPECT_EQ(Outside(masculine, SetOf({nouns})), Words {});
    EXPECT_EQ(Outside(feminine, SetOf({nouns})), Words {});
    // Nouns that neither gender list holds, as they take both genders (élève, touriste) or
    // change meaning with them (le livre, la livre): no pronoun, which a pupil would be told is a
    // noun.
    EXPECT_EQ(Outside(nouns, SetOf({masculine, feminine})),
        W({"acrobate", "adulte", "ancêtre", "après-midi", "arbitre", "artiste", "bise", "camarade",
            "crêpe", "dentiste", "élève", "elfe", "enfant", "esclave", "journaliste", "libraire",
            "livre", "manche", "manœuvre", "mode", "moule", "mousse", "orque", "page", "pendule",
            "pirate", "poêle", "poste", "secrétaire", "somme", "tour", "touriste", "vase",
            "voile"}));
}

TEST_F(WordLists, verbsAreTheThreeGroupsThatShareNoneAndJaillir)
{
    const Words verbs = Entries("VERBES");
    const std::array groups = {Entries("GROUP1"), Entries("GROUP2"), Entries("GROUP3")};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE("group " + std::to_string(i + 1));
        EXPECT_EQ(Outside(groups[i], SetOf({verbs})), Words {});
        for (std::size_t j = i + 1; j < groups.size(); ++j)
            EXPECT_EQ(Shared(groups[i], groups[j]), Words {}) << "and group " << j + 1;
    }
    EXPECT_EQ(Outside(verbs, SetOf({groups[0], groups[1], groups[2]})), Words {"jaillir"});
}

TEST_F(WordLists, noWordStandsInTwoWordTypes)
{
    const std::array<std::string, 5> names = {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_EQ(Shared(Entries(names[i]), Entries(names[j])), Words {})
                << names[i] << " and " << names[j];
    }
}

TEST_F(WordLists, verbGroupsFollowTheRulesAPupilLearns)
{
    EXPECT_EQ(NotEndingIn(Entries("GROUP1"), "er"), Words {});
    EXPECT_EQ(NotEndingIn(Entries("GROUP2"), "ir"), Words {});
    const Words third = Entries("GROUP3");
    EXPECT_NE(std::ranges::find(third, "aller"), third.end()) << "aller is of the third group";

    // Être and avoir are auxiliaries, of no group.
    for (const char* name : {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ", "MASCULIN", "FEMININ",
             "GROUP1", "GROUP2", "GROUP3"})
        EXPECT_EQ(Shared(Entries(name), W({"être", "avoir"})), Words {}) << name;
}

TEST_F(WordLists, conjunctionsAreTheSeventeenInTheirOrderFourWithASpace)
{
    const Words conjunctions = Entries("CONJ");
    EXPECT_EQ(conjunctions, Conjunctions());
    EXPECT_EQ(std::ranges::count_if(conjunctions,
                  [](const std::string& c) { return c.find(' ') != std::string::npos; }),
        4);
}

// Words that a lookup by the ligature, a correction meant for another list or a verb tagged
// with two groups once kept out of the lists where a pupil expects them.
TEST_F(WordLists, everydayWordsStandInTheirLists)
{
    const std::pair<const char*, Words> cases[] = {
        {"MASCULIN", W({"cœur", "œuf", "œil", "bœuf", "nœud", "vœu"})},
        {"FEMININ", W({"sœur"})},
        {"MASCULIN", W({"chien", "ami", "pompier", "cochon"})},
        {"NOMS", W({"chien", "ami", "pompier", "cochon", "cœur", "sœur", "manœuvre"})},
        {"GROUP3", W({"sortir", "fuir", "repartir", "ressortir"})},
        {"ADVERBES", W({"comment", "pourquoi", "par là"})},
    };
    for (const auto& [name, words] : cases)
        EXPECT_EQ(Outside(words, SetOf({Entries(name)})), Words {}) << name;
    for (const char* name : {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ"})
        EXPECT_EQ(Shared(Entries(name), W({"par-là"})), Words {})
            << name << ": par là, in two words";
}

// The words French writes with œ are written so, as pupils are taught, never with "oe".
TEST_F(WordLists, theLigatureIsWrittenWhereFrenchWritesIt)
{
    const Words ligatured = W({"bœuf", "cœur", "manœuvre", "nœud", "œil", "œuf", "sœur", "vœu"});
    EXPECT_EQ(Outside(ligatured, SetOf({Entries("NOMS")})), Words {});
    // They have no accent: taking the accents off only spells the ligature out.
    Words spelledOut;
    std::ranges::transform(ligatured, std::back_inserter(spelledOut), WithoutAccents);
    for (const char* name : {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ", "MASCULIN", "FEMININ",
             "GROUP1", "GROUP2", "GROUP3"})
        EXPECT_EQ(Shared(Entries(name), spelledOut), Words {}) << name;
}

// The generator's table of corrections: each row keeps a word out of one list or of all ten, or
// puts a word a teacher asked for in one list (and so in NOMS or VERBES, which hold that list).
struct Corrections {
    std::map<std::string, Words> struck, wanted;
};

Corrections ReadCorrections()
{
    const std::array<std::string, 10> names = {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ",
        "MASCULIN", "FEMININ", "GROUP1", "GROUP2", "GROUP3"};
    const std::map<std::string, std::string> wholes = {{"MASCULIN", "NOMS"}, {"FEMININ", "NOMS"},
        {"GROUP1", "VERBES"}, {"GROUP2", "VERBES"}, {"GROUP3", "VERBES"}};
    Corrections corrections;
    std::ifstream table(WORDLISTS_SOURCE_DIR "/corrections.tsv");
    std::string line;
    while (std::getline(table, line)) {
        const std::size_t tab = line.find('\t'), second = line.find('\t', tab + 1);
        if (line.empty() || line.front() == '#' || second == std::string::npos)
            continue;
        const std::string word = W(line.substr(0, tab)),
                          action = line.substr(tab + 1, second - tab - 1);
        if (action == "exclude") {
            for (const std::string& name : names)
                corrections.struck[name].push_back(word);
        } else if (action.starts_with("exclude:")) {
            corrections.struck[action.substr(8)].push_back(word);
        } else if (action.starts_with("include:")) {
            const std::string name = action.substr(8);
            corrections.wanted[name].push_back(word);
            if (const auto whole = wholes.find(name); whole != wholes.end())
                corrections.wanted[whole->second].push_back(word);
        }
    }
    return corrections;
}

TEST_F(WordLists, noListHoldsAWordTheCorrectionsStrikeFromIt)
{
    const std::map<std::string, Words> struck = ReadCorrections().struck;
    ASSERT_GT(struck.size(), 4u) << "the corrections table was not read";
    for (const auto& [name, words] : struck) {
        ASSERT_NE(FindResource(name.c_str(), RT_RCDATA), nullptr) << name;
        EXPECT_EQ(Shared(Entries(name), words), Words {}) << name;
    }
}

TEST_F(WordLists, everyListHoldsTheWordsTheCorrectionsPutInIt)
{
    const std::map<std::string, Words> wanted = ReadCorrections().wanted;
    ASSERT_TRUE(wanted.contains("FEMININ") && wanted.contains("NOMS"))
        << "the corrections table was not read";
    for (const auto& [name, words] : wanted) {
        ASSERT_NE(FindResource(name.c_str(), RT_RCDATA), nullptr) << name;
        EXPECT_EQ(Outside(words, SetOf({Entries(name)})), Words {}) << name;
    }
}

TEST_F(WordLists, loadingAListLeavesNothingOfTheOneBefore)
{
    TStringList list;
    list.LoadFromStream(TResourceStream("NOMS", RT_RCDATA));
    ASSERT_EQ(list.Count(), 1976);
    list.LoadFromStream(TResourceStream("CONJ", RT_RCDATA));
    EXPECT_EQ(list.Strings(), Conjunctions());
}

} // namespace
