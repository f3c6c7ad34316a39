// SPDX-License-Identifier: GPL-3.0-or-later
// The Backend on the Linux desktops: the QApplication, made so that a missing display ends the
// program with one line of its own; the event loops, the screen, text metrics and the program's
// icon. It hands the windows and controls, the timer, the message box and the sounds to the
// files of their own.
#include "QtBackend.h"

#include "QtConvert.h"
#include "QtDialogs.h"
#include "QtFonts.h"
#include "QtForms.h"
#include "QtLabels.h"
#include "QtTimer.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qt
{

namespace
{

FormPeer* FormPeerOf(const TForm& form)
{
    return dynamic_cast<FormPeer*>(form.GetPeer());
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
    SetUp();
}

QtBackend::QtBackend(const char* programName, StartFailure cannotStart)
    : programName_(programName)
    , argv_ {programName_.data(), nullptr}
    , application_(MakeApplication(argc_, argv_, cannotStart))
{
    SetUp();
}

void QtBackend::SetUp()
{
    if (!qApp)
        throw std::logic_error("the Qt backend needs a QApplication");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("brozets"));
    QApplication::setApplicationVersion(QStringLiteral(BROZETS_VERSION));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BROZETS_APP_ID));
    Install();
}

QtBackend::~QtBackend()
{
    // No window may outlive the application that shows it.
    if (application_)
        Application.DestroyForms();
}

QWidget* QtBackend::WidgetOf(const TControl& control)
{
    const auto* peer = dynamic_cast<const ControlPeer*>(control.GetPeer());
    return peer ? peer->Widget() : nullptr;
}

std::unique_ptr<Peer> QtBackend::CreateFormPeer(TForm& form)
{
    LoadIcon();
    return std::make_unique<FormPeer>(form, *this);
}

std::unique_ptr<Peer> QtBackend::CreateLabelPeer(TLabel& label)
{
    return MakeLabelPeer(label, HostPeer<FormPeer>(label));
}

std::unique_ptr<Peer> QtBackend::CreateImagePeer(TImage& image)
{
    return MakeImagePeer(image, HostPeer<FormPeer>(image));
}

std::unique_ptr<Peer> QtBackend::CreateButtonPeer(TButton& button)
{
    return MakeButtonPeer(button, HostPeer<FormPeer>(button));
}

std::unique_ptr<Peer> QtBackend::CreateRadioGroupPeer(TRadioGroup& group)
{
    return MakeRadioGroupPeer(group, HostPeer<FormPeer>(group));
}

std::unique_ptr<Peer> QtBackend::CreateMemoPeer(TMemo& memo)
{
    return MakeMemoPeer(memo, HostPeer<FormPeer>(memo));
}

std::unique_ptr<Peer> QtBackend::CreateTimerPeer(TTimer& timer)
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
    ShowMessageBox(
        text, MessageWrapWidth(ScreenSize()), FrameMargins(lastFrame_.value_or(TSize {0, 0})));
}

void QtBackend::MessageBeep(unsigned type)
{
    sounds_.Play(type);
}

void QtBackend::InitCommonControls()
{
    // Keep the style the desktop's theme chose; Qt's plain fallback looks like no desktop's.
    const QStyle* style = QApplication::style();
    if (!style || style->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace qt
