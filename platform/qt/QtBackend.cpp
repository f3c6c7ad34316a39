// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtBackend.h"

#include "QtConvert.h"
#include "QtPeers.h"
#include "QtWayland.h"
#include "QtX11.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <algorithm>
#include <canberra.h>
#include <dlfcn.h>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace
{

FormPeer* FormPeerOf(const TForm& form)
{
    return dynamic_cast<FormPeer*>(form.GetPeer());
}

// Line breaks as the message's text gives them: CR LF, CR or LF.
QString MessageText(const std::string& text)
{
    QString message = ToQString(text);
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    message.replace(u'\r', u'\n');
    return message;
}

// ALSA reports a missing sound card on standard error; the player is not to see that. libcanberra
// loads ALSA on its own when it needs it, so the library is only looked for, not linked.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) { }

void SilenceAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
    // Kept loaded: the handler must stay in place for libcanberra's use of the same library.
}

// Without a display, making the QApplication ends in Qt's fatal error: an English message that
// advises reinstalling the program, then an abort. While the application is made, its messages
// are held back; a fatal one goes to the program's own handler with the first thing Qt said, and
// the others are passed on as Qt would have written them once the application stands.
class StartWatch
{
public:
    explicit StartWatch(QtBackend::StartFailure cannotStart)
        : cannotStart_(cannotStart)
    {
        active_ = this;
        previous_ = qInstallMessageHandler(Hold);
    }
    ~StartWatch()
    {
        qInstallMessageHandler(previous_);
        active_ = nullptr;
        for (const Held& message : held_) {
            const char* category
                = message.category.isNull() ? nullptr : message.category.constData();
            const QMessageLogContext context(nullptr, 0, nullptr, category);
            previous_(message.type, context, message.text);
        }
    }
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        StartWatch& watch = *active_;
        const std::lock_guard lock(watch.mutex_);
        if (type == QtFatalMsg) {
            QString detail = text;
            for (const Held& message : watch.held_) {
                if (message.type != QtDebugMsg && message.type != QtInfoMsg) {
                    detail = message.text;
                    break;
                }
            }
            detail = detail.section(u'\n', 0, 0).trimmed();
            if (watch.cannotStart_)
                watch.cannotStart_(detail.toStdString());
            // A handler that returns leaves the program to Qt's abort.
            watch.previous_(type, context, text);
            return;
        }
        watch.held_.push_back({type, QByteArray(context.category), text});
    }

    static inline StartWatch* active_ = nullptr;
    QtBackend::StartFailure cannotStart_;
    QtMessageHandler previous_ = nullptr;
    std::mutex mutex_;
    std::vector<Held> held_;
};

// However it is closed, the keyboard goes straight back to the window beneath: on Wayland the box
// leaves the screen at once, on X the window beneath holds the keyboard until it has it back.
class MessageBox final : public QDialog
{
public:
    using QDialog::QDialog;

    void done(int result) override
    {
        if (IsWaylandClient())
            WaylandUnmap(*this);
        else if (const QWidget* beneath = parentWidget())
            XKeepKeyboardBeneath(*this, *beneath->window());
        QDialog::done(result);
    }
};

// On X, Qt hands each repaint to the server through shared memory, and waits for the server to
// have read it before painting over the same place again: with the falling word, a round trip at
// every tick, which cost more than the painting. Small repaints go as cheaply through the socket.
// A player's own setting of QT_XCB_NO_MITSHM wins.
std::unique_ptr<QApplication> MakeApplication(
    int& argc, char** argv, QtBackend::StartFailure cannotStart)
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    const StartWatch watch(cannotStart);
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

QtBackend::QtBackend()
{
    Install();
}

QtBackend::QtBackend(const char* programName, StartFailure cannotStart)
    : programName_(programName)
    , argv_ {programName_.data(), nullptr}
    , application_(MakeApplication(argc_, argv_, cannotStart))
{
    Install();
}

void QtBackend::Install()
{
    if (!qApp)
        throw std::logic_error("the Qt backend needs a QApplication");
    try {
        previous_ = &CurrentBackend();
    } catch (const std::logic_error&) {
        previous_ = nullptr;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("brozets"));
    QApplication::setApplicationVersion(QStringLiteral(BROZETS_VERSION));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BROZETS_APP_ID));
    UseBackend(this);
}

QtBackend::~QtBackend()
{
    // No window may outlive the application that shows it.
    if (application_)
        Application.DestroyForms();
    if (sound_)
        ca_context_destroy(sound_);
    UseBackend(previous_);
}

