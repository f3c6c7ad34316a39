// SPDX-License-Identifier: GPL-3.0-or-later
#include "Setup.h"

#include "Text.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace
{

// Turns a teacher's set-up, written as a text file or as the fragment of a link, into a
// TeacherSetup, and writes one back in either form. Both parsers cut their input into pieces and
// hand them to a SetupReader, which checks them against the game's drills and either fills in the
// set-up or adds to its problems. The version has to come first: until it is accepted, no setting
// or list is read. After that each piece is judged on its own, so a bad one is reported and the
// others still count. Text is compared and reported in Windows-1252.
const char* const SettingDrill = "exercice";
const char* const SettingCategories = "categories";
const char* const SettingQuestions = "questions";
const char* const SettingPace = "vitesse";
const char* const SettingReview = "revue";
const char* const Yes = "oui";
const char* const No = "non";

std::string_view trimmed(std::string_view text)
{
    // Only spaces and tabs go. The result is a view into the caller's text, which must outlive it.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A line of settings in the program's Windows-1252: UTF-8 when it reads as such.
std::string asWindows1252(std::string_view text)
{
    // ASCII reads the same in both encodings, so it needs no conversion.
    const bool ascii = std::all_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return std::string(text);
    // The conversion is kept only when it leads back to the very same bytes. A lone \xE9 is not
    // valid UTF-8 and cannot come back equal, so it is taken as Windows-1252 already and returned
    // unchanged.
    std::string converted = Utf8ToWindows1252(text);
    if (Windows1252ToUtf8(converted) == text)
        return converted;
    return std::string(text);
}

// The lines of a text, its line breaks CR LF, LF or CR; a last line break ends no empty line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        // The lines are views into `text`, without their line breaks.
        lines.push_back(text.substr(start, i - start));
        // CR LF is one break: without this skip the LF would end an extra empty line and shift the
        // number of every line after it.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    // There is one part more than there are separators, empty ones included: "a,,b" gives "a", ""
    // and "b", and an empty text gives one empty part. The result is therefore never empty.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Lets linkDecoded tell a character that is no hexadecimal digit from the digit 0.
    return -1;
}

// '+' a space, %HH a byte; a '%' that starts no such pair stays as it is.
std::string linkDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0
            && hexValue(text[i + 2]) >= 0) {
            // "%E9" gives 14 * 16 + 9 = 233, the byte \xE9. The bytes are not interpreted here;
            // callers that need Windows-1252 pass the result to asWindows1252.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string linkEncoded(std::string_view text)
{
    // Whatever is not a letter, a digit or one of - . _ ~ is escaped, so a '&', '=', ',' or '+'
    // inside a name or an entry cannot be mistaken for the link's own separators.
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // A plain char may be negative, and shifting it would then index outside `digits`.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-'
            || b == '.' || b == '_' || b == '~') {
            out += c;
        } else if (b == ' ') {
            out += '+';
        } else {
            out += '%';
            out += digits[b >> 4];
            out += digits[b & 0xF];
        }
    }
    return out;
}

