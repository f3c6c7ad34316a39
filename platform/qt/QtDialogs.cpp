// SPDX-License-Identifier: GPL-3.0-or-later
// The message box, a Qt dialog laid out here, over the window in front; when it closes, the
// keyboard goes back to that window at once, on Wayland and on X alike.
#include "QtDialogs.h"

#include "QtBackend.h"
#include "QtConvert.h"
#include "QtForms.h"
#include "QtWayland.h"
#include "QtX11.h"

#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qt
{

namespace
{

// The message's lines, a line feed apart.
QString MessageText(const std::string& text)
{
    QStringList lines;
    for (const std::string& line : MessageLines(text))
        lines << ToQString(line);
    return lines.join(u'\n');
}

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

} // namespace

void ShowMessageBox(const std::string& text, int wrapWidth, QMargins frame)
{
    // Above the window in front, so that it stays over the full-screen game window.
    QWidget* owner = nullptr;
    if (const TForm* active = Screen.ActiveForm()) {
        QWidget* widget = QtBackend::WidgetOf(*active);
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
    box.setGeometry(CentredGeometry(box.size(), frame));
    box.exec();
    // Give the keyboard back to the window beneath, which a desktop without a window manager
    // leaves to nobody.
    if (owner)
        owner->activateWindow();
}

} // namespace qt
