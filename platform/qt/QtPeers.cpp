// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPeers.h"

#include "QtBackend.h"
#include "QtConvert.h"
#include "QtWayland.h"
#include "QtX11.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace
{

class FormWidget final : public QWidget
{
public:
    explicit FormWidget(FormPeer& peer)
        : peer_(peer)
    {
        // It takes the keys when none of its controls can, but is no stop of the Tab chain.
        setFocusPolicy(Qt::ClickFocus);
        // Its paint fills it with the form's colour: Qt need not fill it with the palette's first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(peer_.Form().Color()));
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The form decides: a modal one ends with mrCancel, another hides or ends the program.
        event->ignore();
        peer_.Form().Close();
    }

    bool event(QEvent* event) override
    {
        // With nothing to move the focus to, Tab is a key like the others.
        if (event->type() == QEvent::KeyPress && peer_.FocusChain().empty()) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                keyPressEvent(key);
                return true;
            }
        }
        return QWidget::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        QPushButton* button = nullptr;
        if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter))
            button = peer_.DialogButton(&TButton::Default);
        else if (plain && key == Qt::Key_Escape)
            button = peer_.DialogButton(&TButton::Cancel);
        if (button) {
            button->click();
            return;
        }
        const Word code = VirtualKey(key, event->modifiers());
        if (code == 0) {
            event->ignore();
            return;
        }
        peer_.Form().DoKeyDown(code, ShiftState(key, event->modifiers()));
    }

    void showEvent(QShowEvent*) override
    {
        peer_.MeasureFrame();
        if (!focusWidget() || focusWidget() == this)
            peer_.FocusFirst();
    }
    void moveEvent(QMoveEvent*) override { peer_.MeasureFrame(); }
    void resizeEvent(QResizeEvent*) override { peer_.MeasureFrame(); }

private:
    FormPeer& peer_;
};

// The label is drawn once per caption and look into a picture that each paint only copies: the
// falling word repaints 64 times a second, and laying out and drawing its letters again each time
// was most of what a tick cost.
class LabelWidget final : public QWidget
{
public:
    LabelWidget(TLabel& label, QWidget* parent)
        : QWidget(parent)
        , label_(label)
    {
    }

    // Its caption, font, colours or transparency changed.
    void LookChanged() { picture_ = QImage(); }

    // A transparent label that covers nothing but its form is drawn on the form's colour and
    // tells Qt that it paints every pixel of its own: then Qt moves it by copying its pixels,
    // rather than painting the form beneath and the label again, which it must do where the label
    // lies over another control. `next` is where the label is about to be.
    void SettleOpacity(const QRect& next)
    {
        const bool opaque = label_.Transparent() && OverFormAlone(geometry().united(next));
        if (opaque == testAttribute(Qt::WA_OpaquePaintEvent))
            return;
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        const QRgb background = Background();
        if (picture_.isNull() || picture_.devicePixelRatio() != ratio
            || picture_.deviceIndependentSize() != QSizeF(size()) || background != background_)
            Draw(ratio, background);
        QPainter(this).drawImage(0, 0, picture_);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            pressed_ = true;
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !std::exchange(pressed_, false))
            return;
        if (rect().contains(event->position().toPoint()))
            label_.Click();
    }

private:
    bool OverFormAlone(const QRect& area) const
    {
        for (const QObject* child : parentWidget()->children()) {
            if (child == this || !child->isWidgetType())
                continue;
            const auto* widget = static_cast<const QWidget*>(child);
            if (!widget->isWindow() && !widget->isHidden() && widget->geometry().intersects(area))
                return false;
        }
        return true;
    }

    // What the text is drawn on: transparent where the label lets what lies beneath show.
    QRgb Background() const
    {
        if (!label_.Transparent())
            return ToQColor(label_.Color()).rgb();
        const TControl* form = label_.Parent();
        if (!form || !testAttribute(Qt::WA_OpaquePaintEvent))
            return qRgba(0, 0, 0, 0);
        return ToQColor(form->Color()).rgb();
    }

    // At the screen's pixel density, each line on its own baseline, a line height below the one
    // before, as drawText places it.
    void Draw(qreal ratio, QRgb background)
    {
        const bool opaque = qAlpha(background) == 255;
        picture_ = QImage((QSizeF(size()) * ratio).toSize(),
            opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(QColor::fromRgba(background));
        background_ = background;
        QPainter painter(&picture_);
        painter.setPen(ToQColor(label_.Font().Color));
        const QFont font = ToQFont(label_.Font());
        const QFontMetrics metrics(font);
        int baseline = metrics.ascent();
        for (const std::string& text : label_.Lines()) {
            QTextLayout layout(ToQString(text), font, this);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            if (line.isValid()) {
                line.setPosition(QPointF(0, baseline - line.ascent()));
                line.draw(&painter, QPointF(0, 0));
            }
            baseline += metrics.height();
        }
    }

    TLabel& label_;
    bool pressed_ = false;
    QImage picture_; // drawn at the first paint after a change
    QRgb background_ = 0;
};

