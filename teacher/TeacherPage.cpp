// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page's own module: the page's form read as a set-up file by the game's reader, so
// that every problem is the one the game would tell; the link the game reads, written by the
// game's writer; the files for the desktops; a link or a file opened again into the form; and the
// QR code of a link. No window, no desktop: the page draws everything itself.
#include "content/Modes.h"
#include "platform/Setup.h"
#include "platform/Text.h"
#include "windows/GameDrills.h"

#include <algorithm>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <qrcodegen.hpp>
#include <string>
#include <string_view>
#include <vector>

using emscripten::val;

namespace
{

const std::vector<ListDrill>& drills()
{
    static const std::vector<ListDrill> game = GameDrills();
    return game;
}

const char* const SetupFile = "REGLAGES.txt";
const char* const Settings[] = {"exercice", "categories", "questions", "vitesse", "revue"};

std::string field(const val& object, const char* name)
{
    const val value = object[name];
    return value.isString() ? value.as<std::string>() : std::string();
}

bool blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
        [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

int lineCount(std::string_view text)
{
    if (text.empty())
        return 0;
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return text.back() == '\n' ? lines : lines + 1;
}

val bytesOf(std::string_view bytes)
{
    const val view(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return val::global("Uint8Array").new_(view); // a copy, that outlives the module's memory
}

std::string stringOf(const val& array)
{
    std::string bytes(array["length"].as<std::size_t>(), '\0');
    val view(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<unsigned char*>(bytes.data())));
    view.call<void>("set", array);
    return bytes;
}

// Where a line of the set-up file composed from the form stands on the page.
struct Place {
    std::string setting; // the setting a line gives
    std::string list; // the list whose heading is on the line, or whose entry
    int heading = 0; // the line of that list's heading
};

// The form as a set-up file: the settings given, then each list that holds anything.
struct Composed {
    std::string text;
    std::vector<Place> lines; // lines[i] is line i + 1
};

Composed compose(const val& form)
{
    Composed composed;
    const auto add = [&](const std::string& line, Place place) {
        composed.text += line + "\n";
        composed.lines.push_back(std::move(place));
    };
    add(std::string(SetupMark) + " " + IntToStr(SetupVersion), {});
    for (const char* setting : Settings) {
        const std::string value = field(form, setting);
        if (!blank(value))
            add(std::string(setting) + " = " + value, {setting, {}, 0});
    }
    const val lists = form["lists"];
    for (const std::string& name : ListNames(drills())) {
        const std::string text = lists.isUndefined() ? std::string() : field(lists, name.c_str());
        if (blank(text))
            continue;
        const int heading = static_cast<int>(composed.lines.size()) + 1;
        add("[" + name + "]", {{}, name, heading});
        // Each line as typed; one that starts with '[' would be read as the next heading, and is
        // told as a word the list cannot hold.
        std::string lines = text;
        if (!lines.ends_with('\n'))
            lines += '\n';
        composed.text += lines;
        composed.lines.resize(composed.lines.size() + lineCount(lines), {{}, name, heading});
    }
    return composed;
}

// What is wrong, placed where the page shows it: at a list's line, at a setting, or above all.
val problemOf(const ListProblem& found, const Composed& composed)
{
    ListProblem problem = found;
    val shown = val::object();
    const Place* place = problem.line > 0 && problem.line <= int(composed.lines.size())
        ? &composed.lines[problem.line - 1]
        : nullptr;
    if (place && !place->list.empty()) {
        shown.set("list", place->list);
        problem.line -= place->heading;
        if (problem.line == 0)
            problem.entry.clear(); // the list as a whole, not its heading
    } else {
        if (place && !place->setting.empty())
            shown.set("setting", place->setting);
        problem.line = 0;
    }
    shown.set("line", problem.line);
    shown.set("warning", problem.warning);
    shown.set("text", Windows1252ToUtf8(ProblemText(problem)));
    return shown;
}

// A set-up as the page's form holds it.
val formOf(const TeacherSetup& setup)
{
    val form = val::object();
    if (setup.drill)
        form.set("exercice", IntToStr(*setup.drill + 1));
    std::string categories;
    for (const std::string& name : setup.categories)
        categories += (categories.empty() ? "" : ", ") + name;
    form.set("categories", categories);
    if (setup.questions)
        form.set("questions", IntToStr(*setup.questions));
    if (setup.pace)
        form.set("vitesse", IntToStr(*setup.pace));
    if (setup.review)
        form.set("revue", *setup.review ? "oui" : "non");
    val lists = val::object();
    for (const TeacherList& list : setup.lists) {
        std::string entries;
        for (const std::string& entry : list.entries)
            entries += Windows1252ToUtf8(entry) + "\n";
        lists.set(list.name, entries);
    }
    // A list refused is shown as it was written, its faults told at their lines, to be mended
    // rather than typed again.
    for (const SetupListText& list : setup.refused)
        lists.set(list.name, list.text);
    form.set("lists", lists);
    val problems = val::array();
    for (const ListProblem& problem : setup.problems) {
        val shown = val::object();
        shown.set("warning", problem.warning);
        shown.set("text", Windows1252ToUtf8(ProblemText(problem)));
        problems.call<void>("push", shown);
    }
    form.set("problems", problems);
    return form;
}

} // namespace

// The form checked: {problems, link, files, used}, `used` naming the lists the game will take.
val CheckForm(val form)
{
    const Composed composed = compose(form);
    const TeacherSetup setup = ParseSetupText(composed.text, SetupFile, drills());
    val result = val::object();
    val problems = val::array();
    for (const ListProblem& problem : setup.problems)
        problems.call<void>("push", problemOf(problem, composed));
    result.set("problems", problems);
    result.set("link", SetupLink(setup, drills()));

    val files = val::array();
    const auto addFile = [&](const std::string& name, const std::string& bytes) {
        val file = val::object();
        file.set("name", name);
        file.set("bytes", bytesOf(bytes));
        files.call<void>("push", file);
    };
    // The settings in REGLAGES.txt, each list in a file of its own beside it.
    addFile(SetupFile, SetupFileText(setup, drills(), SetupFileLists::Beside));
    val used = val::object();
    for (const TeacherList& list : setup.lists) {
        addFile(list.name + ".txt", list.text);
        used.set(list.name, static_cast<int>(list.entries.size()));
    }
    result.set("files", files);
    result.set("used", used);
    return result;
}

// What follows the '#' of a link, read as the game reads it.
val OpenLink(std::string fragment)
{
    return formOf(ParseSetupLink(fragment, "lien", drills()));
}

// A REGLAGES.txt's bytes, read as the desktops read it.
val OpenSetupFile(val bytes)
{
    return formOf(ParseSetupText(stringOf(bytes), SetupFile, drills()));
}

// The game's drills and their lists, in order: [{label, lists: [{name, label}]}], a list's label
// being its basket's.
val Drills()
{
    val shown = val::array();
    for (const RevisionModeRow& row : RevisionModes()) {
        const ListDrill& drill = drills()[static_cast<std::size_t>(row.mode)];
        val one = val::object();
        one.set("label", Windows1252ToUtf8(drill.label));
        val lists = val::array();
        for (const Category& category : row.categories) {
            val list = val::object();
            list.set("name", std::string(category.listName));
            list.set("label", Windows1252ToUtf8(category.label));
            lists.call<void>("push", list);
        }
        one.set("lists", lists);
        shown.call<void>("push", one);
    }
    return shown;
}

// The QR code of a text, {size, modules}, a byte a module (1 for dark), row after row; size 0 for
// a text too long for any.
val QrCode(std::string text)
{
    val code = val::object();
    try {
        const qrcodegen::QrCode qr
            = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::LOW);
        const int size = qr.getSize();
        std::string modules(static_cast<std::size_t>(size * size), '\0');
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                modules[static_cast<std::size_t>(y * size + x)] = qr.getModule(x, y) ? 1 : 0;
        }
        code.set("size", size);
        code.set("modules", bytesOf(modules));
    } catch (const qrcodegen::data_too_long&) {
        code.set("size", 0);
    }
    return code;
}

EMSCRIPTEN_BINDINGS(teacher_page)
{
    emscripten::function("CheckForm", &CheckForm);
    emscripten::function("OpenLink", &OpenLink);
    emscripten::function("OpenSetupFile", &OpenSetupFile);
    emscripten::function("Drills", &Drills);
    emscripten::function("QrCode", &QrCode);
}
