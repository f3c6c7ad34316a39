// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Forms.h"

#include "Win32Backend.h"
#include "Win32Convert.h"
#include "Win32Dpi.h"
#include "Win32Resources.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace win32
{

namespace
{

const wchar_t* const WindowClass = L"Brozets";

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(
            window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    if (TopWindow* handler = TopWindow::Of(window))
        return handler->Handle(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

ATOM windowClassAtom = 0;

void RegisterWindowClass()
{
    static const bool registered = [] {
        WNDCLASSEXW description {};
        description.cbSize = sizeof description;
        description.lpfnWndProc = WindowProcedure;
        description.hInstance = GetModuleHandleW(nullptr);
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.hIcon = ProgramIcon(false);
        description.hIconSm = ProgramIcon(true);
        description.lpszClassName = WindowClass;
        windowClassAtom = RegisterClassExW(&description);
        if (!windowClassAtom)
            throw std::runtime_error("Windows would not register the program's window class");
        return true;
    }();
    (void)registered;
}

MONITORINFO PrimaryMonitor()
{
    MONITORINFO info {};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint(POINT {0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info;
}

Placement::Area AreaOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool Contains(const RECT& area, POINT point)
{
    return PtInRect(&area, point) != FALSE;
}

} // namespace

Placement::Corner CentredOnScreen(int outerWidth, int outerHeight)
{
    const MONITORINFO monitor = PrimaryMonitor();
    return Placement::Centred(
        outerWidth, outerHeight, AreaOf(monitor.rcMonitor), AreaOf(monitor.rcWork));
}

HWND TopWindow::Make(TopWindow& handler, const wchar_t* title, DWORD style, DWORD exStyle)
{
    RegisterWindowClass();
    const HWND window
        = CreateWindowExW(exStyle, WindowClass, title, style, CW_USEDEFAULT, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), &handler);
    if (!window)
        throw std::runtime_error("Windows made no window");
    return window;
}

TopWindow* TopWindow::Of(HWND window)
{
    // Only the program's own class carries a handler in its user data.
    if (!window || !windowClassAtom || GetClassLongPtrW(window, GCW_ATOM) != windowClassAtom)
        return nullptr;
    return reinterpret_cast<TopWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

FormPeer::FormPeer(TForm& form, Win32Backend& backend)
    : ControlPeer(form, nullptr)
    , form_(form)
    , backend_(backend)
    , dpi_(Win32Dpi::System())
{
    window_ = Make(*this, L"", Style(), ExStyle());
    dpi_ = Win32Dpi::OfWindow(window_);
}

FormPeer::~FormPeer()
{
    for (ControlPeer* child : children_)
        child->LeaveHost();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    if (buffer_)
        DeleteObject(buffer_);
}

DWORD FormPeer::Style() const
{
    DWORD style = WS_CLIPCHILDREN;
    const TBorderStyle border = form_.BorderStyle();
    switch (border) {
    case TBorderStyle::bsNone:
        return style | WS_POPUP;
    case TBorderStyle::bsSizeable:
        style |= WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME;
        break;
    case TBorderStyle::bsSingle:
    case TBorderStyle::bsDialog:
        style |= WS_OVERLAPPED | WS_CAPTION;
        break;
    }
    // Without a system menu the title bar has no buttons at all.
    const unsigned icons = form_.BorderIcons();
    if (icons & biSystemMenu) {
        style |= WS_SYSMENU;
        if (border != TBorderStyle::bsDialog) {
            if (icons & biMinimize)
                style |= WS_MINIMIZEBOX;
            if (icons & biMaximize)
                style |= WS_MAXIMIZEBOX;
        }
    }
    return style;
}

DWORD FormPeer::ExStyle() const
{
    return form_.BorderStyle() == TBorderStyle::bsDialog ? WS_EX_DLGMODALFRAME : 0;
}

TSize FormPeer::FrameSize() const
{
    const RECT frame = Win32Dpi::Frame(Style(), ExStyle(), dpi_);
    return {Win32Dpi::ToLogical(frame.right - frame.left, dpi_),
        Win32Dpi::ToLogical(frame.bottom - frame.top, dpi_)};
}

bool FormPeer::FixedMaximized() const
{
    return form_.WindowState() == TWindowState::wsMaximized
        && form_.BorderStyle() != TBorderStyle::bsSizeable;
}

RECT FormPeer::MaximizedWindow() const
{
    const RECT work = PrimaryMonitor().rcWork;
    const RECT frame = Win32Dpi::Frame(Style(), ExStyle(), dpi_);
    // The borders beyond the work area on every side; the title bar stays on it.
    return RECT {work.left + frame.left, work.top - frame.bottom, work.right + frame.right,
        work.bottom + frame.bottom};
}

SIZE FormPeer::MaximizedClient() const
{
    const RECT window = MaximizedWindow();
    const RECT frame = Win32Dpi::Frame(Style(), ExStyle(), dpi_);
    return SIZE {std::max(0L, window.right - window.left - (frame.right - frame.left)),
        std::max(0L, window.bottom - window.top - (frame.bottom - frame.top))};
}

std::optional<SIZE> FormPeer::DeviceClientSize() const
{
    if (!window_)
        return std::nullopt;
    if (!IsWindowVisible(window_) && form_.WindowState() == TWindowState::wsMaximized) {
        // Hidden, a maximized form already has the size it will be shown with, so that its show
        // handler lays it out for that size.
        return MaximizedClient();
    }
    if (!shown_)
        return std::nullopt;
    if (IsIconic(window_) && lastClient_)
        return *lastClient_;
    RECT client {};
    GetClientRect(window_, &client);
    return SIZE {client.right, client.bottom};
}

ScreenFit FormPeer::FitOf(SIZE device) const
{
    const TSize client {Win32Dpi::ToLogical(device.cx, dpi_), Win32Dpi::ToLogical(device.cy, dpi_)};
    if (!FillsScreen(form_))
        return {client, 1};
    const RECT screen = PrimaryMonitor().rcMonitor;
    return FitToScreen(Win32Dpi::ToLogical(screen.right - screen.left, dpi_), client);
}

std::optional<TSize> FormPeer::ClientSize() const
{
    const auto device = DeviceClientSize();
    if (!device)
        return std::nullopt;
    // Drawn from now on at the scale of the size it is laid out for.
    const ScreenFit fit = FitOf(*device);
    scale_ = fit.Scale;
    return fit.Client;
}

void FormPeer::Adopt(ControlPeer* child)
{
    children_.push_back(child);
}

void FormPeer::Release(ControlPeer* child)
{
    std::erase(children_, child);
    if (pressed_ == child)
        pressed_ = nullptr;
}

void FormPeer::Invalidate(const RECT& area)
{
    if (IsRectEmpty(&area))
        return;
    // A bold letter may reach a pixel or two beyond its advance.
    RECT grown = area;
    const int margin = Win32Dpi::ToDevice(2, dpi_);
    InflateRect(&grown, margin, margin);
    if (const double scale = Scale(); scale != 1) {
        // Where it is drawn, its edges rounded outwards.
        grown = RECT {ToScreen(grown.left, scale) - 1, ToScreen(grown.top, scale) - 1,
            ToScreen(grown.right, scale) + 1, ToScreen(grown.bottom, scale) + 1};
    }
    InvalidateRect(window_, &grown, FALSE);
}

void FormPeer::Update(Change what)
{
    switch (what) {
    case Change::Bounds:
        ApplyBounds();
        break;
    case Change::Visible:
        ApplyVisibility();
        break;
    case Change::Caption:
        SetWindowTextW(window_, ToWide(form_.Caption()).c_str());
        break;
    case Change::Color:
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        break;
    case Change::Style:
        ApplyStyle();
        break;
    case Change::ModalResult:
        // Wakes the modal loop, which looks at the result after each event.
        if (form_.ModalResult() != mrNone)
            PostMessageW(window_, WM_NULL, 0, 0);
        break;
    default:
        break;
    }
}

void FormPeer::ApplyStyle()
{
    const LONG_PTR kept = GetWindowLongPtrW(window_, GWL_STYLE)
        & (WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE | WS_DISABLED);
    SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(Style()) | kept);
    SetWindowLongPtrW(window_, GWL_EXSTYLE, static_cast<LONG_PTR>(ExStyle()));
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ApplyBounds();
}

void FormPeer::ApplyBounds()
{
    // A maximized form is sized by its state; a size of its own would take it out of it. Its
    // normal bounds are those of the maximized window too, its borders beyond the work area, for
    // wherever the maximizing is not carried out or is undone: a window manager that will not
    // maximize a window of a fixed size, none at all, a restore. The show handler laid it out
    // for that client size.
    if (form_.WindowState() == TWindowState::wsMaximized) {
        PlaceNormalMaximized();
        return;
    }
    const TSize client = form_.RequestedClientSize();
    FitResolution(client);
    const TSize outer = OuterSize(client, dpi_);
    // A centred form is placed when first shown; after that, where its Left and Top say.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (form_.Position() == TPosition::poScreenCenter && !shown_)
        flags |= SWP_NOMOVE;
    SetWindowPos(window_, nullptr, Win32Dpi::ToDevice(form_.Left(), dpi_),
        Win32Dpi::ToDevice(form_.Top(), dpi_), outer.Width, outer.Height, flags);
}

TSize FormPeer::OuterSize(TSize client, UINT dpi) const
{
    const RECT frame = Win32Dpi::Frame(Style(), ExStyle(), dpi);
    return {Win32Dpi::ToDevice(std::max(0, client.Width), dpi) + frame.right - frame.left,
        Win32Dpi::ToDevice(std::max(0, client.Height), dpi) + frame.bottom - frame.top};
}

void FormPeer::FitResolution(TSize client)
{
    // A window that would be larger than the work area at its monitor's resolution (a small
    // screen at a large scale) is drawn at the largest lower scale, in steps of a quarter, at
    // which it fits, down to the designs' own: all of it on the screen.
    const Placement::Area work = AreaOf(PrimaryMonitor().rcWork);
    UINT dpi = Win32Dpi::OfWindow(window_);
    while (dpi > Win32Dpi::Design) {
        const TSize outer = OuterSize(client, dpi);
        if (Placement::Fits(outer.Width, outer.Height, work))
            break;
        dpi = std::max(Win32Dpi::Design, dpi - Win32Dpi::Design / 4);
    }
    if (dpi == dpi_)
        return;
    dpi_ = dpi;
    for (ControlPeer* child : children_)
        child->ResolutionChanged();
    InvalidateRect(window_, nullptr, FALSE);
}

void FormPeer::PlaceNormalMaximized()
{
    const MONITORINFO monitor = PrimaryMonitor();
    RECT normal = MaximizedWindow();
    // In the coordinates of the work area, as a placement gives them.
    OffsetRect(&normal, monitor.rcMonitor.left - monitor.rcWork.left,
        monitor.rcMonitor.top - monitor.rcWork.top);
    WINDOWPLACEMENT placement {};
    placement.length = sizeof placement;
    GetWindowPlacement(window_, &placement);
    placement.rcNormalPosition = normal;
    placement.flags = 0;
    if (!IsWindowVisible(window_))
        placement.showCmd = SW_HIDE;
    else if (IsIconic(window_))
        placement.showCmd = SW_SHOWMINNOACTIVE;
    else if (IsZoomed(window_))
        placement.showCmd = SW_SHOWMAXIMIZED;
    else
        placement.showCmd = SW_SHOWNOACTIVATE;
    SetWindowPlacement(window_, &placement);
}

void FormPeer::Centre()
{
    RECT window {};
    GetWindowRect(window_, &window);
    const Placement::Corner corner
        = CentredOnScreen(window.right - window.left, window.bottom - window.top);
    SetWindowPos(window_, nullptr, corner.Left, corner.Top, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormPeer::ApplyVisibility()
{
    if (!form_.Visible())
        HideFormWindow();
    else if (!IsWindowVisible(window_))
        ShowFormWindow();
}

void FormPeer::ShowFormWindow()
{
    // A modal form belongs to the window it opens over: it stays above it, and has no button of
    // its own on the taskbar.
    HWND owner = nullptr;
    if (form_.Modal()) {
        owner = GetActiveWindow();
        if (owner == window_ || !TopWindow::Of(owner))
            owner = nullptr;
        if (!owner && Application.MainForm() && Application.MainForm() != &form_) {
            if (auto* main = dynamic_cast<FormPeer*>(Application.MainForm()->GetPeer()))
                owner = main->Window();
        }
    }
    SetWindowLongPtrW(window_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    if (!shown_ && form_.Position() == TPosition::poScreenCenter
        && form_.WindowState() == TWindowState::wsNormal)
        Centre();
    shown_ = true;
    switch (form_.WindowState()) {
    case TWindowState::wsMaximized:
        ShowWindow(window_, SW_SHOWMAXIMIZED);
        break;
    case TWindowState::wsMinimized:
        ShowWindow(window_, SW_SHOWMINIMIZED);
        break;
    case TWindowState::wsNormal:
        ShowWindow(window_, SW_SHOWNORMAL);
        break;
    }
    // On the screen above the others too: Wine maps a window that the X window manager handles
    // where it was stacked when made, and leaves it to the manager to raise it; with none, or
    // one that keeps the focused window on top, the start window would stay over the game. A
    // change of band is one that Wine tells X; the window ends where it already is for Windows.
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(window_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetForegroundWindow(window_);
    // A modal form opens on its first control each time, whatever had the keyboard when it closed.
    if (form_.Modal()) {
        focus_ = nullptr;
        FocusFirst();
    }
    UpdateWindow(window_);
}

void FormPeer::HideFormWindow()
{
    if (!IsWindowVisible(window_))
        return;
    HWND owner = GetWindow(window_, GW_OWNER);
    // The window beneath takes the keyboard back: enabled first, so that Windows gives it the
    // activation rather than to some other program's window.
    if (owner)
        EnableWindow(owner, TRUE);
    // Activated before this one hides, so that the keyboard goes straight to it: Wine, which
    // hands the keyboard over as a window is activated, would otherwise leave it to the window
    // going away.
    if (owner && GetActiveWindow() == window_)
        SetForegroundWindow(owner);
    ShowWindow(window_, SW_HIDE);
}

void FormPeer::RunModal()
{
    if (form_.ModalResult() != mrNone)
        return;
    DisabledWindows beneath(window_);
    while (form_.ModalResult() == mrNone && backend_.ProcessEvent()) { }
}

DisabledWindows::DisabledWindows(HWND above)
{
    struct Collect {
        HWND above;
        std::vector<HWND>& windows;
    } collect {above, windows_};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& c = *reinterpret_cast<Collect*>(data);
            if (window != c.above && IsWindowVisible(window) && IsWindowEnabled(window))
                c.windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&collect));
    for (HWND window : windows_)
        EnableWindow(window, FALSE);
}

DisabledWindows::~DisabledWindows()
{
    Enable();
}

void DisabledWindows::Enable()
{
    for (HWND window : windows_)
        EnableWindow(window, TRUE);
    windows_.clear();
}

void FormPeer::Paint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    RECT client {};
    GetClientRect(window_, &client);
    if (!buffer_ || bufferSize_.cx != client.right || bufferSize_.cy != client.bottom) {
        if (buffer_)
            DeleteObject(buffer_);
        buffer_
            = CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
        bufferSize_ = SIZE {client.right, client.bottom};
    }
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(memory, buffer_);
    const RECT& area = paint.rcPaint;
    IntersectClipRect(memory, area.left, area.top, area.right, area.bottom);
    if (const double scale = Scale(); scale != 1) {
        // A form that fills a narrow screen: laid out wider, drawn through a scale, the part to
        // paint being what covers that part of the client area as laid out.
        SetGraphicsMode(memory, GM_ADVANCED);
        // The pictures drawn at their size are scaled too: smoothly, rather than by dropping rows
        // and columns.
        SetStretchBltMode(memory, HALFTONE);
        SetBrushOrgEx(memory, 0, 0, nullptr);
        const XFORM transform {static_cast<FLOAT>(scale), 0, 0, static_cast<FLOAT>(scale), 0, 0};
        SetWorldTransform(memory, &transform);
        PaintOn(memory,
            RECT {FromScreen(area.left, scale), FromScreen(area.top, scale),
                FromScreen(area.right, scale) + 1, FromScreen(area.bottom, scale) + 1});
        ModifyWorldTransform(memory, nullptr, MWT_IDENTITY);
        SetGraphicsMode(memory, GM_COMPATIBLE);
    } else {
        PaintOn(memory, area);
    }
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory,
        area.left, area.top, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    EndPaint(window_, &paint);
}

void FormPeer::PaintOn(HDC dc, const RECT& area)
{
    FillRect(dc, &area, background_.Of(ToColorRef(form_.Color())));
    for (ControlPeer* child : children_) {
        if (!child->Drawn() || !child->Control().Visible())
            continue;
        const RECT childArea = child->Area();
        RECT common;
        // A margin for the letters that reach beyond their label.
        RECT grown = childArea;
        InflateRect(&grown, Win32Dpi::ToDevice(2, dpi_), Win32Dpi::ToDevice(2, dpi_));
        if (IntersectRect(&common, &grown, &area))
            child->Paint(dc);
    }
}

ControlPeer* FormPeer::DrawnAt(POINT onScreen) const
{
    const double scale = Scale();
    const POINT point = scale == 1
        ? onScreen
        : POINT {FromScreen(onScreen.x, scale), FromScreen(onScreen.y, scale)};
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if ((*child)->Drawn() && (*child)->Control().Visible() && Contains((*child)->Area(), point))
            return *child;
    }
    return nullptr;
}

ControlPeer* FormPeer::ChildOwning(HWND window) const
{
    for (ControlPeer* child : children_) {
        if (child->Owns(window))
            return child;
    }
    return nullptr;
}

LRESULT FormPeer::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window_)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_CLOSE:
        // The form decides: a modal one ends with mrCancel, another hides or ends the program.
        form_.Close();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_PRINTCLIENT: {
        // A themed control draws its parent's surface beneath its own corners.
        RECT client {};
        GetClientRect(window_, &client);
        PaintOn(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) {
            lastClient_ = SIZE {LOWORD(lParam), HIWORD(lParam)};
            if (shown_ && FillsScreen(form_))
                scale_ = FitOf(*lastClient_).Scale;
        }
        break;
    case WM_GETMINMAXINFO:
        if (FixedMaximized()) {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            const RECT maximized = MaximizedWindow();
            const RECT screen = PrimaryMonitor().rcMonitor;
            limits->ptMaxPosition
                = POINT {maximized.left - screen.left, maximized.top - screen.top};
            limits->ptMaxSize
                = POINT {maximized.right - maximized.left, maximized.bottom - maximized.top};
            limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, limits->ptMaxSize.x);
            limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, limits->ptMaxSize.y);
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        // A maximized form that may not be resized stays so; minimized, it comes back maximized.
        if ((wParam & 0xFFF0) == SC_RESTORE && FixedMaximized() && !IsIconic(window_))
            return 0;
        break;
    case WM_KEYDOWN:
        form_.DoKeyDown(static_cast<Word>(wParam), ShiftState());
        return 0;
    case WM_COMMAND:
        if (lParam) {
            if (ControlPeer* child = ChildOwning(reinterpret_cast<HWND>(lParam)))
                child->Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
        if (ControlPeer* child = ChildOwning(reinterpret_cast<HWND>(lParam))) {
            if (HBRUSH brush
                = child->Colour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_LBUTTONDOWN:
        pressed_ = DrawnAt(
            POINT {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_LBUTTONUP: {
        ControlPeer* pressed = std::exchange(pressed_, nullptr);
        const POINT point {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (pressed && DrawnAt(point) == pressed)
            pressed->Control().Click();
        return 0;
    }
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == window_ && LOWORD(lParam) == HTCLIENT) {
            POINT point {};
            GetCursorPos(&point);
            ScreenToClient(window_, &point);
            const ControlPeer* under = DrawnAt(point);
            const bool hand = under && under->Control().Cursor() == TCursor::crHandPoint;
            SetCursor(LoadCursorW(nullptr, hand ? IDC_HAND : IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(window_, focus))
                focus_ = focus;
        } else if (focus_ && IsWindow(focus_) && IsWindowVisible(focus_)
            && IsWindowEnabled(focus_)) {
            SetFocus(focus_);
        } else {
            FocusFirst();
        }
        return 0;
    case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
            suggested->right - suggested->left, suggested->bottom - suggested->top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        for (ControlPeer* child : children_)
            child->ResolutionChanged();
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace win32