class LabelPeer final : public ControlPeer
{
public:
    LabelPeer(TLabel& label, FormPeer& form)
        : ControlPeer(label, new LabelWidget(label, form.Widget()), &form)
    {
        ApplyAll();
    }

    void Update(Change what) override
    {
        if (what == Change::Bounds) {
            const TControl& label = Control();
            View()->SettleOpacity(QRect(label.Left(), label.Top(), std::max(0, label.Width()),
                std::max(0, label.Height())));
        }
        ControlPeer::Update(what);
    }

    void SiblingPlaced() override { View()->SettleOpacity(View()->geometry()); }

protected:
    void Apply(Change what) override
    {
        LabelWidget* widget = View();
        if (what == Change::Caption || what == Change::Font || what == Change::Color)
            widget->LookChanged();
        if (what == Change::Color)
            widget->SettleOpacity(widget->geometry());
        // Moving or showing the widget repaints what it must already.
        if (what != Change::Bounds && what != Change::Visible)
            widget->update();
    }

private:
    LabelWidget* View() const { return static_cast<LabelWidget*>(Widget()); }
};

class ImageWidget final : public QWidget
{
public:
    ImageWidget(TImage& image, QWidget* parent)
        : QWidget(parent)
        , image_(image)
    {
    }

    void PictureChanged()
    {
        picture_ = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const TJPEGImage& graphic = image_.Picture()->Graphic();
        if (graphic.Empty())
            return;
        QPainter painter(this);
        // The device painted on, which is not the widget when it is drawn elsewhere.
        const QPaintDevice* device = painter.paintEngine()->paintDevice();
        const bool sharp = (device ? device : this)->devicePixelRatioF() > 1;
        if (picture_.isNull() || sharp_ != sharp) {
            picture_ = Rendering(graphic, sharp);
            sharp_ = sharp;
        }
        // At the picture's own size whichever rendering it is; smoothly where the screen's ratio
        // is not the rendering's.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, graphic.Width(), graphic.Height()), picture_);
    }

private:
    static QImage Decoded(const TJPEGImage& graphic)
    {
        const auto& pixels = graphic.Pixels();
        return QImage(pixels.data(), graphic.Width(), graphic.Height(), graphic.Width() * 3,
            QImage::Format_RGB888)
            .copy();
    }

    // On a screen of more device pixels than logical ones, a picture read from resource X is
    // drawn from X@2x, the same picture at twice its size, where the program has one.
    static QImage Rendering(const TJPEGImage& graphic, bool sharp)
    {
        if (sharp && !graphic.ResourceName().empty()) {
            if (FindResource(graphic.ResourceName() + "@2x", RT_RCDATA)) {
                try {
                    TJPEGImage twice;
                    twice.LoadFromStream(
                        TResourceStream(graphic.ResourceName() + "@2x", RT_RCDATA));
                    if (twice.Width() == 2 * graphic.Width()
                        && twice.Height() == 2 * graphic.Height()) {
                        QImage image = Decoded(twice);
                        image.setDevicePixelRatio(2);
                        return image;
                    }
                } catch (const Exception&) {
                    // The picture itself is still there to draw.
                }
            }
        }
        return Decoded(graphic);
    }

    TImage& image_;
    QImage picture_; // decoded at the first paint after a change of picture or of sharpness
    bool sharp_ = false;
};

class ImagePeer final : public ControlPeer
{
public:
    ImagePeer(TImage& image, FormPeer& form)
        : ControlPeer(image, new ImageWidget(image, form.Widget()), &form)
    {
        ApplyAll();
    }

protected:
    void Apply(Change what) override
    {
        if (what == Change::Picture)
            static_cast<ImageWidget*>(Widget())->PictureChanged();
    }
};

// Enter presses a focused button, as Space does.
class ButtonWidget final : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

