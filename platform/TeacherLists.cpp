// SPDX-License-Identifier: GPL-3.0-or-later
#include "TeacherLists.h"

#include "StringList.h"
#include "Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>

namespace fs = std::filesystem;

namespace
{

// What starts the line that sums up the problems left untold.
constexpr char MoreMark = '\x85';

// The folder under a data folder where the lists go: as the desktop names its programs' folders
// (in lower case) on Linux, as Windows does (as the program calls itself) there.
const fs::path ListsUnder = fs::path("brozets") / "words";
const fs::path WindowsListsUnder = fs::path("Brozets") / "words";

// The order of `folders` is a precedence, as ReadTeacherLists takes a list from the first folder
// that holds it. A repeated folder therefore keeps its earlier place, and bases are normalised so
// that /usr/./share and /usr/share count as one.
void addFolder(
    std::vector<fs::path>& folders, const fs::path& base, const fs::path& under = ListsUnder)
{
    // Drops an empty base too, which is how an unset Windows variable comes in; a relative one
    // would depend on the current directory.
    if (!base.is_absolute())
        return;
    const fs::path folder = (base / under).lexically_normal();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
}

// A variable set to nothing counts as unset, so that WordFolders falls back to its defaults for
// both.
bool isSet(const char* value)
{
    return value && *value;
}

// The characters an entry may hold once in the game's form: those the game's lists use, and the
// other letters of French words that Windows-1252 has (Noël, capharnaüm, ex æquo, L'Haÿ).
bool allowed(char c)
{
    // Where char is signed, an accented letter is negative and would match none of the labels
    // below. Capitals are missing from them because Line lower-cases the entry first.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z')
        return true;
    switch (b) {
    case ' ':
    case '\'':
    case '-':
    case 0xE0: // à
    case 0xE2: // â
    case 0xE6: // æ
    case 0xE7: // ç
    case 0xE8: // è
    case 0xE9: // é
    case 0xEA: // ê
    case 0xEB: // ë
    case 0xEE: // î
    case 0xEF: // ï
    case 0xF4: // ô
    case 0xFB: // û
    case 0xFC: // ü
    case 0xFF: // ÿ
    case 0x9C: // œ
        return true;
    default:
        return false;
    }
}

std::string hexCodePoint(char32_t cp)
{
    // Digits come out lowest first, each put in front of the last, then zeros fill up to four:
    // 0x3B1 gives U+03B1, 0x1F600 stays at five digits.
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (; cp; cp >>= 4)
        hex.insert(hex.begin(), digits[cp & 0xF]);
    while (hex.size() < 4)
        hex.insert(hex.begin(), '0');
    return "U+" + hex;
}

// How a character is named in a message: itself between quotes when it can be seen, its code
// otherwise.
std::string characterName(char32_t cp)
{
    const char byte = UnicodeToWindows1252(cp);
    const auto b = static_cast<unsigned char>(byte);
    // The conversion gives '?' for a character Windows-1252 lacks, so a '?' counts as visible only
    // when it was really written. Spaces, control characters and the soft hyphen would show as
    // nothing between the quotes and go on to be named below.
    const bool visible = !(byte == '?' && cp != U'?') && b > 0x20 && b != 0x7F && b != 0xA0
        && b != 0xAD && !(cp >= 0x80 && cp <= 0x9F);
    if (visible)
        return "\xAB " + std::string(1, byte) + " \xBB";
    if (cp == 0xA0)
        return "espace ins\xE9"
               "cable (U+00A0)";
    return hexCodePoint(cp);
}

// Decodes strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool decodeUtf8(std::string_view text, std::u32string& out)
{
    // A false return is what makes the callers take the text for Windows-1252, so strictness
    // matters here. `out` may then hold the part decoded so far and must not be used.
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = b;
        // The smallest code point that needs a sequence of this length; anything below it is an
        // overlong form. C0 80 decodes to 0, under 0x80, and is refused.
        char32_t least = 0;
        if (b < 0x80) {
            extra = 0;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // The sequence runs past the end of the text. A Windows-1252 file ending in "thé" stops
        // here: its last byte, E9, announces two more that are not there.
        if (text.size() - i <= static_cast<std::size_t>(extra))
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                return false;
            // Each following byte adds its low six bits: C3 A9 starts at 3, then 3 * 64 + 0x29
            // gives 0xE9, é.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out += cp;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::u32string decodeWindows1252(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (char c : text)
        out += Windows1252ToUnicode(static_cast<unsigned char>(c));
    return out;
}

// The no-break space is left out on purpose of trimming: at either end of a line it stays in the
// entry, where it is refused and named to the teacher.
bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// Longer entries are cut short in messages.
constexpr std::size_t MaxEntryShown = 40;

// The line as written, for messages: Windows-1252, '?' for what it cannot hold.
std::string asWritten(std::u32string_view line)
{
    std::string out;
    for (char32_t c : line.substr(0, MaxEntryShown))
        out += UnicodeToWindows1252(c);
    if (line.size() > MaxEntryShown)
        out += MoreMark;
    return out;
}

// Turns the lines of one text into entries and problems. Line is to be called for each line in
// order, then Finish once. The result and the path are held by reference, so both must outlive the
// parser.
class ListParser
{
public:
    ListParser(ParsedList& result, const fs::path& file)
        : result_(result)
        , file_(file)
    {
    }

    void Line(int number, std::u32string_view line)
    {
        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && isBlank(line.back()))
            line.remove_suffix(1);
        if (line.empty() || line.front() == U'#')
            return;

        // The entry is built with one byte for each written character, whatever happens to that
        // character. The length check and the lookup of a refused character in `line` both rest on
        // this.
        std::string entry;
        std::optional<char32_t> unknown; // the first character with no place in Windows-1252
        for (char32_t c : line) {
            if (c == 0x2019) { // the typographic apostrophe, as word processors write it
                entry += '\'';
            } else if (const char byte = UnicodeToWindows1252(c); byte != '?' || c == U'?') {
                entry += byte;
            } else {
                // Only the first is named, but each counts towards the entry's length.
                if (!unknown)
                    unknown = c;
                entry += '?';
            }
        }
        // Comes before the check of characters, as `allowed` knows only small letters: "Été" is
        // accepted and kept as "été".
        entry = AnsiLowerCase(entry);

        bool ok = true;
        if (unknown) {
            report(number, line, "caract\xE8re " + characterName(*unknown) + " non permis");
            ok = false;
        } else if (const auto bad = std::find_if_not(entry.begin(), entry.end(), allowed);
                   bad != entry.end()) {
            // Name the character as it was written, not as lower-casing left it: each written
            // character gave one byte.
            const auto at = static_cast<std::size_t>(bad - entry.begin());
            report(number, line, "caract\xE8re " + characterName(line[at]) + " non permis");
            ok = false;
        }
        // Checked even when a character was refused, so that one line can bring two problems and
        // the teacher learns of both at once.
        if (entry.size() > static_cast<std::size_t>(MaxEntryLength)) {
            report(number, line,
                "trop long (" + IntToStr(static_cast<int>(entry.size())) + " caract\xE8res, "
                    + IntToStr(MaxEntryLength) + " au plus)");
            ok = false;
        }
        if (ok) {
            // The two vectors grow together: lines[k] is the line of entries[k], which
            // warnSharedWords uses to place its warnings. Add to both or to neither.
            result_.entries.push_back(std::move(entry));
            result_.lines.push_back(number);
        }
    }

    void Finish()
    {
        // Stands for the problems that `report` counted without keeping. The leading MoreMark is
        // also what ReadTeacherLists looks for to sort this line after the numbered ones.
        if (skipped_ > 0) {
            result_.problems.push_back({file_, 0, {},
                std::string(1, MoreMark) + " et " + IntToStr(skipped_)
                    + " autres lignes en erreur dans ce fichier"});
        }
        // Said only when nothing else is wrong: if each line was refused, their own problems
        // already explain the empty list. Without it, a file of comments alone would pass as
        // usable.
        if (result_.entries.empty() && result_.problems.empty())
            result_.problems.push_back({file_, 0, {}, "aucun mot"});
    }

private:
    void report(int number, std::u32string_view line, std::string what)
    {
        // Past the limit a problem is only counted, which keeps a file of another kind from
        // flooding the messages. At least one problem has been kept by then, so the list is still
        // refused.
        if (static_cast<int>(result_.problems.size()) >= MaxProblemsPerFile) {
            ++skipped_;
            return;
        }
        result_.problems.push_back({file_, number, asWritten(line), std::move(what)});
    }

    ParsedList& result_;
    const fs::path& file_;
    int skipped_ = 0;
};

ListProblem fileProblem(const fs::path& file, std::string what)
{
    return {file, 0, {}, std::move(what)};
}

// Takes an errno value. Zero, or a cause not told apart here, gives the plain sentence alone.
std::string unreadable(int error)
{
    std::string what = "le fichier ne peut pas \xEAtre lu";
    if (error == EACCES || error == EPERM)
        what += " : acc\xE8s refus\xE9";
    else if (error == ELOOP)
        what += " : liens symboliques en boucle";
    return what;
}

// A list's file is read only when ReadListFileBytes could read it.
ParsedList readListFile(const fs::path& file)
{
    ParsedList result;
    std::string bytes;
    if (std::optional<ListProblem> problem = ReadListFileBytes(file, bytes)) {
        result.problems.push_back(std::move(*problem));
        return result;
    }
    return ParseListText(bytes, file);
}

bool isTxt(const fs::path& name)
{
    return SameText(name.extension().string(), ".txt");
}

// The entries of a list left to the embedded one, from the installed table itself.
std::vector<std::string> embeddedEntries(std::string_view name)
{
    // The entries are taken as they stand in the resource, neither trimmed nor lower-cased, so a
    // teacher's word is found among them only if its bytes are the same. A name with no resource
    // gives an empty list.
    for (const Resource& r : InstalledResources()) {
        if (r.type == RT_RCDATA && SameText(r.name, name)) {
            TStringList list;
            list.LoadFromStream(TMemoryStream(r.data));
            return list.Strings();
        }
    }
    return {};
}

// What the lists of one drill hold, teacher's or embedded.
struct DrillList {
    // The name and the teacher's list are borrowed from the drills and the TeacherLists, which
    // must stay in place while this is used. `embedded` is filled only when `teacher` is null.
    const std::string* name;
    const TeacherList* teacher; // nullptr for the embedded list
    std::vector<std::string> embedded;
    const std::vector<std::string>& Entries() const
    {
        return teacher ? teacher->entries : embedded;
    }
};

std::string describeList(const DrillList& list)
{
    if (!list.teacher)
        return "la liste " + *list.name + " du jeu";
    return "la liste " + *list.name + " ("
        + Utf8ToWindows1252(list.teacher->file.filename().string()) + ")";
}

// A warning, in the file of a teacher's list, for each word it shares with another list of the
// same drill; a word shared by two of the embedded lists is the game's own affair.
void warnSharedWords(const std::vector<ListDrill>& drills, const TeacherLists& lists,
    std::vector<ListProblem>& problems)
{
    // Counted by file over all the drills, not by drill, so the limit on warnings holds for the
    // file as a whole.
    std::map<fs::path, int> warnings;
    for (const ListDrill& drill : drills) {
        std::vector<DrillList> held;
        for (const std::string& name : drill.names) {
            const TeacherList* teacher = lists.Find(name);
            held.push_back(
                {&name, teacher, teacher ? std::vector<std::string> {} : embeddedEntries(name)});
        }
        for (std::size_t j = 0; j < held.size(); ++j) {
            if (!held[j].teacher)
                continue;
            const TeacherList& mine = *held[j].teacher;
            for (std::size_t i = 0; i < held.size(); ++i) {
                // With teacher's lists at 0 and 2 and an embedded one at 1, list 0 is compared
                // with 1 only, and list 2 with both 0 and 1. The pair 0 and 2 is thus told in list
                // 2's file.
                if (i == j || (held[i].teacher && i > j))
                    continue; // two teacher's lists: told once, in the later one
                const auto& others = held[i].Entries();
                const std::set<std::string> other(others.begin(), others.end());
                for (std::size_t k = 0; k < mine.entries.size(); ++k) {
                    if (!other.contains(mine.entries[k]))
                        continue;
                    // The count goes on past the limit, so that the loop at the end can tell how
                    // many words went unsaid.
                    if (++warnings[mine.file] > MaxProblemsPerFile)
                        continue;
                    problems.push_back({mine.file, mine.lines[k], mine.entries[k],
                        "aussi dans " + describeList(held[i])
                            + " : il est jug\xE9 selon la liste d'o\xF9 il est tir\xE9",
                        true});
                }
            }
        }
    }
    for (const auto& [file, count] : warnings) {
        if (count > MaxProblemsPerFile) {
            problems.push_back({file, 0, {},
                std::string(1, MoreMark) + " et " + IntToStr(count - MaxProblemsPerFile)
                    + " autres mots en double",
                true});
        }
    }
}

} // namespace

