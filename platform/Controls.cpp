// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include "Forms.h"

#include <algorithm>

// Keeps the properties of the controls and passes changes on to the desktop through peers. A
// setter stores its value before it reports the change, because Update receives just the kind of
// change and the peer has to read the value back from the control. Labels and auto-sized images
// work out their own bounds from their content. In the other direction, Click and Tick carry
// events to the handlers. Owners delete the components they hold and find them by name.
TComponent::TComponent(TComponent* owner)
    : owner_(owner)
{
    if (owner_) {
        owner_->components_.push_back(this);
        owner_->byNameValid_ = false;
    }
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_) {
        std::erase(owner_->components_, this);
        owner_->byNameValid_ = false;
    }
}

void TComponent::SetName(std::string name)
{
    name_ = std::move(name);
    if (owner_)
        owner_->byNameValid_ = false;
}

void TComponent::DestroyComponents()
{
    // Each destructor erases its component from this list, so the loop ends and the newest goes
    // first. An owned component must therefore come from new, or be gone before its owner.
    while (!components_.empty())
        delete components_.back();
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    // Rebuilt at the first search after a component was added, removed or renamed. FallTick looks
    // up its controls by name at every tick, and those searches reuse the map.
    if (!byNameValid_) {
        byName_.clear();
        for (TComponent* c : components_) {
            if (!c->Name().empty())
                byName_.emplace(AnsiLowerCase(c->Name()), c);
        }
        byNameValid_ = true;
    }
    const auto found = byName_.find(AnsiLowerCase(name));
    return found != byName_.end() ? found->second : nullptr;
}

TControl::TControl(TComponent* owner, TForm* parent)
    : TComponent(owner)
    , parent_(parent)
{
    if (parent_)
        font_ = parent_->Font();
}

TControl::~TControl() = default;

void TControl::AttachPeer()
{
    // Runs from the constructor of each concrete class, not from TControl's: CreatePeer chooses by
    // dynamic_cast, which cannot see a TLabel while its base is still being built.
    peer_ = CreatePeer(CurrentBackend(), *this);
}

void TControl::Changed(Change what)
{
    // Before AttachPeer there is nobody to tell; the new peer learns the stored values from
    // ApplyAll.
    if (peer_)
        peer_->Update(what);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Equal bounds end here, as when a label's new text measures the same as the old one.
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Change::Bounds);
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    Changed(Change::Visible);
}

TColor TControl::Color() const
{
    return parentColor_ && parent_ ? parent_->Color() : color_;
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    // A colour of its own ends the inheritance from the form, even if both colours are the same.
    if (parent_)
        parentColor_ = false;
    Changed(Change::Color);
    // Children that follow this colour read it through Color() and store nothing, so their peers
    // have to be told that what they show has changed.
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* child = dynamic_cast<TControl*>(Components(i));
        if (child && child->parent_ == this && child->parentColor_)
            child->Changed(Change::Color);
    }
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    FontChanged();
    Changed(Change::Font);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    Changed(Change::Cursor);
}

void TControl::SetTabOrder(int order)
{
    tabOrder_ = order;
    Changed(Change::Style);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

TLabel::TLabel(TForm* form)
    : TControl(form, form)
{
    // Measured before the peer exists, so the peer's first bounds are already the fitted ones.
    // This needs an installed backend.
    Fit();
    AttachPeer();
}

void TLabel::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Fit();
    Changed(Change::Caption);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    Fit();
}

void TLabel::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Changed(Change::Color);
}

std::vector<std::string> TLabel::Lines() const
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        const char c = caption_[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so it is emptied before the next line
            // is collected.
            line.clear();
            // The pair "\r\n" is one line break, not two.
            if (c == '\r' && i + 1 < caption_.size() && caption_[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // A closing break adds no empty line: ColumnText turns "ab" into "a\rb\r", which gives two
    // lines. An empty caption still gives one, so the label keeps a line's height.
    if (!line.empty() || lines.empty())
        lines.push_back(std::move(line));
    return lines;
}

void TLabel::Fit()
{
    if (!autoSize_)
        return;
    Backend& backend = CurrentBackend();
    const auto lines = Lines();
    int width = 0;
    for (const auto& line : lines)
        width = std::max(width, backend.TextWidth(Font(), line));
    SetBounds(left_, top_, width, static_cast<int>(lines.size()) * backend.LineHeight(Font()));
}

void TPicture::Assign(const TJPEGImage& graphic)
{
    graphic_ = graphic;
    image_.PictureChanged();
}

TImage::TImage(TForm* form)
    : TControl(form, form)
    , picture_(*this)
{
    AttachPeer();
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    PictureChanged();
}

void TImage::PictureChanged()
{
    // An empty picture leaves the size alone instead of shrinking the image to nothing.
    if (autoSize_ && !picture_.Graphic().Empty())
        SetBounds(left_, top_, picture_.Width(), picture_.Height());
    Changed(Change::Picture);
}

TButton::TButton(TForm* form)
    : TControl(form, form)
{
    AttachPeer();
}

void TButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Changed(Change::Caption);
}

void TButton::SetModalResult(int result)
{
    modalResult_ = result;
}

void TButton::SetDefault(bool isDefault)
{
    default_ = isDefault;
    Changed(Change::Style);
}

void TButton::SetCancel(bool isCancel)
{
    cancel_ = isCancel;
    Changed(Change::Style);
}

void TButton::Click()
{
    // The result is set before the handler runs, so OnClick finds it in place and can still change
    // it.
    if (modalResult_ != mrNone && Parent())
        Parent()->SetModalResult(modalResult_);
    TControl::Click();
}

TRadioGroup::TRadioGroup(TForm* form)
    : TControl(form, form)
{
    AttachPeer();
}

void TRadioGroup::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Changed(Change::Caption);
}

void TRadioGroup::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    // Going from five items to two drops a selection at 3, while one at 1 stays on whatever item
    // is now there. Either way the peer hears of Items alone.
    if (itemIndex_ >= static_cast<int>(items_.size()))
        itemIndex_ = -1;
    Changed(Change::Items);
}

void TRadioGroup::SetItemIndex(int index)
{
    // An index outside the list means no selection, so the items have to be set before the index.
    if (index < -1 || index >= static_cast<int>(items_.size()))
        index = -1;
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    Changed(Change::ItemIndex);
}

TMemo::TMemo(TForm* form)
    : TControl(form, form)
{
    // Also stops the memo from following the form's colour.
    SetColor(clWindow);
    AttachPeer();
}

void TMemo::SetLines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    Changed(Change::Lines);
}

void TMemo::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    Changed(Change::Style);
}

void TMemo::SetScrollBars(bool bars)
{
    scrollBars_ = bars;
    Changed(Change::Style);
}

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
    , peer_(CreatePeer(CurrentBackend(), *this))
{
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    if (peer_)
        peer_->Update(Change::Timer);
}

void TTimer::SetEnabled(bool enabled)
{
    // Enabling a running timer does not reach the peer.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (peer_)
        peer_->Update(Change::Timer);
}

void TTimer::Tick()
{
    // Drops a tick that arrives after the timer was disabled. FallTick disables it before showing
    // its message, so a late tick cannot judge the same word twice.
    if (enabled_ && OnTimer)
        OnTimer(this);
}