// A whole number written in decimal digits only, or nothing.
std::optional<int> number(std::string_view text)
{
    // Four digits at most keep the value under 10,000, so the sum below cannot overflow. Signs and
    // spaces are refused; leading zeros are accepted, "0050" being 50.
    if (text.empty() || text.size() > 4
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

std::string inQuotes(std::string_view text)
{
    // The French quotation marks, as Windows-1252 bytes.
    return "\xAB " + std::string(text) + " \xBB";
}

// The settings and lists of one set-up, in whichever form they came, checked one by one.
class SetupReader
{
public:
    SetupReader(TeacherSetup& setup, const std::vector<ListDrill>& drills, bool link)
        : setup_(setup)
        , drills_(drills)
        , names_(ListNames(drills))
        , link_(link)
    {
    }

    // The line that names the form and its version: true when it is this program's.
    bool Version(
        std::string_view written, std::string_view mark, std::string_view version, int line)
    {
        // Another version number gets a message of its own. A version that is no number, or has
        // more than four digits, falls through to the general message below, which quotes what was
        // written.
        if (mark == SetupMark) {
            if (number(version) == SetupVersion)
                return true;
            if (number(version)) {
                report(line,
                    "version " + std::string(version)
                        + " des r\xE9glages inconnue : ce jeu lit la version "
                        + IntToStr(SetupVersion) + " ; rien n'est utilis\xE9");
                return false;
            }
        }
        const std::string expected
            = inQuotes(std::string(SetupMark) + (link_ ? "=" : " ") + IntToStr(SetupVersion));
        // Both parsers call with empty arguments when they reach the end without meeting a first
        // line or item, so this tells of a set-up with nothing in it.
        if (written.empty()) {
            report(line,
                "aucun r\xE9glage : " + std::string(link_ ? "le lien" : "le fichier")
                    + " commence par " + expected);
            return false;
        }
        report(line,
            (link_ ? "le lien doit commencer par " : "la premi\xE8re ligne doit \xEAtre ")
                + expected + ", pas " + inQuotes(written) + " ; rien n'est utilis\xE9");
        return false;
    }

    // The name of the game's list a key or a heading names, or nothing.
    const std::string* ListName(std::string_view key) const
    {
        // The pointer leads into names_, which is const and lives as long as the reader. Callers
        // use the game's own spelling through it, whatever case the teacher wrote.
        const auto found = std::find_if(
            names_.begin(), names_.end(), [&](const std::string& n) { return SameText(n, key); });
        return found == names_.end() ? nullptr : &*found;
    }

    void Setting(std::string_view key, std::string_view value, int line)
    {
        const std::string item = inQuotes(std::string(key) + " = " + std::string(value));
        const std::string name = AnsiLowerCase(key);
        static const char* const known[]
            = {SettingDrill, SettingCategories, SettingQuestions, SettingPace, SettingReview};
        // "catégories" as a teacher may well write it, accent and all.
        const std::string plain = name == "cat\xE9gories" ? SettingCategories : name;
        // From here on the setting is known by its pointer in `known`, which the comparisons below
        // rely on.
        const auto setting = std::find_if(
            std::begin(known), std::end(known), [&](const char* k) { return plain == k; });
        if (setting == std::end(known)) {
            report(line,
                "r\xE9glage " + inQuotes(key)
                    + " inconnu ; les r\xE9glages sont exercice, "
                      "categories, questions, vitesse et revue");
            return;
        }
        // This compares addresses, not letters: seen_ is filled from `known` alone, so the same
        // setting is the same pointer.
        if (std::find(seen_.begin(), seen_.end(), *setting) != seen_.end()) {
            report(line, item + " : d\xE9j\xE0 r\xE9gl\xE9 plus haut, seul le premier compte");
            return;
        }
        // Marked before the value is judged: when the first value is refused, a second one further
        // down is still reported as a repeat and does not replace it.
        seen_.push_back(*setting);
        if (*setting == SettingDrill)
            drill(value, item, line);
        else if (*setting == SettingCategories)
            categories(value, item, line);
        else if (*setting == SettingQuestions)
            questions(value, item, line);
        else if (*setting == SettingPace)
            pace(value, item, line);
        else
            review(value, item, line);
    }

    // A list's lines as a teacher's file holds them, the first on `firstLine` (or, in a link,
    // its entries, numbered from 1).
    void List(std::string_view key, std::string_view bytes, int line)
    {
        const std::string* name = ListName(key);
        if (!name) {
            report(line, "liste " + inQuotes(key) + " inconnue ; ses mots ne sont pas lus");
            return;
        }
        if (std::find(listsSeen_.begin(), listsSeen_.end(), *name) != listsSeen_.end()) {
            report(line,
                "liste " + *name
                    + " d\xE9j\xE0 donn\xE9"
                      "e plus haut, seule la premi\xE8re compte");
            return;
        }
        // Marked before the words are parsed, so a list that turns out unusable still counts as
        // the one given, and a later one of the same name is not read in its place.
        listsSeen_.push_back(*name);
        ParsedList parsed = ParseListText(bytes, setup_.source);
        // Asked now because the loop below moves the problems out of `parsed`.
        const bool usable = parsed.Usable();
        // Said first: the lines below tell why.
        if (!usable)
            report(line,
                "la liste " + *name
                    + " de ces r\xE9glages n'est pas utilis\xE9"
                      "e");
        for (ListProblem& problem : parsed.problems) {
            if (link_) {
                // A link has no lines: the list and the entry's rank within it say where.
                std::string where = "liste " + *name;
                if (problem.line > 0) {
                    where += ", mot " + IntToStr(problem.line);
                    if (!problem.entry.empty())
                        where += " " + inQuotes(problem.entry);
                }
                problem.what = where + " : " + problem.what;
                problem.line = 0;
                problem.entry.clear();
            } else if (problem.line > 0) {
                problem.line += line;
            } else {
                // A problem with the list as a whole has no line, so it is shown at the heading.
                problem.line = line;
                problem.entry = "[" + *name + "]";
            }
            setup_.problems.push_back(std::move(problem));
        }
        // A refused list goes to `refused` with its text in UTF-8 and never reaches `lists`, so
        // the writers below leave it out.
        if (!usable) {
            setup_.refused.push_back({*name, ListTextAsUtf8(bytes)});
            return;
        }
        TeacherList list {
            *name, setup_.source, {}, std::move(parsed.entries), std::move(parsed.lines)};
        // The same shift as for the problems, from lines of the body to lines of the file. In a
        // link the numbers stay the ranks of the entries.
        if (!link_) {
            for (int& at : list.lines)
                at += line;
        }
        // The text is rebuilt from the entries the parser returned, with CR LF after each, rather
        // than copied from what the teacher wrote.
        for (const std::string& entry : list.entries)
            list.text += entry + "\r\n";
        setup_.lists.push_back(std::move(list));
    }

    void report(int line, std::string what)
    {
        // The entry is left empty since the message already quotes what is wrong. Links pass 0 as
        // the line, having none.
        setup_.problems.push_back({setup_.source, line, {}, std::move(what)});
    }

private:
    void drill(std::string_view value, const std::string& item, int line)
    {
        for (std::size_t i = 0; i < drills_.size(); ++i) {
            // Teachers count drills from 1, the set-up from 0: "2" stores 1. The label is accepted
            // as well, in any case.
            if (number(value) == static_cast<int>(i) + 1 || SameText(value, drills_[i].label)) {
                setup_.drill = static_cast<int>(i);
                return;
            }
        }
        std::string choices;
        // With three drills this reads "1 (...), 2 (...) ou 3 (...)"; with two, the second is
        // already the last and takes " ou ".
        for (std::size_t i = 0; i < drills_.size(); ++i) {
            choices += (i == 0                           ? ""
                               : i + 1 == drills_.size() ? " ou "
                                                         : ", ")
                + IntToStr(int(i) + 1) + " (" + drills_[i].label + ")";
        }
        report(line, item + " : l'exercice est " + choices);
    }

    void categories(std::string_view value, const std::string& item, int line)
    {
        // The names are gathered here first and reach the set-up only once all of them have
        // passed, so a refused line leaves no half-made choice behind.
        std::vector<std::string> named;
        // The drill of the categories read so far, -1 before the first.
        int drill = -1;
        for (std::string_view part : split(value, ',')) {
            part = trimmed(part);
            const std::string* name = ListName(part);
            int in = -1;
            // An unknown name skips the search and leaves `in` at -1, which the test below
            // reports.
            for (std::size_t d = 0; name && d < drills_.size(); ++d) {
                const auto& names = drills_[d].names;
                if (std::find(names.begin(), names.end(), *name) != names.end())
                    in = static_cast<int>(d);
            }
            if (!name || in < 0) {
                report(line, item + " : " + inQuotes(part) + " n'est pas une liste du jeu");
                return;
            }
            if (drill >= 0 && in != drill) {
                report(line, item + " : les cat\xE9gories doivent \xEAtre d'un m\xEAme exercice");
                return;
            }
            // The names compared are the game's spellings, so one category written in two
            // different cases counts as named twice.
            if (std::find(named.begin(), named.end(), *name) != named.end()) {
                report(line, item + " : " + *name + " est nomm\xE9 deux fois");
                return;
            }
            drill = in;
            named.push_back(*name);
        }
        if (static_cast<int>(named.size()) < MinCategories) {
            report(line,
                item + " : il faut au moins " + IntToStr(MinCategories)
                    + " cat\xE9gories, une par panier");
            return;
        }
        // `drill` is a valid index here: split gives at least one part, and each part either
        // leaves the method or sets it.
        setup_.categoriesDrill = drill;
        // Kept in the drill's order, not the teacher's: where the drill has A, B, C, the value "C,
        // A" is stored as A, C.
        for (const std::string& name : drills_[static_cast<std::size_t>(drill)].names) {
            if (std::find(named.begin(), named.end(), name) != named.end())
                setup_.categories.push_back(name);
        }
    }

    void questions(std::string_view value, const std::string& item, int line)
    {
        const std::optional<int> n = number(value);
        // Both bounds are allowed. Text that is no number fails the first test and gets the same
        // message as a number out of range.
        if (n && *n >= MinQuestions && *n <= MaxQuestions) {
            setup_.questions = *n;
            return;
        }
        report(line,
            item + " : une partie a de " + IntToStr(MinQuestions) + " \xE0 "
                + IntToStr(MaxQuestions) + " questions");
    }

    void pace(std::string_view value, const std::string& item, int line)
    {
        const std::optional<int> n = number(value);
        // The game's own pace is accepted along with the slower ones listed; a number between two
        // of them is refused, not rounded.
        if (n
            && (*n == GamePace
                || std::find(std::begin(SlowerPaces), std::end(SlowerPaces), *n)
                    != std::end(SlowerPaces))) {
            setup_.pace = *n;
            return;
        }
        std::string paces = IntToStr(GamePace);
        for (std::size_t i = 0; i < std::size(SlowerPaces); ++i)
            paces += (i + 1 == std::size(SlowerPaces) ? " ou " : ", ") + IntToStr(SlowerPaces[i]);
        report(line, item + " : le mot tombe de " + paces + " pixels par seconde");
    }

    void review(std::string_view value, const std::string& item, int line)
    {
        if (SameText(value, Yes) || SameText(value, No)) {
            // A "non" is stored as false, which differs from a setting not given at all:
            // givenSettings writes the first and omits the second.
            setup_.review = SameText(value, Yes);
            return;
        }
        report(line, item + " : c'est " + inQuotes(Yes) + " ou " + inQuotes(No));
    }

    // The set-up and the drills belong to the caller and must outlive the reader, which writes its
    // results straight into the first.
    TeacherSetup& setup_;
    const std::vector<ListDrill>& drills_;
    const std::vector<std::string> names_;
    const bool link_;
    std::vector<const char*> seen_;
    std::vector<std::string> listsSeen_;
};

} // namespace

bool TeacherSetup::AllUsable() const
{
    // Warnings do not count against the set-up, and one without problems is usable.
    return std::all_of(
        problems.begin(), problems.end(), [](const ListProblem& p) { return p.warning; });
}

TeacherSetup ParseSetupText(
    std::string_view bytes, const fs::path& source, const std::vector<ListDrill>& drills)
{
    TeacherSetup setup;
    setup.source = source;
    // A UTF-16 byte order mark or a zero byte: no setting is read from such a file, and only the
    // problems found are kept.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")
        || bytes.find('\0') != std::string_view::npos) {
        // Told as a list's file would be.
        setup.problems = ParseListText(bytes, source).problems;
        return setup;
    }
    // Left in place, the UTF-8 byte order mark would be part of the first word, and the version
    // line would not be recognized.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);

    SetupReader reader(setup, drills, false);
    const std::vector<std::string_view> lines = splitLines(bytes);
    bool versionSeen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        // A copy that lives for this pass of the loop; the mark, the version, the heading and the
        // setting below are views into it.
        const std::string text = asWindows1252(trimmed(lines[i]));
        // Blank lines and comments may come before the version line too. Those inside a list are
        // not dropped here: they go to the list's parser with the rest.
        if (text.empty() || text.front() == '#')
            continue;
        if (!versionSeen) {
            // Without a space the whole line is the mark and the version is empty, which Version
            // refuses.
            const std::size_t space = text.find_first_of(" \t");
            const std::string_view mark = std::string_view(text).substr(0, space);
            const std::string_view version = space == std::string::npos
                ? std::string_view()
                : trimmed(std::string_view(text).substr(space));
            if (!reader.Version(text, mark, version, line))
                return setup;
            versionSeen = true;
            continue;
        }
        if (text.front() == '[') {
            // A list: its lines, as they are written, up to the next heading.
            std::size_t end = i + 1;
            // A line that opens with '[' ends the list even when its ']' is lacking, so a mistyped
            // heading does not lend its words to the list above.
            while (end < lines.size() && !trimmed(lines[end]).starts_with('['))
                ++end;
            std::string body;
            // The lines go in unconverted and untrimmed, blank ones included, one for one, so that
            // the parser's line numbers can be shifted back to the file's.
            for (std::size_t k = i + 1; k < end; ++k)
                body.append(lines[k]).append("\n");
            const std::string_view heading = std::string_view(text).substr(1);
            if (!heading.ends_with(']'))
                reader.report(
                    line, "titre de liste sans " + inQuotes("]") + " : " + inQuotes(text));
            else
                reader.List(trimmed(heading.substr(0, heading.size() - 1)), body, line);
            // The loop's own ++i then lands on the next heading, or past the end. This runs for a
            // malformed heading as well, so its words are skipped and not read as settings.
            i = end - 1;
            continue;
        }
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos) {
            reader.report(line,
                inQuotes(text)
                    + " : un r\xE9glage s'\xE9"
                      "crit "
                    + inQuotes("nom = valeur") + ", une liste commence par " + inQuotes("[NOM]"));
            continue;
        }
        // Cut at the first '=', so any further one belongs to the value.
        reader.Setting(trimmed(std::string_view(text).substr(0, equals)),
            trimmed(std::string_view(text).substr(equals + 1)), line);
    }
    // Reached without a version when the file is empty or holds nothing but blank lines and
    // comments. The problem then has no line, hence 0.
    if (!versionSeen)
        reader.Version({}, {}, {}, 0);
    return setup;
}

