// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Controls.h"

#include "Win32Convert.h"
#include "Win32Dpi.h"
#include "Win32Fonts.h"
#include "Win32Forms.h"
#include "Win32Labels.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <stdexcept>

namespace win32
{

SolidBrush::~SolidBrush()
{
    if (brush_)
        DeleteObject(brush_);
}

HBRUSH SolidBrush::Of(COLORREF colour)
{
    // The test of brush_ matters at the first call: colour_ starts as 0, which is black, and would
    // match a request for black with no brush made. The brush stays this object's own; a caller
    // must not delete it, nor keep it past a call for another colour.
    if (brush_ && colour == colour_)
        return brush_;
    if (brush_)
        DeleteObject(brush_);
    brush_ = CreateSolidBrush(colour);
    colour_ = colour;
    return brush_;
}

// The control signs on with its form's peer here and signs off in the destructor. A peer without a
// host, or one that LeaveHost has cut loose, does neither.
ControlPeer::ControlPeer(TControl& control, FormPeer* host)
    : control_(control)
    , host_(host)
{
    if (host_)
        host_->Adopt(this);
}

ControlPeer::~ControlPeer()
{
    if (host_)
        host_->Release(this);
}

// Derived peers override this to do the work common to their kind and call it for the part of
// their own, which is in Apply.
void ControlPeer::Update(Change what)
{
    Apply(what);
}

RECT ControlPeer::Area() const
{
    // The resolution is asked for at each call, so the result follows the form to another monitor.
    // Negative sizes count as zero, which keeps the rectangle from turning inside out.
    const UINT dpi = host_ ? host_->Dpi() : Win32Dpi::System();
    return Win32Dpi::ToDevice(control_.Left(), control_.Top(), std::max(0, control_.Width()),
        std::max(0, control_.Height()), dpi);
}

namespace
{

// A control drawn on its form: whatever changes its look or place has the form paint again
// where it was and where it is now.
class DrawnPeer : public ControlPeer
{
public:
    using ControlPeer::ControlPeer;

    bool Drawn() const override { return true; }

    void Update(Change what) override
    {
        // Apply comes first, so that what it holds of the old look, such as a picture's bitmap, is
        // gone before the form is asked to paint.
        ControlPeer::Update(what);
        switch (what) {
        case Change::Bounds:
        case Change::Visible:
        case Change::Caption:
        case Change::Font:
        case Change::Color:
        case Change::Picture:
            if (FormPeer* host = Host()) {
                // The old place is given up before drawn_ is overwritten, then the new one is
                // marked. A label moved from top 10 to top 40 has both places painted, the first
                // without it. A hidden control leaves an empty rectangle, so only its old place is
                // painted.
                host->Invalidate(drawn_);
                drawn_ = Control().Visible() ? Area() : RECT {};
                host->Invalidate(drawn_);
            }
            break;
        default:
            break;
        }
    }

private:
    // Where the control was at its last change, in device pixels; empty while it is hidden or has
    // not been placed.
    RECT drawn_ {};
};

class LabelPeer final : public DrawnPeer
{
public:
    LabelPeer(TLabel& label, FormPeer& host)
        : DrawnPeer(label, &host)
        , label_(label)
    {
    }

    void Paint(HDC dc) override { Win32Labels::Draw(dc, label_, Area(), Host()->Dpi()); }

private:
    TLabel& label_;
};

// A picture as a bitmap of the device's, made at its first drawing; on a screen of more than
// 96 dpi from its rendering at twice the size where the program has one, which scaled down is
// sharper than the picture scaled up.
class ImagePeer final : public DrawnPeer
{
public:
    ImagePeer(TImage& image, FormPeer& host)
        : DrawnPeer(image, &host)
        , image_(image)
    {
    }

    ~ImagePeer() override { Forget(); }