class ButtonPeer final : public ControlPeer
{
public:
    ButtonPeer(TButton& button, FormPeer& form)
        : ControlPeer(button, new ButtonWidget(form.Widget()), &form)
        , button_(button)
    {
        View()->setAutoDefault(false);
        QObject::connect(View(), &QPushButton::clicked, View(), [&button] { button.Click(); });
        ApplyAll();
    }

    std::vector<QWidget*> FocusChain() const override { return {Widget()}; }

protected:
    void Apply(Change what) override
    {
        if (what == Change::Caption)
            View()->setText(ToQString(button_.Caption()));
        else if (what == Change::Style)
            View()->setDefault(button_.Default());
    }

private:
    QPushButton* View() const { return static_cast<QPushButton*>(Widget()); }
    TButton& button_;
};

class RadioGroupWidget final : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;
    std::vector<QRadioButton*> buttons;

    // The items share the frame's inside in equal rows.
    void Arrange()
    {
        if (buttons.empty())
            return;
        const QRect inside = contentsRect();
        const int rows = static_cast<int>(buttons.size());
        const int rowHeight = inside.height() / rows;
        const int top = inside.top() + inside.height() % rows / 2;
        for (int i = 0; i < rows; ++i) {
            buttons[static_cast<std::size_t>(i)]->setGeometry(
                inside.left() + 4, top + i * rowHeight, inside.width() - 8, rowHeight);
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QGroupBox::resizeEvent(event);
        Arrange();
    }
};

class RadioGroupPeer final : public ControlPeer
{
public:
    RadioGroupPeer(TRadioGroup& group, FormPeer& form)
        : ControlPeer(group, new RadioGroupWidget(form.Widget()), &form)
        , widget_(static_cast<RadioGroupWidget*>(Widget()))
        , group_(group)
    {
        ApplyAll();
    }

    std::vector<QWidget*> FocusChain() const override
    {
        return {widget_->buttons.begin(), widget_->buttons.end()};
    }

    QWidget* FocusEntry() const override
    {
        const auto& buttons = widget_->buttons;
        const auto checked
            = std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->isChecked(); });
        return checked != buttons.end() ? *checked : ControlPeer::FocusEntry();
    }

protected:
    void Apply(Change what) override
    {
        switch (what) {
        case Change::Caption:
            widget_->setTitle(ToQString(group_.Caption()));
            break;
        case Change::Items:
            MakeButtons();
            [[fallthrough]];
        case Change::ItemIndex:
            ShowItemIndex();
            break;
        default:
            break;
        }
    }

private:
    void MakeButtons()
    {
        for (QRadioButton* button : widget_->buttons)
            delete button;
        widget_->buttons.clear();
        int index = 0;
        for (const std::string& item : group_.Items()) {
            auto* button = new QRadioButton(ToQString(item), widget_);
            // Only the player's clicks: setChecked from the model emits no clicked().
            QObject::connect(button, &QRadioButton::clicked, button,
                [this, index] { group_.SetItemIndex(index); });
            button->show();
            widget_->buttons.push_back(button);
            ++index;
        }
        widget_->Arrange();
        if (Form())
            Form()->ArrangeTabOrder();
    }

    void ShowItemIndex()
    {
        const int index = group_.ItemIndex();
        for (int i = 0; i < static_cast<int>(widget_->buttons.size()); ++i) {
            QRadioButton* button = widget_->buttons[static_cast<std::size_t>(i)];
            if (button->isChecked() == (i == index))
                continue;
            // An exclusive button cannot be unchecked directly.
            button->setAutoExclusive(false);
            button->setChecked(i == index);
            button->setAutoExclusive(true);
        }
    }

    RadioGroupWidget* widget_;
    TRadioGroup& group_;
};

class MemoPeer final : public ControlPeer
{
public:
    MemoPeer(TMemo& memo, FormPeer& form)
        : ControlPeer(memo, new QPlainTextEdit(form.Widget()), &form)
        , widget_(static_cast<QPlainTextEdit*>(Widget()))
        , memo_(memo)
    {
        widget_->setTabChangesFocus(true);
        QObject::connect(widget_, &QPlainTextEdit::textChanged, widget_, [this] {
            if (!showingLines_)
                memo_.TextEdited(EditedLines());
        });
        ApplyAll();
    }