TeacherSetup ParseSetupLink(
    std::string_view fragment, const fs::path& source, const std::vector<ListDrill>& drills)
{
    TeacherSetup setup;
    setup.source = source;
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    SetupReader reader(setup, drills, true);
    bool versionSeen = false;
    // Separators are looked for before anything is decoded, so an escaped "%26" stays part of its
    // item.
    for (std::string_view item : split(fragment, '&')) {
        // Empty items, as left by a doubled or trailing '&', are passed over, even ahead of the
        // version.
        if (item.empty())
            continue;
        const std::size_t equals = item.find('=');
        // Without an '=' the whole item is the key. trimmed returns a view of a temporary, which
        // asWindows1252 copies before the statement ends.
        const std::string key = asWindows1252(trimmed(linkDecoded(item.substr(0, equals))));
        const std::string_view rawValue
            = equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
        if (!versionSeen) {
            if (!reader.Version(
                    asWindows1252(linkDecoded(item)), key, asWindows1252(linkDecoded(rawValue)), 0))
                return setup;
            versionSeen = true;
            continue;
        }
        if (equals == std::string_view::npos) {
            reader.report(0,
                inQuotes(asWindows1252(linkDecoded(item)))
                    + " : un r\xE9glage s'\xE9"
                      "crit "
                    + inQuotes("nom=valeur"));
            continue;
        }
        // List names are tried before settings, so a key that is both would be read as a list.
        if (reader.ListName(key)) {
            std::string lines;
            for (std::string_view entry : split(rawValue, ','))
                lines += linkDecoded(entry) + "\n";
            reader.List(key, lines, 0);
            continue;
        }
        reader.Setting(key, trimmed(asWindows1252(linkDecoded(rawValue))), 0);
    }
    if (!versionSeen)
        reader.Version({}, {}, {}, 0);
    return setup;
}