    void Paint(HDC dc) override
    {
        const TJPEGImage& graphic = image_.Picture()->Graphic();
        if (graphic.Empty())
            return;
        // The picture is drawn at its own size, scaled to the form's resolution, and not stretched
        // to the control's width and height.
        const RECT area = Win32Dpi::ToDevice(
            image_.Left(), image_.Top(), graphic.Width(), graphic.Height(), Host()->Dpi());
        const bool sharp = Host()->Dpi() > Win32Dpi::Design;
        // The bitmap is kept from one painting to the next and made again only when the picture
        // was changed, which clears it, or when the form has crossed the 96 dpi mark either way.
        if (!bitmap_ || sharp != sharp_) {
            Forget();
            Make(graphic, sharp);
        }
        // Make may have failed; the picture is then left out of this painting and tried again at
        // the next.
        if (!bitmap_)
            return;
        const HDC source = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(source, bitmap_);
        const int width = area.right - area.left;
        const int height = area.bottom - area.top;
        // Pixel for pixel where the sizes agree, which is both faster and exact. Otherwise the
        // bitmap is scaled: at 144 dpi a picture 100 wide covers 150 pixels, taken from 200 where
        // the larger rendering is in use.
        if (width == size_.cx && height == size_.cy) {
            BitBlt(dc, area.left, area.top, width, height, source, 0, 0, SRCCOPY);
        } else {
            SetStretchBltMode(dc, HALFTONE);
            // Windows asks for the brush origin to be set again after HALFTONE is chosen, or the
            // brush may be out of line.
            SetBrushOrgEx(dc, 0, 0, nullptr);
            StretchBlt(
                dc, area.left, area.top, width, height, source, 0, 0, size_.cx, size_.cy, SRCCOPY);
        }
        // The bitmap must leave the device context before that is deleted, as DeleteObject in
        // Forget fails on a bitmap still selected into one.
        SelectObject(source, old);
        DeleteDC(source);
    }

protected:
    void Apply(Change what) override
    {
        // Only the old bitmap is dropped here; the next Paint makes the new one.
        if (what == Change::Picture)
            Forget();
    }

private:
    void Forget()
    {
        if (bitmap_)
            DeleteObject(bitmap_);
        bitmap_ = nullptr;
    }

    void Make(const TJPEGImage& graphic, bool sharp)
    {
        // Recorded even when no larger rendering is found below, so that Paint does not come back
        // to look for it each time.
        sharp_ = sharp;
        TJPEGImage larger;
        // Points at the picture to copy from. `larger` is declared at the level of the function
        // because its pixels are read further down, long after the try block has ended.
        const TJPEGImage* drawn = &graphic;
        if (sharp && !graphic.ResourceName().empty()
            && FindResource(graphic.ResourceName() + "@2x", RT_RCDATA)) {
            try {
                larger.LoadFromStream(TResourceStream(graphic.ResourceName() + "@2x", RT_RCDATA));
                // Reached only after a complete load; when the load throws, `drawn` still points
                // at the picture itself.
                drawn = &larger;
            } catch (const Exception&) {
                // The picture itself will do.
            }
        }
        const int width = drawn->Width();
        const int height = drawn->Height();
        BITMAPINFO info {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height; // top row first, as the picture's pixels come
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        // The pixel memory belongs to the bitmap and goes with it in DeleteObject, so `bits` is
        // never freed by itself.
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap_)
            return;
        const auto& pixels = drawn->Pixels();
        // A bitmap's rows are padded to a multiple of four bytes, while the picture's follow one
        // another without a gap. A width of 5 has 15 bytes to a row: 15 + 3 is 18, and clearing
        // the two low bits gives 16.
        const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t {3};
        auto* rows = static_cast<std::uint8_t*>(bits);
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* from = pixels.data() + static_cast<std::size_t>(y) * width * 3;
            std::uint8_t* to = rows + static_cast<std::size_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                // A 24-bit bitmap holds blue, green, red; the first and third bytes of each pixel
                // change places on the way.
                to[x * 3] = from[x * 3 + 2];
                to[x * 3 + 1] = from[x * 3 + 1];
                to[x * 3 + 2] = from[x * 3];
            }
        }
        size_ = SIZE {width, height};
    }