    std::vector<QWidget*> FocusChain() const override { return {widget_}; }

protected:
    void Apply(Change what) override
    {
        switch (what) {
        case Change::Lines: {
            QStringList lines;
            for (const std::string& line : memo_.Lines())
                lines << ToQString(line);
            showingLines_ = true;
            widget_->setPlainText(lines.join(u'\n'));
            showingLines_ = false;
            break;
        }
        case Change::Style: {
            widget_->setLineWrapMode(
                memo_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            const auto policy = memo_.ScrollBars() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
            widget_->setVerticalScrollBarPolicy(policy);
            widget_->setHorizontalScrollBarPolicy(policy);
            break;
        }
        case Change::Color: {
            QPalette palette = widget_->palette();
            palette.setColor(QPalette::Base, ToQColor(memo_.Color()));
            widget_->setPalette(palette);
            break;
        }
        default:
            break;
        }
    }

private:
    std::vector<std::string> EditedLines() const
    {
        std::vector<std::string> lines;
        const QString text = widget_->toPlainText();
        if (text.isEmpty())
            return lines;
        for (const QString& line : text.split(u'\n'))
            lines.push_back(FromQString(line));
        return lines;
    }

    QPlainTextEdit* widget_;
    TMemo& memo_;
    bool showingLines_ = false;
};

// The window a modal form opens over: the modal window in front, else the main window.
QWidget* WindowBeneath(const QWidget* form)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != form)
        return modal;
    if (const TForm* main = Application.MainForm()) {
        QWidget* widget = QtBackend::WidgetOf(*main);
        if (widget && widget != form && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The longest a window shown before its layout waits for the manager to maximize it.
constexpr int MaximizeWait = 1000; // ms

// Ends `wait` when `window` takes another size.
class SizeWatch final : public QObject
{
public:
    SizeWatch(QWidget& window, QEventLoop& wait)
        : window_(window)
        , wait_(wait)
        , from_(window.size())
    {
        window_.installEventFilter(this);
    }

    ~SizeWatch() override { window_.removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Resize && window_.size() != from_)
            wait_.quit();
        return false;
    }

private:
    QWidget& window_;
    QEventLoop& wait_;
    const QSize from_;
};

} // namespace

ControlPeer::ControlPeer(TControl& control, QWidget* widget, FormPeer* form)
    : control_(control)
    , widget_(widget)
    , form_(form)
{
    if (form_)
        form_->Adopt(this);
}

ControlPeer::~ControlPeer()
{
    if (form_)
        form_->Release(this);
    delete widget_.data();
}

QWidget* ControlPeer::FocusEntry() const
{
    const auto chain = FocusChain();
    return chain.empty() ? nullptr : chain.front();
}

void ControlPeer::ApplyAll()
{
    for (Change what : {Change::Font, Change::Color, Change::Cursor, Change::Caption,
             Change::Picture, Change::Items, Change::ItemIndex, Change::Lines, Change::Style,
             Change::Bounds, Change::Visible})
        Update(what);
}

void ControlPeer::Update(Change what)
{
    switch (what) {
    case Change::Bounds:
        widget_->setGeometry(control_.Left(), control_.Top(), std::max(0, control_.Width()),
            std::max(0, control_.Height()));
        if (form_)
            form_->ControlPlaced(*this);
        break;
    case Change::Visible:
        widget_->setVisible(control_.Visible());
        if (form_)
            form_->ControlPlaced(*this);
        break;
    case Change::Font: {
        widget_->setFont(ToQFont(control_.Font()));
        QPalette palette = widget_->palette();
        const QColor color = ToQColor(control_.Font().Color);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, color);
        widget_->setPalette(palette);
        break;
    }
    case Change::Cursor:
        if (control_.Cursor() == TCursor::crHandPoint)
            widget_->setCursor(Qt::PointingHandCursor);
        else
            widget_->unsetCursor();
        break;
    case Change::Style:
        if (form_)
            form_->ArrangeTabOrder();
        break;
    default:
        break;
    }
    Apply(what);
}

FormPeer::FormPeer(TForm& form, QtBackend& backend)
    : ControlPeer(form, new FormWidget(*this), nullptr)
    , form_(form)
    , backend_(backend)
{
    ApplyAll();
    Update(Change::Caption);
}

FormPeer::~FormPeer()
{
    for (ControlPeer* child : children_)
        child->form_ = nullptr;
}

TSize FormPeer::ModelClient() const
{
    readingModel_ = true;
    const TSize client {form_.ClientWidth(), form_.ClientHeight()};
    readingModel_ = false;
    return client;
}

