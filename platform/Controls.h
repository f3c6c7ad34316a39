// SPDX-License-Identifier: GPL-3.0-or-later
// Components and controls of a window: each keeps its properties and tells its peer (the desktop
// widget, or nothing in the headless backend) when one changes.
#pragma once

#include "Backend.h"
#include "Graphics.h"
#include "Jpeg.h"
#include "Text.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TForm;

class TObject
{
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// A component owns the components created with it as owner and frees them with itself.
class TComponent : public TObject
{
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    TComponent* Owner() const { return owner_; }

    // The owned component of that name, compared ignoring case, or nullptr.
    TComponent* FindComponent(std::string_view name) const;
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const
    {
        return components_.at(static_cast<std::size_t>(index));
    }

protected:
    void DestroyComponents();

private:
    std::string name_;
    TComponent* owner_;
    std::vector<TComponent*> components_;
    // The owned components by lower-cased name, the first of each name: made at the first lookup
    // after a component came, went or was renamed, since the game looks some up at every tick.
    mutable std::unordered_map<std::string, TComponent*> byName_;
    mutable bool byNameValid_ = false;
};

// A visual control. A control on a form has that form as owner and parent; a form has no parent.
class TControl : public TComponent
{
public:
    TControl(TComponent* owner, TForm* parent);
    ~TControl() override;

    TForm* Parent() const { return parent_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    virtual int Width() const { return width_; }
    virtual int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, Width(), Height()); }
    void SetTop(int top) { SetBounds(left_, top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(left_, top_, width, Height()); }
    void SetHeight(int height) { SetBounds(left_, top_, Width(), height); }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // A control follows its form's colour until it is given one of its own.
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);

    TNotifyEvent OnClick;
    // What a click does: runs OnClick. Backends call it for a real click.
    virtual void Click();

    Peer* GetPeer() const { return peer_.get(); }

protected:
    void Changed(Change what);
    // Made at the end of each concrete control's constructor, once its defaults are in place.
    void AttachPeer();
    virtual void FontChanged() { }

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;

private:
    TForm* parent_;
    bool visible_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TFont font_;
    TCursor cursor_ = TCursor::crDefault;
    int tabOrder_ = -1;
    std::unique_ptr<Peer> peer_;
};

// The order the Tab key visits controls in: by TabOrder, those without one after the others, and
// otherwise in the order they were made (the order of `items`). `control` gives each item's
// control.
template<class Item, class ControlOf>
std::vector<Item> InTabOrder(std::vector<Item> items, ControlOf control)
{
    std::stable_sort(items.begin(), items.end(), [&control](const Item& a, const Item& b) {
        const auto key = [&control](const Item& item) {
            const int order = control(item).TabOrder();
            return order < 0 ? INT_MAX : order;
        };
        return key(a) < key(b);
    });
    return items;
}

// A text label. Auto-sized, it is as wide as its widest line and as high as its lines; a line
// ends at a carriage return (or a line feed), and a break at the very end starts no new line.
class TLabel : public TControl
{
public:
    explicit TLabel(TForm* form);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // The caption's lines as the label draws them.
    std::vector<std::string> Lines() const;

protected:
    void FontChanged() override { Fit(); }

private:
    void Fit();
    std::string caption_;
    bool autoSize_ = true;
    bool transparent_ = false;
};

class TImage;

// The picture shown by an image control; assigning copies the graphic.
class TPicture
{
public:
    explicit TPicture(TImage& image)
        : image_(image)
    {
    }
    void Assign(const TJPEGImage& graphic);
    const TJPEGImage& Graphic() const { return graphic_; }
    int Width() const { return graphic_.Width(); }
    int Height() const { return graphic_.Height(); }

private:
    TImage& image_;
    TJPEGImage graphic_;
};

class TImage : public TControl
{
public:
    explicit TImage(TForm* form);

    TPicture* Picture() { return &picture_; }
    const TPicture* Picture() const { return &picture_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

private:
    friend class TPicture;
    void PictureChanged();
    TPicture picture_;
    bool autoSize_ = false;
};

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class TButton : public TControl
{
public:
    explicit TButton(TForm* form);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // Clicking a button with a modal result gives its form that result.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel);

    void Click() override;

private:
    std::string caption_;
    int modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

// A framed group of mutually exclusive choices; ItemIndex is -1 when none is chosen.
class TRadioGroup : public TControl
{
public:
    explicit TRadioGroup(TForm* form);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

private:
    std::string caption_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// A multi-line text box the player may type into.
class TMemo : public TControl
{
public:
    explicit TMemo(TForm* form);

    const std::vector<std::string>& Lines() const { return lines_; }
    void SetLines(std::vector<std::string> lines);
    // What the player typed, from the backend; the peer is not told again.
    void TextEdited(std::vector<std::string> lines) { lines_ = std::move(lines); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool ScrollBars() const { return scrollBars_; }
    void SetScrollBars(bool bars);

private:
    std::vector<std::string> lines_;
    bool wordWrap_ = true;
    bool scrollBars_ = false;
};

// A repeating tick while enabled. The desktop delivers ticks on whole steps of 1/64 s, at least
// one step, and drops ticks it is late for rather than firing them in a burst.
class TTimer : public TComponent
{
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;
    // One tick: runs OnTimer if the timer is enabled. Backends call it; tests call it by hand.
    void Tick();

private:
    int interval_ = 1000;
    bool enabled_ = true;
    std::unique_ptr<Peer> peer_;
};
