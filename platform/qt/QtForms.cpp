// SPDX-License-Identifier: GPL-3.0-or-later
// The form's peer and its window. What a window manager or compositor does with a window differs
// from one desktop to the next: here the window asks each for its frame and for the size of a
// maximized window before it is shown, shows itself in its state, hands the keyboard back to the
// window beneath when it closes, and reports Tab, Enter and Escape to QtKeyboard.cpp.
#include "QtForms.h"

#include "QtBackend.h"
#include "QtConvert.h"
#include "QtWayland.h"
#include "QtX11.h"
#include "platform/NarrowScreens.h"
#include "platform/Placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace qt
{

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
        // Tab on the form itself; with nothing to move the focus to, it is a key like the others.
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                if (!focusNextPrevChild(
                        key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier)))
                    keyPressEvent(key);
                return true;
            }
        }
        return QWidget::event(event);
    }

    // Tab and Shift+Tab, from the form or from any of its controls.
    bool focusNextPrevChild(bool next) override
    {
        return peer_.DialogKeyPressed(VK_TAB, next ? ssNone : ssShift);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const Word code = VirtualKey(key, event->modifiers());
        const unsigned shift = ShiftState(key, event->modifiers());
        if ((code == VK_RETURN || code == VK_ESCAPE) && peer_.DialogKeyPressed(code, shift))
            return;
        if (code == 0) {
            event->ignore();
            return;
        }
        peer_.Form().DoKeyDown(code, shift);
    }

    void showEvent(QShowEvent*) override
    {
        peer_.MeasureFrame();
        if (!focusWidget() || focusWidget() == this)
            peer_.FocusFirst();
    }
    void moveEvent(QMoveEvent*) override { peer_.MeasureFrame(); }
    void resizeEvent(QResizeEvent*) override
    {
        peer_.MeasureFrame();
        peer_.Resized();
    }

private:
    FormPeer& peer_;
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

// The steps of a window that only maximizing may enlarge: wider and higher than any X screen, and
// the largest that a widget keeps.
constexpr int SizeStep = 32767;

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

FormPeer::FormPeer(TForm& form, QtBackend& backend)
    : ControlPeer(form, new FormWidget(*this), nullptr)
    , form_(form)
    , backend_(backend)
{
}

FormPeer::~FormPeer()
{
    for (ControlPeer* child : children_)
        child->form_ = nullptr;
}

std::optional<TSize> FormPeer::ClientSize() const
{
    const auto drawn = DrawnClientSize();
    if (!drawn || !FillsScreen(form_))
        return drawn;
    // The controls are placed from now on at the scale of the size they are laid out for.
    const ScreenFit fit = FitToScreen(QGuiApplication::primaryScreen()->geometry().width(), *drawn);
    PlaceAt(fit.Scale);
    return fit.Client;
}

void FormPeer::PlaceAt(double scale) const
{
    if (scale == std::exchange(scale_, scale))
        return;
    for (ControlPeer* child : children_)
        child->Update(Change::Bounds);
}

QRect FormPeer::OnScreen(const TControl& control) const
{
    const int width = std::max(0, control.Width());
    const int height = std::max(0, control.Height());
    const double scale = scale_;
    if (scale == 1)
        return QRect(control.Left(), control.Top(), width, height);
    const QPoint topLeft(ToScreen(control.Left(), scale), ToScreen(control.Top(), scale));
    const QPoint end(
        ToScreen(control.Left() + width, scale), ToScreen(control.Top() + height, scale));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

void FormPeer::Resized()
{
    if (!FillsScreen(form_) || !Widget()->isVisible() || !shown_)
        return;
    PlaceAt(FitToScreen(QGuiApplication::primaryScreen()->geometry().width(),
        TSize {Widget()->width(), Widget()->height()})
                .Scale);
}

std::optional<TSize> FormPeer::DrawnClientSize() const
{
    if (!Widget())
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
        if (MaximizableOnly()) {
            HoldSize(widget->size());
        } else {
            DropSteps();
            if (form_.BorderStyle() != TBorderStyle::bsSizeable && !maximized)
                widget->setFixedSize(widget->size());
        }
        MakeWindow();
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

QRect CentredGeometry(QSize size, QMargins frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const auto area = [](const QRect& r) {
        return Placement::Area {r.x(), r.y(), r.width(), r.height()};
    };
    const QSize outer = size.grownBy(frame);
    const Placement::Corner corner = Placement::Centred(
        outer.width(), outer.height(), area(screen->geometry()), area(screen->availableGeometry()));
    return QRect(QPoint(corner.Left + frame.left(), corner.Top + frame.top()), size);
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
        ApplyResizability(shown_
                ? widget->size()
                : QSize(form_.RequestedClientSize().Width, form_.RequestedClientSize().Height));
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
    } else if (MaximizableOnly()) {
        HoldSize(client);
        return;
    } else if (form_.BorderStyle() != TBorderStyle::bsSizeable
        && form_.WindowState() != TWindowState::wsMaximized) {
        widget->setFixedSize(client);
    } else {
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    DropSteps();
}

bool FormPeer::MaximizableOnly() const
{
    // A Wayland compositor knows no steps: one that may maximize a window lets its border resize
    // it too, so there the window keeps a fixed size.
    return !IsWaylandClient() && form_.BorderStyle() == TBorderStyle::bsSingle
        && form_.WindowState() == TWindowState::wsNormal && (form_.BorderIcons() & biSystemMenu)
        && (form_.BorderIcons() & biMaximize);
}

// X window managers offer maximize only on a window they may resize. Such a window is given a
// minimum and a base size of its own size and steps wider than any screen: the manager may then
// maximize it, which fills the screen whatever the steps, but its border finds no other size to
// give it.
void FormPeer::HoldSize(QSize client) const
{
    QWidget* widget = Widget();
    widget->setMinimumSize(client);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget->setBaseSize(client);
    widget->setSizeIncrement(SizeStep, SizeStep);
}

void FormPeer::DropSteps() const
{
    Widget()->setBaseSize(0, 0);
    Widget()->setSizeIncrement(0, 0);
}

void FormPeer::MakeWindow() const
{
    QWidget* widget = Widget();
    widget->winId();
    // Qt gives a window it makes the widget's smallest and largest sizes, but not its base size
    // and steps.
    if (QWindow* window = widget->windowHandle()) {
        window->setBaseSize(widget->baseSize());
        window->setSizeIncrement(widget->sizeIncrement());
    }
}

void FormPeer::ApplyBounds()
{
    const TSize client = form_.RequestedClientSize();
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
    Widget()->setGeometry(CentredGeometry(Widget()->size(), ExpectedFrame()));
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
    MakeWindow();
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
    // Maximized by the player from its title bar, a window has the frame of a maximized window,
    // not the one of the state it was made for.
    if (widget->isMaximized() && form_.WindowState() != TWindowState::wsMaximized)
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
    // What other windows go by: a maximized one may have lost its borders, and one that a
    // manager may resize may have a handle along its bottom (openbox draws one), which windows
    // of a fixed size have not.
    if (MaximizableOnly())
        backend_.NoteFrame(TSize {frame_->Width, margins.top() + margins.left()});
    else if (form_.WindowState() != TWindowState::wsMaximized)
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

} // namespace qt