std::optional<TSize> FormPeer::ClientSize() const
{
    if (readingModel_ || !Widget())
        return std::nullopt;
    if (auto client = WaylandClientOnShow())
        return client;
    // Hidden, a maximized form already has the size it will be shown with.
    if (!Widget()->isVisible() && form_.WindowState() == TWindowState::wsMaximized)
        return ClientSizeOnceShownMaximized();
    if (!shown_)
        return std::nullopt;
    return TSize {Widget()->width(), Widget()->height()};
}

// On Wayland only the compositor knows the size of a maximized window, and tells it when the window
// is shown. While such a form is still hidden, its size is asked of the compositor once per
// showing, so that the layout made before the window appears fits the window as it appears.
std::optional<TSize> FormPeer::WaylandClientOnShow() const
{
    if (!IsWaylandClient() || form_.WindowState() != TWindowState::wsMaximized
        || Widget()->isVisible())
        return std::nullopt;
    if (!waylandClient_)
        waylandClient_ = WaylandMaximizedClientSize(*Widget());
    return waylandClient_;
}

TSize FormPeer::ClientSizeOnceShownMaximized() const
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame = ExpectedFrame();
    return {std::max(0, area.width() - frame.left() - frame.right()),
        std::max(0, area.height() - frame.top() - frame.bottom())};
}

QMargins FormPeer::ExpectedFrame() const
{
    if (form_.BorderStyle() == TBorderStyle::bsNone)
        return {};
    if (frameMargins_ && frameState_ == form_.WindowState())
        return *frameMargins_;
    const QMargins normal = NormalFrame();
    // Before it is first shown so, a maximized window is expected with a title bar and no
    // borders, as window managers draw it (openbox, xfwm4, icewm and fluxbox alike), even those
    // that tell the frame of a window to be maximized as if it were not.
    if (form_.WindowState() == TWindowState::wsMaximized)
        return QMargins(0, std::max(0, normal.top() - normal.bottom()), 0, 0);
    return normal;
}

QMargins FormPeer::NormalFrame() const
{
    if (!frameAsked_) {
        QWidget* widget = Widget();
        // Ask for the window as it will be shown: a manager frames a window it may resize
        // otherwise. A maximized one is asked for still free to take the screen's size, as the
        // manager would not maximize it else.
        const bool maximized = form_.WindowState() == TWindowState::wsMaximized;
        if (form_.BorderStyle() != TBorderStyle::bsSizeable && !maximized)
            widget->setFixedSize(widget->size());
        widget->winId();
        askedFrame_ = AskFrameExtents(*widget, maximized);
        frameAsked_ = true;
    }
    if (askedFrame_)
        return *askedFrame_;
    if (frameMargins_)
        return *frameMargins_;
    return FrameMargins(backend_.FrameSize(form_));
}

bool FormPeer::FrameKnown() const
{
    return form_.BorderStyle() == TBorderStyle::bsNone || askedFrame_
        || (frameMargins_ && frameState_ == form_.WindowState());
}

QMargins FrameMargins(TSize frame)
{
    const int border = frame.Width / 2;
    return QMargins(border, frame.Height - border, frame.Width - border, border);
}

bool FormPeer::FixedMaximized() const
{
    // A Wayland compositor gives a maximized window its size itself, and keeps the player from
    // resizing it; a size fixed beforehand would only stand in its way.
    return form_.WindowState() == TWindowState::wsMaximized
        && form_.BorderStyle() != TBorderStyle::bsSizeable && !IsWaylandClient();
}

void FormPeer::Update(Change what)
{
    QWidget* widget = Widget();
    switch (what) {
    case Change::Bounds:
        ApplyBounds();
        break;
    case Change::Visible:
        ApplyVisibility();
        break;
    case Change::Caption:
        widget->setWindowTitle(ToQString(form_.Caption()));
        break;
    case Change::Color:
        widget->update();
        break;
    case Change::Font:
    case Change::Cursor:
        ControlPeer::Update(what);
        break;
    case Change::Style:
        ApplyFlags();
        ApplyResizability(
            shown_ ? widget->size() : QSize(ModelClient().Width, ModelClient().Height));
        if (widget->isVisible() && appliedState_ != form_.WindowState())
            ShowInState();
        break;
    case Change::ModalResult:
        if (loop_ && form_.ModalResult() != mrNone)
            loop_->exit();
        break;
    case Change::Showing:
        if (FixedMaximized() && !widget->isVisible() && XMaximizedSizeKnownOnlyOnceShown(*widget))
            ShowBeforeLayout();
        break;
    default:
        break;
    }
}