    TImage& image_;
    HBITMAP bitmap_ = nullptr;
    SIZE size_ {};
    bool sharp_ = false;
};

int nextControlId = 100; // above IDOK, IDCANCEL and the other dialog identifiers

// A control that is a child window of its form.
class WindowedPeer : public ControlPeer
{
public:
    // The window is made while the members are being set up, which is why MakeChild is static.
    // Should it throw, the ControlPeer part is already complete and its destructor takes the
    // control off the form again.
    WindowedPeer(TControl& control, FormPeer& host, const wchar_t* windowClass, DWORD style,
        DWORD exStyle = 0)
        : ControlPeer(control, &host)
        , window_(MakeChild(host, windowClass, style, exStyle))
    {
    }

    ~WindowedPeer() override
    {
        if (window_)
            DestroyWindow(window_);
    }

    HWND Window() const { return window_; }
    bool Owns(HWND window) const override { return window == window_; }
    // A hidden window cannot usefully hold the keyboard, so the control offers none.
    HWND FocusEntry() const override { return Control().Visible() ? window_ : nullptr; }

    void Update(Change what) override
    {
        switch (what) {
        case Change::Bounds: {
            const RECT area = Area();
            // The order of the windows stays as MakeChild set it, and moving a control does not
            // activate its form.
            SetWindowPos(window_, nullptr, area.left, area.top, area.right - area.left,
                area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case Change::Visible:
            // SW_SHOWNA shows the window without activating it. MakeChild passes no WS_VISIBLE, so
            // a control is hidden until this change arrives.
            ShowWindow(window_, Control().Visible() ? SW_SHOWNA : SW_HIDE);
            break;
        case Change::Font:
            SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
            break;
        case Change::Color:
            // The system asks for a control's colours when it paints it, so painting again is
            // enough: the new ones are fetched through Colour.
            InvalidateRect(window_, nullptr, TRUE);
            break;
        default:
            break;
        }
        // Apply comes after the window has its new size or font, which the memo needs: it measures
        // its lines against the text area as it now is.
        ControlPeer::Update(what);
    }

    // What the control's text is drawn on: its form's colour, unless it has one of its own.
    HBRUSH Colour(HDC dc, HWND) override
    {
        // The text's background and the brush get the same colour, so that the letters do not
        // stand in boxes of another. The brush remains the peer's, since the system does not
        // delete what it is handed here.
        const COLORREF colour = ToColorRef(Control().Color());
        SetBkColor(dc, colour);
        SetTextColor(dc, ToColorRef(Control().Font().Color));
        return brush_.Of(colour);
    }

protected:
    HFONT Font() const { return Win32Fonts::Handle(Control().Font(), Host()->Dpi()); }

    static HWND MakeChild(FormPeer& host, const wchar_t* windowClass, DWORD style, DWORD exStyle)
    {
        // Made without a size at the corner of the form; the Bounds change gives it its place. For
        // a child window the menu parameter carries the identifier, and each child takes the next
        // number.
        const HWND window
            = CreateWindowExW(exStyle, windowClass, L"", style | WS_CHILD | WS_CLIPSIBLINGS, 0, 0,
                0, 0, host.Window(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++)),
                GetModuleHandleW(nullptr), nullptr);
        if (!window)
            throw std::runtime_error("Windows made no window for a control");
        // Drawn over the controls made before it, as the designs have it.
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return window;
    }

private:
    HWND window_;
    SolidBrush brush_;
};

class ButtonPeer final : public WindowedPeer
{
public:
    ButtonPeer(TButton& button, FormPeer& host)
        : WindowedPeer(button, host, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON)
        , button_(button)
    {
    }