bool IsSetupLink(std::string_view fragment)
{
    // Looks at the raw beginning alone, in exact case and without a leading '#', which
    // ParseSetupLink would accept. The version is left for the parser to judge.
    return fragment.starts_with(SetupMark);
}

namespace
{

enum class Form { File, Link };

// One setting ready to be written: for a link, the value is already encoded where it needs to be.
struct Given {
    const char* key;
    std::string value;
};

// The settings a set-up gives, in the order both forms write them, each value as `form` writes
// it: the drill by its label in a file and by its number in a link.
std::vector<Given> givenSettings(
    const TeacherSetup& setup, const std::vector<ListDrill>& drills, Form form)
{
    const bool link = form == Form::Link;
    std::vector<Given> given;
    if (setup.drill) {
        // The number is one more than the index, as SetupReader reads it back. A drill that is set
        // must be a valid index into `drills`, since the label is fetched without a check.
        given.push_back({SettingDrill,
            link ? IntToStr(*setup.drill + 1)
                 : drills[static_cast<std::size_t>(*setup.drill)].label});
    }
    if (!setup.categories.empty()) {
        std::string names;
        // In a link each name is encoded but the commas between them are not, so they still
        // separate. The other values are digits or plain words and need no encoding.
        for (const std::string& name : setup.categories)
            names += (names.empty() ? "" : link ? "," : ", ") + (link ? linkEncoded(name) : name);
        given.push_back({SettingCategories, names});
    }
    if (setup.questions)
        given.push_back({SettingQuestions, IntToStr(*setup.questions)});
    if (setup.pace)
        given.push_back({SettingPace, IntToStr(*setup.pace)});
    if (setup.review)
        given.push_back({SettingReview, *setup.review ? Yes : No});
    return given;
}

// A set-up's lists in the drills' order, whatever order they were given in.
std::vector<const TeacherList*> listsInOrder(
    const TeacherSetup& setup, const std::vector<ListDrill>& drills)
{
    std::vector<const TeacherList*> ordered;
    // A list whose name is in none of the drills is left out, and the first counts where a name is
    // repeated. The pointers lead into setup.lists, which must not change while they are used.
    for (const std::string& name : ListNames(drills)) {
        const auto list = std::find_if(setup.lists.begin(), setup.lists.end(),
            [&](const TeacherList& l) { return l.name == name; });
        if (list != setup.lists.end())
            ordered.push_back(&*list);
    }
    return ordered;
}

} // namespace