void FormPeer::ApplyFlags()
{
    // A window shown modally over another, unless it fills the screen, is a dialog: the desktop
    // ties it to the window beneath, keeps it above and may centre it there.
    const bool dialog = form_.Modal() && form_.WindowState() != TWindowState::wsMaximized;
    Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
    if (form_.BorderStyle() == TBorderStyle::bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // Only the buttons asked for; none at all leaves a bare title bar.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        const unsigned icons = form_.BorderIcons();
        if (icons & biSystemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (form_.BorderStyle() != TBorderStyle::bsDialog) {
                if (icons & biMinimize)
                    flags |= Qt::WindowMinimizeButtonHint;
                if (icons & biMaximize)
                    flags |= Qt::WindowMaximizeButtonHint;
            }
        }
    }
    QWidget* widget = Widget();
    if (widget->windowFlags() == flags)
        return;
    const bool visible = widget->isVisible();
    widget->setWindowFlags(flags);
    if (visible)
        widget->show();
}

void FormPeer::ApplyResizability(QSize client)
{
    // A maximized window that the player may not resize is fixed at the size it is shown with;
    // hidden, it waits for that size to be known.
    QWidget* widget = Widget();
    if (FixedMaximized() && widget->isVisible()) {
        const TSize size = ClientSizeOnceShownMaximized();
        widget->setFixedSize(size.Width, size.Height);
    } else if (form_.BorderStyle() != TBorderStyle::bsSizeable
        && form_.WindowState() != TWindowState::wsMaximized) {
        widget->setFixedSize(client);
    } else {
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void FormPeer::ApplyBounds()
{
    const TSize client = ModelClient();
    const QSize size(std::max(0, client.Width), std::max(0, client.Height));
    ApplyResizability(size);
    // The desktop sizes a maximized window on the screen: a size of its own would take it out of
    // that state.
    if (Widget()->isVisible() && form_.WindowState() == TWindowState::wsMaximized)
        return;
    Widget()->resize(size);
    // A centred form is placed when first shown; after that, only a new Left or Top moves it, so
    // that a change of size keeps it where the player dragged it.
    const QPoint position(form_.Left(), form_.Top());
    if ((form_.Position() != TPosition::poScreenCenter || shown_) && placedAt_ != position) {
        Widget()->move(position);
        placedAt_ = position;
    }
}

void FormPeer::Centre()
{
    // Centred by its frame; a window larger than the screen keeps its title bar on the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect area = screen->availableGeometry();
    const QMargins frame = ExpectedFrame();
    const QSize outer = Widget()->size().grownBy(frame);
    const QPoint corner(std::max(area.left(), whole.x() + (whole.width() - outer.width()) / 2),
        std::max(area.top(), whole.y() + (whole.height() - outer.height()) / 2));
    Widget()->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), Widget()->size()));
    placedAt_ = QPoint(form_.Left(), form_.Top());
    // Where the manager would not tell the frame beforehand, centred again once it is drawn.
    recentre_ = !FrameKnown();
}

void FormPeer::AwaitFrame(int tries)
{
    // Qt learns the frame without telling the widget: look for it for a second at most.
    QTimer::singleShot(20, Widget(), [this, tries] {
        MeasureFrame();
        // Framed, or told it would have no frame: with no window manager at all.
        const bool unframed = askedFrame_ && askedFrame_->isNull();
        const bool framed = frameMargins_ && (!frameMargins_->isNull() || unframed);
        if ((recentre_ || !framed) && tries > 1)
            AwaitFrame(tries - 1);
    });
}

void FormPeer::PlaceMaximized()
{
    // Where the desktop puts it when it maximizes it, also for one that will not.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame = ExpectedFrame();
    const TSize size = ClientSizeOnceShownMaximized();
    Widget()->setFixedSize(size.Width, size.Height);
    Widget()->setGeometry(
        QRect(area.topLeft() + QPoint(frame.left(), frame.top()), QSize(size.Width, size.Height)));
}

void FormPeer::ShowInState()
{
    QWidget* widget = Widget();
    switch (form_.WindowState()) {
    case TWindowState::wsMaximized:
        // Placed beforehand where the desktop will maximize it, unless only the desktop knows.
        if (FixedMaximized() && !widget->isVisible() && !shownBeforeLayout_)
            PlaceMaximized();
        widget->showMaximized();
        break;
    case TWindowState::wsMinimized:
        widget->showMinimized();
        break;
    case TWindowState::wsNormal:
        if (widget->isMaximized() || widget->isMinimized())
            widget->showNormal();
        else
            widget->show();
        break;
    }
    appliedState_ = form_.WindowState();
}