std::vector<fs::path> WordFolders(const char* home, const char* dataHome, const char* dataDirs)
{
    // The user's own folder goes in first and so wins over the system's. A relative `dataHome` is
    // treated as unset and gives way to the one under `home`.
    std::vector<fs::path> folders;
    if (isSet(dataHome) && fs::path(dataHome).is_absolute())
        addFolder(folders, dataHome);
    else if (isSet(home))
        addFolder(folders, fs::path(home) / ".local" / "share");
    const std::string dirs = isSet(dataDirs) ? dataDirs : "/usr/local/share/:/usr/share/";
    // Splits at the colons and skips empty items: "/a::/b" gives /a and /b. The last item has no
    // colon after it, so its end is set to the end of the text, and the next start then lies
    // beyond it and stops the loop.
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        if (end > start)
            addFolder(folders, dirs.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

std::vector<fs::path> WindowsWordFolders(const fs::path& appData, const fs::path& programData)
{
    std::vector<fs::path> folders;
    addFolder(folders, appData, WindowsListsUnder);
    addFolder(folders, programData, WindowsListsUnder);
    return folders;
}

std::vector<fs::path> WordFoldersFromEnvironment()
{
#ifdef _WIN32
    // The wide variables: a folder named in letters of no code page still reads.
    const auto variable = [](const wchar_t* name) {
        const wchar_t* value = _wgetenv(name);
        return value ? fs::path(value) : fs::path();
    };
    return WindowsWordFolders(variable(L"APPDATA"), variable(L"PROGRAMDATA"));
#else
    return WordFolders(
        std::getenv("HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"));
#endif
}

// Returns nothing on success. When it returns a problem, `bytes` may hold leftovers or part of the
// file and is not to be used.
std::optional<ListProblem> ReadListFileBytes(const fs::path& file, std::string& bytes)
{
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error) {
        return fileProblem(file, unreadable(error.value()));
    }
    // Tested before opening, since opening a named pipe could wait without end for a writer, and a
    // device has no real size.
    if (!fs::is_regular_file(status)) {
        return fileProblem(file, "ce n'est pas un fichier ordinaire");
    }
    const auto tooBig = [&](std::uintmax_t size) {
        return fileProblem(file,
            "fichier trop gros : " + std::to_string(size)
                + " octets, une liste en fait au plus 1 Mio (1048576 octets)");
    };
    // Refuses a big file without reading it. A failure to get the size is passed over here, as the
    // bounded read below sets the limit anyway.
    if (const std::uintmax_t size = fs::file_size(file, error); !error && size > MaxListFileBytes)
        return tooBig(size);
    // Cleared so that a failed open is not explained by an error left over from an earlier call.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return fileProblem(file, unreadable(errno));
    // One byte more than the limit is asked for: a file of exactly the limit fills all but that
    // byte and passes, one byte more shows it is too big. A shorter file ends the read early and
    // sets the stream's fail bit, hence the test of bad() alone.
    bytes.assign(MaxListFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return fileProblem(file, unreadable(0));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > MaxListFileBytes) // it grew since its size was asked
        return tooBig(bytes.size());
    return std::nullopt;
}

std::string ProblemText(const ListProblem& problem)
{
    std::string text;
    if (problem.line > 0) {
        text = "ligne " + IntToStr(problem.line);
        if (!problem.entry.empty())
            text += ", \xAB " + problem.entry + " \xBB";
        text += " : ";
    }
    return text + problem.what;
}

bool ParsedList::Usable() const
{
    // True as well when there are no problems at all. One that is not a warning is enough to
    // refuse the whole list, even if other lines were good.
    return std::all_of(
        problems.begin(), problems.end(), [](const ListProblem& p) { return p.warning; });
}

ParsedList ParseListText(std::string_view bytes, const fs::path& file)
{
    ParsedList result;
    // Looked for before the nul byte: UTF-16 text in Latin letters is full of nuls and would
    // otherwise get the less helpful message.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        result.problems.push_back(fileProblem(
            file, "fichier enregistr\xE9 en UTF-16 : l'enregistrer en UTF-8 ou en Windows-1252"));
        return result;
    }
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        const auto before = bytes.substr(0, nul);
        int line = 1;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // CR LF is counted once, at its LF, and a lone CR by itself, as in the loop that
            // splits the lines: for "a\r\nb" before the nul, the line told is 2.
            if (before[i] == '\n'
                || (before[i] == '\r' && (i + 1 >= before.size() || before[i + 1] != '\n')))
                ++line;
        }
        result.problems.push_back({file, line, {}, "ce n'est pas un fichier texte (octet nul)"});
        return result;
    }
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::u32string text;
    // The encoding is decided for the text as a whole: a single sequence that is not UTF-8 makes
    // every byte be read as Windows-1252.
    if (!decodeUtf8(bytes, text))
        text = decodeWindows1252(bytes);

    ListParser parser(result, file);
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'\r' && text[i] != U'\n')
            continue;
        // Blank lines and comments are handed over too, and counted, so that the numbers in the
        // messages match those of the teacher's editor.
        parser.Line(number++, std::u32string_view(text).substr(start, i - start));
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            ++i;
        start = i + 1;
    }
    // The last line when no break ends it. After a final break, `start` equals the size and no
    // extra line is made.
    if (start < text.size())
        parser.Line(number, std::u32string_view(text).substr(start));
    parser.Finish();
    return result;
}