    void Command(HWND, WORD code) override
    {
        // Windows reports the mouse and the space bar alike as BN_CLICKED.
        if (code == BN_CLICKED)
            button_.Click();
    }

protected:
    void Apply(Change what) override
    {
        if (what == Change::Caption) {
            SetWindowTextW(Window(), ToWide(button_.Caption()).c_str());
        } else if (what == Change::Style) {
            const DWORD style = button_.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            SendMessageW(Window(), BM_SETSTYLE, style, TRUE);
        }
    }

private:
    TButton& button_;
};

// The frame and its caption are a group box; the items, radio buttons over it, are the form's
// children too, so that the form hears their clicks. Only the chosen item is a stop of the Tab
// key; the arrow keys move the choice among the items.
class RadioGroupPeer final : public WindowedPeer
{
public:
    RadioGroupPeer(TRadioGroup& group, FormPeer& host)
        : WindowedPeer(group, host, L"BUTTON", BS_GROUPBOX)
        , group_(group)
    {
        // The subclass procedure is handed this object's address, which is good only until the
        // destructor removes it.
        SetWindowSubclass(Window(), FillInside, 0, reinterpret_cast<DWORD_PTR>(this));
    }

    ~RadioGroupPeer() override
    {
        // Done before the base class destroys the frame's window, so that no message of its end
        // reaches a peer already partly gone.
        RemoveWindowSubclass(Window(), FillInside, 0);
        DestroyItems();
    }

    bool Owns(HWND window) const override
    {
        // The items count as the group's own windows, not just the frame, because the keyboard and
        // the clicks are theirs.
        return window == Window()
            || std::find(items_.begin(), items_.end(), window) != items_.end();
    }

    HWND FocusEntry() const override
    {
        if (!Control().Visible() || items_.empty())
            return nullptr;
        // With item 2 chosen the keyboard goes to items_[2]; with nothing chosen, a negative
        // index, to the first item. The index has to be below the number of items.
        const int index = group_.ItemIndex();
        return items_[index >= 0 ? static_cast<std::size_t>(index) : 0];
    }

    void Command(HWND from, WORD code) override
    {
        // The item is found by its window, and its place in items_ is its index in the group.
        // BS_RADIOBUTTON does not check itself when clicked: the mark is set by ShowItemIndex when
        // the ItemIndex change comes back.
        const auto item = std::find(items_.begin(), items_.end(), from);
        if (code == BN_CLICKED && item != items_.end())
            group_.SetItemIndex(static_cast<int>(item - items_.begin()));
    }

    // An arrow key while an item has the keyboard: the choice and the keyboard go to the item
    // before or after, round the group.
    bool MoveChoice(HWND from, int step)
    {
        const auto item = std::find(items_.begin(), items_.end(), from);
        if (item == items_.end())
            return false;
        const int count = static_cast<int>(items_.size());
        // The remainder of a negative number is negative in C++, hence the count added and the
        // second remainder. Among three items, a step of -1 from item 0 gives -1, then 2, the
        // last; a step of 1 from item 2 gives 0.
        const int next = ((static_cast<int>(item - items_.begin()) + step) % count + count) % count;
        group_.SetItemIndex(next);
        SetFocus(items_[static_cast<std::size_t>(next)]);
        return true;
    }