std::string SetupLink(const TeacherSetup& setup, const std::vector<ListDrill>& drills)
{
    std::string link = std::string(SetupMark) + "=" + IntToStr(SetupVersion);
    // Writes key and value as they come: encoding is up to the caller, since doing it here would
    // escape the commas between entries.
    const auto add = [&](std::string_view key, const std::string& value) {
        link += "&" + std::string(key) + "=" + value;
    };
    for (const Given& setting : givenSettings(setup, drills, Form::Link))
        add(setting.key, setting.value);
    for (const TeacherList* list : listsInOrder(setup, drills)) {
        std::string entries;
        // Entries "un mot" and "deux" become "un+mot,deux".
        for (const std::string& entry : list->entries)
            entries += (entries.empty() ? "" : ",") + linkEncoded(entry);
        add(linkEncoded(list->name), entries);
    }
    return link;
}

std::string SetupFileText(
    const TeacherSetup& setup, const std::vector<ListDrill>& drills, SetupFileLists lists)
{
    std::string text = std::string(SetupMark) + " " + IntToStr(SetupVersion) + "\r\n";
    for (const Given& setting : givenSettings(setup, drills, Form::File))
        text += std::string(setting.key) + " = " + setting.value + "\r\n";
    // The caller wants the settings alone in this text, without the lists' words.
    if (lists == SetupFileLists::Beside)
        return text;
    for (const TeacherList* list : listsInOrder(setup, drills)) {
        if (list->entries.empty())
            continue; // a heading without a word would be told as a list gone wrong
        text += "[" + list->name + "]\r\n";
        for (const std::string& entry : list->entries)
            text += entry + "\r\n";
    }
    return text;
}