std::string ListTextAsUtf8(std::string_view bytes)
{
    // Mirrors the choices of ParseListText, so that the text shown is the text that was read; what
    // that function refuses outright gives an empty string here. Change the two together.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")
        || bytes.find('\0') != std::string_view::npos)
        return {};
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::u32string text;
    return decodeUtf8(bytes, text) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

const TeacherList* TeacherLists::Find(std::string_view name) const
{
    // The result points into `lists` and holds only until that vector changes. Null means that the
    // game's own list stands, whether there was no file or it was refused.
    const auto found = std::find_if(
        lists.begin(), lists.end(), [&](const TeacherList& l) { return SameText(l.name, name); });
    return found == lists.end() ? nullptr : &*found;
}

std::vector<std::string> ListNames(const std::vector<ListDrill>& drills)
{
    // A list used by several drills is named once, at its first place. This order is the one in
    // which ReadTeacherLists reads the files.
    std::vector<std::string> names;
    for (const ListDrill& drill : drills) {
        for (const std::string& name : drill.names) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
    return names;
}

TeacherLists ReadTeacherLists(
    const std::vector<fs::path>& folders, const std::vector<ListDrill>& drills)
{
    const std::vector<std::string> names = ListNames(drills);

    TeacherLists result;
    std::map<std::string, std::vector<fs::path>> found; // by name, in the first folder holding it
    for (const fs::path& folder : folders) {
        std::error_code error;
        const bool exists = fs::is_directory(folder, error);
        result.folders.push_back({folder, exists});
        if (!exists)
            continue;
        // Kept apart from `found` until the folder has been gone through. Were files added to
        // `found` directly, a second one for the same list in this folder would look already found
        // and bring no warning.
        std::map<std::string, std::vector<fs::path>> here;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const fs::path file = it->path();
            if (!isTxt(file))
                continue;
            const std::string stem = file.stem().string();
            const auto name = std::find_if(names.begin(), names.end(),
                [&](const std::string& n) { return SameText(n, stem); });
            // Only names that no drill has are told as ignored; a known list already found in an
            // earlier folder is passed over without a word.
            if (name == names.end())
                result.ignored.push_back(file);
            else if (!found.contains(*name))
                here[*name].push_back(file);
        }
        for (auto& [name, files] : here) {
            // A directory is listed in no set order. Sorting makes the choice between two files,
            // such as NOMS.txt and noms.txt, the same at each run.
            std::sort(files.begin(), files.end());
            found[name] = std::move(files);
        }
    }
    std::sort(result.ignored.begin(), result.ignored.end());

    for (const std::string& name : names) {
        const auto files = found.find(name);
        if (files == found.end())
            continue;
        const fs::path& file = files->second.front();
        ParsedList parsed = readListFile(file);
        for (std::size_t k = 1; k < files->second.size(); ++k) {
            parsed.problems.insert(parsed.problems.begin(),
                {file, 0, {},
                    "deux fichiers pour la liste " + name + " dans ce dossier : celui-ci est lu, "
                        + Utf8ToWindows1252(files->second[k].filename().string()) + " ne l'est pas",
                    true});
        }
        const bool usable = parsed.Usable();
        result.problems.insert(
            result.problems.end(), parsed.problems.begin(), parsed.problems.end());
        // A refused file is not replaced by one of the same name in a later folder: the game's own
        // list is used, and the problems tell why.
        if (!usable) {
            result.rejected.push_back({name, file});
            continue;
        }
        // The text is made again from the checked entries, so comments, blank lines, capitals and
        // the file's encoding do not reach the game.
        TeacherList list {name, file, {}, std::move(parsed.entries), std::move(parsed.lines)};
        for (const std::string& entry : list.entries)
            list.text += entry + "\r\n";
        result.lists.push_back(std::move(list));
    }

    // Has to wait until all the lists are read, since each is compared with the others of its
    // drill. A rejected list is no longer among them, so the embedded one is compared in its
    // place.
    warnSharedWords(drills, result, result.problems);
    // File by file in the order the lists were read, line by line within a file.
    std::vector<fs::path> order;
    for (const ListProblem& p : result.problems) {
        if (std::find(order.begin(), order.end(), p.file) == order.end())
            order.push_back(p.file);
    }
    const auto rank = [&](const ListProblem& p) {
        const auto file = std::find(order.begin(), order.end(), p.file) - order.begin();
        const int part = p.line > 0 ? 1 : p.what.starts_with(MoreMark) ? 2 : 0;
        return std::tuple(file, part, p.line);
    };
    // Stable, so that several problems of one line stay in the order they were found, errors of
    // reading before shared words.
    std::stable_sort(result.problems.begin(), result.problems.end(),
        [&](const ListProblem& a, const ListProblem& b) { return rank(a) < rank(b); });
    return result;
}

std::vector<Resource> ListResources(const TeacherLists& lists)
{
    std::vector<Resource> table;
    for (const TeacherList& list : lists.lists) {
        // The entry is given the address and length of the list's own text, so `lists` must stay
        // alive and unchanged as long as the table is in use.
        table.push_back({list.name, RT_RCDATA, LANG_FRENCH_FRANCE,
            {reinterpret_cast<const std::uint8_t*>(list.text.data()), list.text.size()}});
    }
    return table;
}