    void Update(Change what) override
    {
        // The frame is moved and gets its font first; the items then follow. A new font moves them
        // too, as they begin below a caption one line high.
        WindowedPeer::Update(what);
        if (what == Change::Bounds || what == Change::Font)
            Arrange();
        if (what == Change::Visible) {
            for (HWND item : items_)
                ShowWindow(item, Control().Visible() ? SW_SHOWNA : SW_HIDE);
        }
        if (what == Change::Font) {
            for (HWND item : items_)
                SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
        }
    }

protected:
    void Apply(Change what) override
    {
        switch (what) {
        case Change::Caption:
            SetWindowTextW(Window(), ToWide(group_.Caption()).c_str());
            break;
        case Change::Items:
            // Buttons just made are unchecked, so the choice has to be shown again even though the
            // index has not changed: hence the fall through.
            MakeItems();
            [[fallthrough]];
        case Change::ItemIndex:
            ShowItemIndex();
            break;
        default:
            break;
        }
    }

private:
    // A group box draws its frame and caption only; the form, which does not paint beneath its
    // child windows, leaves the inside to it.
    static LRESULT CALLBACK FillInside(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
    {
        if (message == WM_ERASEBKGND) {
            auto* peer = reinterpret_cast<RadioGroupPeer*>(data);
            RECT inside {};
            GetClientRect(window, &inside);
            FillRect(reinterpret_cast<HDC>(wParam), &inside,
                peer->inside_.Of(ToColorRef(peer->Control().Color())));
            // Nonzero tells Windows that the background is done. Everything else goes on to the
            // group box's own procedure.
            return 1;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }

    void DestroyItems()
    {
        for (HWND item : items_)
            DestroyWindow(item);
        // The handles are dead after DestroyWindow; clearing the list keeps Owns, FocusEntry and
        // Arrange from using them.
        items_.clear();
    }

    void MakeItems()
    {
        // The buttons are made anew for any change of the items, not matched with the old ones.
        // Handles kept elsewhere are no longer valid after this.
        DestroyItems();
        for (const std::string& text : group_.Items()) {
            // MakeChild puts each one on top, so the items lie over the frame made before them.
            const HWND item = MakeChild(*Host(), L"BUTTON", BS_RADIOBUTTON, 0);
            SetWindowTextW(item, ToWide(text).c_str());
            // The window is still hidden, so it need not be drawn again for the font.
            SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
            if (Control().Visible())
                ShowWindow(item, SW_SHOWNA);
            items_.push_back(item);
        }
        Arrange();
    }

    void ShowItemIndex()
    {
        const int index = group_.ItemIndex();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            // At most one item matches. An index of -1 matches none and clears them all.
            const bool chosen = static_cast<int>(i) == index;
            SendMessageW(items_[i], BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }

    // The items share the frame's inside, below its caption, in equal rows.
    void Arrange()
    {
        // Also keeps the divisions by the number of rows below from dividing by zero.
        if (items_.empty())
            return;
        const UINT dpi = Host()->Dpi();
        const RECT area = Area();
        const int caption = Win32Fonts::LineHeight(Font());
        const int margin = Win32Dpi::ToDevice(8, dpi);
        const int left = area.left + margin;
        const int width = area.right - area.left - 2 * margin;
        const int top = area.top + caption;
        const int height = area.bottom - Win32Dpi::ToDevice(4, dpi) - top;
        const int rows = static_cast<int>(items_.size());
        const int rowHeight = height / rows;
        // What the division leaves over is shared above and below the rows. With 87 pixels for
        // four items each row has 21 and 3 are left, so the first row starts 1 pixel down.
        const int first = top + height % rows / 2;
        for (int i = 0; i < rows; ++i) {
            SetWindowPos(items_[static_cast<std::size_t>(i)], nullptr, left, first + i * rowHeight,
                width, rowHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    TRadioGroup& group_;
    std::vector<HWND> items_;
    SolidBrush inside_;
};

class MemoPeer final : public WindowedPeer
{
public:
    MemoPeer(TMemo& memo, FormPeer& host)
        : WindowedPeer(memo, host, L"EDIT",
            WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_LEFT, WS_EX_CLIENTEDGE)
        , memo_(memo)
    {
    }

    void Command(HWND, WORD code) override
    {
        // While Apply puts the memo's own lines into the window, a change is not the user's and
        // must not go back to the memo as an edit.
        if (code == EN_CHANGE && !showingLines_) {
            const int length = GetWindowTextLengthW(Window());
            // GetWindowTextW writes a closing null as well, so the buffer has one character more
            // than the text, cut off again before the text is split.
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            GetWindowTextW(Window(), text.data(), length + 1);
            text.resize(static_cast<std::size_t>(length));
            memo_.TextEdited(SplitLines(text));
        }
    }

protected:
    void Apply(Change what) override
    {
        switch (what) {
        case Change::Lines:
            showingLines_ = true;
            SetWindowTextW(Window(), JoinLines(memo_.Lines()).c_str());
            showingLines_ = false;
            // Other lines may need a smaller font than the last ones, or may fit the design's size
            // again.
            KeepLineBreaks();
            break;
        case Change::Font:
        case Change::Bounds:
            KeepLineBreaks();
            break;
        case Change::Style: {
            // An edit control wraps its lines unless it scrolls sideways.
            LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
            // The bits are all cleared first, so that an earlier setting leaves nothing behind.
            // With scroll bars, a memo that wraps gets the vertical one only; one that does not
            // wrap gets both.
            style &= ~static_cast<LONG_PTR>(WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL);
            if (memo_.ScrollBars())
                style |= WS_VSCROLL;
            if (!memo_.WordWrap())
                style |= ES_AUTOHSCROLL | (memo_.ScrollBars() ? WS_HSCROLL : 0);
            SetWindowLongPtrW(Window(), GWL_STYLE, style);
            // Nothing moves here: SWP_FRAMECHANGED has the window work out its frame again,
            // without which changed scroll bar bits would not show properly.
            SetWindowPos(Window(), nullptr, 0, 0, 0, 0,
                SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            break;
        }
        default:
            break;
        }
    }

private:
    // A text broken into lines by hand for the design's face keeps those breaks where a wider
    // face stands in for it (Liberation Sans for "MS Sans Serif" under Wine): the font is made a
    // pixel or two smaller, down to a sixth less at most, until every line, its trailing spaces
    // included, fits the box's text area. In the design's own face the lines fit as they are.
    void KeepLineBreaks()
    {
        // Without wrapping a long line stays in one piece, and without lines there is nothing to
        // fit.
        if (!memo_.WordWrap() || memo_.Lines().empty())
            return;
        const TFont& design = memo_.Font();
        // A Height of 13 gives 13 - 2 = 11, so 13, 12 and 11 are tried in turn. A Height under 6
        // loses nothing to the division and is tried only as it is.
        const int smallest = design.Height - design.Height / 6;
        for (int height = design.Height; height >= smallest; --height) {
            TFont font = design;
            font.Height = height;
            const HFONT handle = Win32Fonts::Handle(font, Host()->Dpi());
            // The margins come from the font.
            SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
            if (LinesFit(handle))
                return;
        }
        // No size was small enough: the memo goes back to the design's own font and lets the long
        // lines wrap, rather than stay small for nothing.
        SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
    }

    bool LinesFit(HFONT font) const
    {
        RECT area {};
        // The text area depends on the margins of the font the window has, so `font` must have
        // been sent to it before this is called. A line exactly as wide as the area still fits.
        SendMessageW(Window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
        for (const std::string& line : memo_.Lines()) {
            if (Win32Fonts::TextWidth(font, ToWide(line)) > area.right - area.left)
                return false;
        }
        return true;
    }

    TMemo& memo_;
    // True only while Apply sets the window's text.
    bool showingLines_ = false;
};

} // namespace

bool MoveRadioChoice(ControlPeer& peer, HWND from, int step)
{
    auto* group = dynamic_cast<RadioGroupPeer*>(&peer);
    // The cast gives nullptr for any other kind of control, and the key is then left to the
    // caller. It is also false when `from` is not one of the group's items, such as its frame.
    return group && group->MoveChoice(from, step);
}

// The peer classes are hidden in the unnamed namespace above, so the Make functions are the way
// for other files to get one, and they hand it over as a plain Peer that the caller owns.
std::unique_ptr<Peer> MakeLabelPeer(TLabel& label, FormPeer& host)
{
    return std::make_unique<LabelPeer>(label, host);
}

std::unique_ptr<Peer> MakeImagePeer(TImage& image, FormPeer& host)
{
    return std::make_unique<ImagePeer>(image, host);
}

std::unique_ptr<Peer> MakeButtonPeer(TButton& button, FormPeer& host)
{
    return std::make_unique<ButtonPeer>(button, host);
}

std::unique_ptr<Peer> MakeRadioGroupPeer(TRadioGroup& group, FormPeer& host)
{
    return std::make_unique<RadioGroupPeer>(group, host);
}

std::unique_ptr<Peer> MakeMemoPeer(TMemo& memo, FormPeer& host)
{
    return std::make_unique<MemoPeer>(memo, host);
}

} // namespace win32