TeacherSetup ReadSetupFile(
    const std::vector<fs::path>& folders, const std::vector<ListDrill>& drills)
{
    // The first folder that holds a set-up file settles the matter, even if that file cannot be
    // read or used: later folders are not tried.
    for (const fs::path& folder : folders) {
        std::error_code error;
        std::vector<fs::path> found;
        // A folder that does not exist or cannot be examined is passed over without a problem
        // being told.
        if (!fs::is_directory(folder, error))
            continue;
        // The error code keeps the iteration from throwing: a failure ends the loop, and the files
        // found up to then still count.
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            // The name matches in any case, so a file system that tells cases apart can yield
            // several files here.
            if (SameText(it->path().filename().string(), SetupFileName))
                found.push_back(it->path());
        }
        if (found.empty())
            continue;
        // Directory order is unspecified; sorting makes the same file win on every run.
        std::sort(found.begin(), found.end());
        TeacherSetup setup;
        std::string bytes;
        // A file that cannot be read still gives a set-up, holding its source and the problem, so
        // that the caller can tell the teacher.
        if (std::optional<ListProblem> problem = ReadListFileBytes(found.front(), bytes)) {
            setup.source = found.front();
            setup.problems.push_back(std::move(*problem));
        } else {
            setup = ParseSetupText(bytes, found.front(), drills);
        }
        for (std::size_t k = 1; k < found.size(); ++k) {
            // Put ahead of the problems of the file itself, and marked as a warning so that
            // AllUsable does not fail because of an extra file.
            setup.problems.insert(setup.problems.begin(),
                {found.front(), 0, {},
                    "deux fichiers de r\xE9glages dans ce dossier : celui-ci est lu, "
                        + Utf8ToWindows1252(found[k].filename().string()) + " ne l'est pas",
                    true});
        }
        return setup;
    }
    // No folder holds a set-up file: the result has no settings, no lists and no problems.
    return {};
}
