// SPDX-License-Identifier: GPL-3.0-or-later
// The seam between the controls and the desktop. The controls keep every property themselves and
// tell their peer what changed; a backend turns that into a desktop's windows (Qt Widgets on
// Linux, `qt::`; the Win32 API, `win32::`; the elements of a web page, `web::`) or into nothing
// at all (the tests' `headless::` backend), and supplies text metrics, the event loops, message
// boxes and sounds. A backend makes one peer for each kind of control (CreatePeer below picks the
// operation), and every rule that is the same on every desktop is written here, in `platform/`,
// once: what a backend holds is only what talks to its desktop (platform/README.md maps them).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TButton;
class TControl;
class TForm;
class TImage;
class TLabel;
class TMemo;
class TRadioGroup;
class TTimer;
struct TFont;

enum class Change {
    Bounds,
    Visible,
    Caption,
    Font,
    Color,
    Cursor,
    Picture,
    Items,
    ItemIndex,
    Lines,
    Style, // border, title-bar buttons, position, window state, modal result or default/cancel
    ModalResult,
    Showing, // a form is about to be shown: its show handler runs next
    Timer, // interval or enabled
};

struct TSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TSize&) const = default;
};

class Peer
{
public:
    virtual ~Peer() = default;
    virtual void Update(Change what) = 0;
    // The client area's size as the desktop reports it now, where that can differ from what was
    // asked (a window manager has the last word on a window's size).
    virtual std::optional<TSize> ClientSize() const { return std::nullopt; }
};

class Backend
{
public:
    // Puts back the backend that was in use before this one was installed.
    virtual ~Backend();
    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // One peer for each kind of control; nullptr for a control the desktop does not show. A
    // control's peer is made once its form's is, which the backend finds with HostPeer.
    virtual std::unique_ptr<Peer> CreateFormPeer(TForm& form) = 0;
    virtual std::unique_ptr<Peer> CreateLabelPeer(TLabel& label) = 0;
    virtual std::unique_ptr<Peer> CreateImagePeer(TImage& image) = 0;
    virtual std::unique_ptr<Peer> CreateButtonPeer(TButton& button) = 0;
    virtual std::unique_ptr<Peer> CreateRadioGroupPeer(TRadioGroup& group) = 0;
    virtual std::unique_ptr<Peer> CreateMemoPeer(TMemo& memo) = 0;
    virtual std::unique_ptr<Peer> CreateTimerPeer(TTimer& timer) = 0;

    virtual int TextWidth(const TFont& font, std::string_view line) = 0;
    virtual int LineHeight(const TFont& font) = 0;
    virtual TSize ScreenSize() = 0;
    // Outer size minus client size of a form with its current border.
    virtual TSize FrameSize(const TForm& form) = 0;

    // Runs events until the form's modal result is set. The form is already visible.
    virtual void RunModalLoop(TForm& form) = 0;
    // Runs events, the main form being shown, until the application terminates.
    virtual void RunMainLoop(TForm& mainForm) = 0;
    virtual void Terminate() = 0;

    virtual void ShowMessage(const std::string& text) = 0;
    virtual void MessageBeep(unsigned type) = 0;
    virtual void InitCommonControls() { }
    // The time of day in UTC, in milliseconds since midnight: what seeds the random numbers.
    virtual unsigned TimeOfDay();
    // Where a teacher's own word lists are looked for, first folder first: by default the data
    // folders of the environment (WordFoldersFromEnvironment). A desktop that cannot list a
    // folder (a web server) fetches the files of the lists named, NAME.txt, into one of its own.
    virtual std::vector<std::filesystem::path> WordFolders(
        const std::vector<std::string>& listNames);
    // Whether the program can be started with options, from a terminal or a shortcut: a desktop
    // can, a web page cannot.
    virtual bool TakesOptions() const { return true; }
    // The teacher's set-up a link handed the program, in its compact form (ParseSetupLink): on a
    // web page, what follows the '#' of its address. Empty where there is none, and on a desktop,
    // whose set-up is a file beside the lists.
    virtual std::string LinkedSetup() { return {}; }

protected:
    // Makes this the backend in use, until it is destroyed.
    void Install();

private:
    Backend* previous_ = nullptr;
    bool installed_ = false;
};

// The backend in use; one must be installed before any control is made.
Backend& CurrentBackend();
// The backend in use, or nullptr.
Backend* InstalledBackend();
void UseBackend(Backend* backend);

// The peer of a control (a form included) or of a timer, made by the backend's operation for its
// kind, then told every property once (ApplyAll).
std::unique_ptr<Peer> CreatePeer(Backend& backend, TControl& control);
std::unique_ptr<Peer> CreatePeer(Backend& backend, TTimer& timer);
// Tells a peer of a control every property of it, in an order that has its look settled before
// it is placed and shown: what a new peer is told, and one whose desktop changed beneath it.
void ApplyAll(Peer& peer);