QWidget* QtBackend::WidgetOf(const TControl& control)
{
    const auto* peer = dynamic_cast<const ControlPeer*>(control.GetPeer());
    return peer ? peer->Widget() : nullptr;
}

std::unique_ptr<Peer> QtBackend::CreatePeer(TControl& control)
{
    if (dynamic_cast<TForm*>(&control))
        LoadIcon();
    return MakeControlPeer(control, *this);
}

std::unique_ptr<Peer> QtBackend::CreatePeer(TTimer& timer)
{
    return std::make_unique<TimerPeer>(timer);
}

void QtBackend::LoadIcon()
{
    if (std::exchange(iconLoaded_, true))
        return;
    const Resource* icon = FindResource("MAINICON", RT_RCDATA);
    if (!icon)
        return;
    QPixmap pixmap;
    if (pixmap.loadFromData(icon->data.data(), static_cast<uint>(icon->data.size()), "PNG"))
        QApplication::setWindowIcon(QIcon(pixmap));
}

int QtBackend::TextWidth(const TFont& font, std::string_view line)
{
    return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(line));
}

int QtBackend::LineHeight(const TFont& font)
{
    return QFontMetrics(ToQFont(font)).height();
}

TSize QtBackend::ScreenSize()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.width(), screen.height()};
}

TSize QtBackend::FrameSize(const TForm& form)
{
    if (const FormPeer* peer = FormPeerOf(form)) {
        if (auto frame = peer->MeasuredFrame())
            return *frame;
    }
    if (form.BorderStyle() == TBorderStyle::bsNone)
        return {0, 0};
    return lastFrame_.value_or(TSize {0, 0});
}

void QtBackend::RunModalLoop(TForm& form)
{
    if (FormPeer* peer = FormPeerOf(form))
        peer->RunModal();
}

void QtBackend::RunMainLoop(TForm&)
{
    terminated_ = false;
    QApplication::exec();
}

void QtBackend::Terminate()
{
    terminated_ = true;
    // exit() rather than quit(): quit() would first ask every window to close, and our windows
    // leave that decision to their forms.
    QCoreApplication::exit(0);
}

void QtBackend::ShowMessage(const std::string& text)
{
    // Above the window in front, so that it stays over the full-screen game window.
    QWidget* owner = nullptr;
    if (const TForm* active = Screen.ActiveForm()) {
        QWidget* widget = WidgetOf(*active);
        if (widget && widget->isVisible())
            owner = widget;
    }
    MessageBox box(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
    box.setWindowTitle(ToQString(Application.Title()));

    auto* label = new QLabel(&box);
    label->setTextFormat(Qt::PlainText);
    const QString message = MessageText(text);
    label->setText(message);
    const int wrapWidth = ScreenSize().Width / 2;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : message.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > wrapWidth) {
        label->setWordWrap(true);
        label->setFixedWidth(wrapWidth);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 20, 24, 14);
    layout->setSpacing(18);
    layout->addWidget(label);
    layout->addLayout(buttons);
    // Wide enough for the window manager to show the whole title beside its buttons.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int titleWidth = title.horizontalAdvance(box.windowTitle()) + 8 * title.height();
    label->setMinimumWidth(std::min(wrapWidth, titleWidth - 48)); // less the margins

    // Escape rejects the dialog: it closes it, as OK does.
    box.adjustSize();
    // Centred by the frame the windows have had, its title bar on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame = FrameMargins(lastFrame_.value_or(TSize {0, 0}));
    const QSize outer = box.size().grownBy(frame);
    const QPoint corner(std::max(area.left(), screen.x() + (screen.width() - outer.width()) / 2),
        std::max(area.top(), screen.y() + (screen.height() - outer.height()) / 2));
    box.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), box.size()));
    box.exec();
    // Give the keyboard back to the window beneath, which a desktop without a window manager
    // leaves to nobody.
    if (owner)
        owner->activateWindow();
}

void QtBackend::MessageBeep(unsigned type)
{
    // Sound is a nicety: without a sound device the game goes on silently.
    if (soundFailed_)
        return;
    if (!sound_) {
        SilenceAlsa();
        ca_context* context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS) {
            soundFailed_ = true;
            return;
        }
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Brozets", nullptr);
        if (ca_context_open(context) != CA_SUCCESS) {
            ca_context_destroy(context);
            soundFailed_ = true;
            return;
        }
        sound_ = context;
    }
    ca_context_play(sound_, 0, CA_PROP_EVENT_ID, SoundEventFor(type), nullptr);
}

void QtBackend::InitCommonControls()
{
    // Keep the style the desktop's theme chose; Qt's plain fallback looks like no desktop's.
    const QStyle* style = QApplication::style();
    if (!style || style->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}