void FormPeer::ApplyVisibility()
{
    QWidget* widget = Widget();
    // Shown before its show handler ran: drawn from now on.
    if (std::exchange(shownBeforeLayout_, false))
        widget->setUpdatesEnabled(true);
    if (!form_.Visible()) {
        const bool wasModal = widget->isVisible() && widget->isModal();
        QWidget* next = nullptr;
        if (const TForm* beneath = Screen.ActiveForm(); wasModal && beneath && beneath != &form_)
            next = QtBackend::WidgetOf(*beneath);
        if (next && !next->isVisible())
            next = nullptr;
        if (IsWaylandClient())
            WaylandUnmap(*widget);
        else if (next)
            XKeepKeyboardBeneath(*widget, *next);
        widget->hide();
        waylandClient_.reset();
        // The window beneath gets the keyboard back, also where no window manager hands it over.
        if (next)
            next->activateWindow();
        return;
    }
    if (!widget->isVisible())
        ShowWindow();
}

void FormPeer::ShowWindow()
{
    QWidget* widget = Widget();
    ApplyFlags();
    // Modality only takes effect on a hidden window.
    widget->setWindowModality(form_.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    // A window that fills the screen is tied to none: it hides the window beneath anyway, and a
    // manager may not maximize a window tied to another (weston's, through XWayland, does not).
    QWidget* owner = form_.Modal() && form_.WindowState() != TWindowState::wsMaximized
        ? WindowBeneath(widget)
        : nullptr;
    widget->winId();
    widget->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
    // A maximized window is placed where it is maximized.
    if (!shown_ && form_.Position() == TPosition::poScreenCenter
        && form_.WindowState() != TWindowState::wsMaximized)
        Centre();
    // The size the compositor is about to give the window, from its first drawing on.
    if (const auto client = std::exchange(waylandClient_, std::nullopt))
        widget->resize(client->Width, client->Height);
    shown_ = true;
    // A modal window opens on its first control each time, whatever had the focus when it closed.
    if (form_.Modal())
        FocusFirst();
    if (form_.BorderStyle() != TBorderStyle::bsNone && !(form_.BorderIcons() & biSystemMenu))
        XBareTitleBar(*widget);
    ShowInState();
    widget->activateWindow();
    AwaitFrame(50);
}

// A manager that tells the size of a maximized window only once it has shown it (weston's, through
// XWayland) gets the window before its show handler lays it out: the handler then sees the size
// the window has. Nothing is drawn until the handler is done, so the window never shows the layout
// of another size.
void FormPeer::ShowBeforeLayout()
{
    QWidget* widget = Widget();
    widget->setUpdatesEnabled(false);
    shownBeforeLayout_ = true;
    ShowWindow();
    QEventLoop wait;
    const SizeWatch watch(*widget, wait);
    QTimer::singleShot(MaximizeWait, &wait, &QEventLoop::quit);
    // Keys pressed meanwhile wait for the handler, and go to the window laid out.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    MeasureFrame();
}

void FormPeer::RunModal()
{
    if (form_.ModalResult() != mrNone)
        return;
    QEventLoop loop;
    QEventLoop* outer = std::exchange(loop_, &loop);
    loop.exec(QEventLoop::DialogExec);
    loop_ = outer;
}

void FormPeer::MeasureFrame()
{
    const QWidget* widget = Widget();
    if (!widget->isVisible() || widget->isMinimized())
        return;
    // The window's own: the widget's copy is brought up to date only when it moves.
    QMargins margins = widget->windowHandle() ? widget->windowHandle()->frameMargins() : QMargins();
    // A maximized window's frame is what it leaves of the screen's available area: some
    // managers put its borders off the screen.
    if (form_.WindowState() == TWindowState::wsMaximized) {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect client = widget->geometry();
        margins = QMargins(client.left() - area.left(), client.top() - area.top(),
            area.right() - client.right(), area.bottom() - client.bottom());
    }
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return;
    // Not framed yet, when the manager said it would be.
    if (margins.isNull() && askedFrame_ && !askedFrame_->isNull())
        return;
    frameMargins_ = margins;
    frameState_ = form_.WindowState();
    frame_ = TSize {margins.left() + margins.right(), margins.top() + margins.bottom()};
    // What other windows go by: a maximized one may have lost its borders.
    if (form_.WindowState() != TWindowState::wsMaximized)
        backend_.NoteFrame(*frame_);
    if (!margins.isNull() && std::exchange(recentre_, false)
        && form_.WindowState() == TWindowState::wsNormal)
        Centre();
}

void FormPeer::ControlPlaced(const ControlPeer& placed)
{
    for (ControlPeer* child : children_) {
        if (child != &placed)
            child->SiblingPlaced();
    }
}

void FormPeer::Adopt(ControlPeer* child)
{
    children_.push_back(child);
}

void FormPeer::Release(ControlPeer* child)
{
    std::erase(children_, child);
}

std::vector<ControlPeer*> FormPeer::OrderedChildren() const
{
    auto ordered = children_;
    std::stable_sort(ordered.begin(), ordered.end(), [](ControlPeer* a, ControlPeer* b) {
        const auto key = [](ControlPeer* p) {
            const int order = p->Control().TabOrder();
            return order < 0 ? INT_MAX : order;
        };
        return key(a) < key(b);
    });
    return ordered;
}

std::vector<QWidget*> FormPeer::FocusChain() const
{
    std::vector<QWidget*> chain;
    for (ControlPeer* child : OrderedChildren()) {
        const auto widgets = child->FocusChain();
        chain.insert(chain.end(), widgets.begin(), widgets.end());
    }
    return chain;
}

void FormPeer::ArrangeTabOrder()
{
    const auto chain = FocusChain();
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void FormPeer::FocusFirst()
{
    for (ControlPeer* child : OrderedChildren()) {
        QWidget* entry = child->FocusEntry();
        if (entry && entry->isVisibleTo(Widget()) && entry->isEnabled()) {
            entry->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    Widget()->setFocus(Qt::ActiveWindowFocusReason);
}

QPushButton* FormPeer::DialogButton(bool (TButton::*role)() const) const
{
    for (ControlPeer* child : children_) {
        auto* button = dynamic_cast<TButton*>(&child->Control());
        QWidget* widget = child->Widget();
        if (button && (button->*role)() && widget->isVisibleTo(Widget()) && widget->isEnabled())
            return static_cast<QPushButton*>(widget);
    }
    return nullptr;
}

TimerPeer::TimerPeer(TTimer& timer)
    : timer_(timer)
{
    qtimer_.setSingleShot(true);
    qtimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qtimer_, &QTimer::timeout, &qtimer_, [this] { Fire(); });
    Update(Change::Timer);
}

void TimerPeer::Update(Change)
{
    ++arms_;
    if (!timer_.Enabled()) {
        qtimer_.stop();
        return;
    }
    period_ = TimerSchedule::Period(timer_.Interval());
    due_ = TimerSchedule::Clock::now() + period_;
    Arm();
}

void TimerPeer::Arm()
{
    using namespace std::chrono;
    const auto wait = ceil<milliseconds>(due_ - TimerSchedule::Clock::now());
    qtimer_.start(std::max(wait, milliseconds(0)));
}

void TimerPeer::Fire()
{
    const unsigned armed = arms_;
    timer_.Tick();
    // A handler that stopped or restarted the timer has set its own schedule.
    if (arms_ != armed || !timer_.Enabled())
        return;
    const auto now = TimerSchedule::Clock::now();
    due_ = TimerSchedule::Next(due_, period_, now);
    // After a tick that came very late, the next step of the grid may be only moments away: skip
    // it too, so that two ticks never come almost together.
    if (due_ - now < period_ / 2)
        due_ += period_;
    Arm();
}

std::unique_ptr<Peer> MakeControlPeer(TControl& control, QtBackend& backend)
{
    if (auto* form = dynamic_cast<TForm*>(&control))
        return std::make_unique<FormPeer>(*form, backend);
    FormPeer* form
        = control.Parent() ? dynamic_cast<FormPeer*>(control.Parent()->GetPeer()) : nullptr;
    if (!form)
        throw std::logic_error("a control needs a form shown by the Qt backend");
    if (auto* label = dynamic_cast<TLabel*>(&control))
        return std::make_unique<LabelPeer>(*label, *form);
    if (auto* image = dynamic_cast<TImage*>(&control))
        return std::make_unique<ImagePeer>(*image, *form);
    if (auto* button = dynamic_cast<TButton*>(&control))
        return std::make_unique<ButtonPeer>(*button, *form);
    if (auto* group = dynamic_cast<TRadioGroup*>(&control))
        return std::make_unique<RadioGroupPeer>(*group, *form);
    if (auto* memo = dynamic_cast<TMemo*>(&control))
        return std::make_unique<MemoPeer>(*memo, *form);
    throw std::logic_error("no Qt widget for this kind of control");
}
