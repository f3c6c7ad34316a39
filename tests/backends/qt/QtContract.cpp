// SPDX-License-Identifier: GPL-3.0-or-later
// The contract on the Qt backend, on Qt's offscreen platform: keys go through Qt's window
// system interface (QTest) to the window Qt gives the keyboard, clicks to the widgets.
#include "platform/qt/QtBackend.h"
#include "tests/backends/GTestContract.h"
#include "tests/backends/PolledPlayer.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

// The backend's classes, in the backend's own namespace.
namespace qt
{
}
using namespace qt;

namespace
{

Qt::Key QtKey(Key key)
{
    switch (key) {
    case Key::Left:
        return Qt::Key_Left;
    case Key::Up:
        return Qt::Key_Up;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Down:
        return Qt::Key_Down;
    case Key::Enter:
        return Qt::Key_Return;
    case Key::Escape:
        return Qt::Key_Escape;
    case Key::Tab:
        return Qt::Key_Tab;
    case Key::F1:
        return Qt::Key_F1;
    }
    return Qt::Key_unknown;
}

// The message box on the screen, or nullptr: the one kind of dialog that is no form's window.
QDialog* Box()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QDialog*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

class QtPlayer final : public PolledPlayer
{
public:
    std::string Name() const override { return "Qt"; }

    void Press(Key key) override
    {
        QWindow* focus = QGuiApplication::focusWindow();
        if (!focus) {
            if (fail)
                fail(std::string("no window has the keyboard for ") + NameOf(key));
            return;
        }
        QTest::keyClick(focus, QtKey(key));
    }

    void ClickOk() override
    {
        QDialog* box = Box();
        QPushButton* ok = box ? box->findChild<QPushButton*>() : nullptr;
        if (!ok) {
            if (fail)
                fail("no box with a button to click");
            return;
        }
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    void CloseBox(TForm& form) override
    {
        if (QWidget* widget = QtBackend::WidgetOf(form))
            widget->close();
    }

    bool BoxShown() override { return Box() != nullptr; }

    bool Shown(const TForm& form) override
    {
        const QWidget* widget = QtBackend::WidgetOf(form);
        return widget && widget->isVisible();
    }

    TSize DesktopClient(const TForm& form) override
    {
        const QWidget* widget = QtBackend::WidgetOf(form);
        return widget ? TSize {widget->width(), widget->height()} : TSize {};
    }

    std::optional<std::pair<int, int>> Ink(const TLabel& label) override
    {
        QWidget* window = QtBackend::WidgetOf(*label.Parent());
        if (!window)
            return std::nullopt;
        // The form's pixels around the label, so that text beyond its width is seen too.
        constexpr int margin = 16;
        const QRect area(
            label.Left() - margin, label.Top(), label.Width() + 2 * margin, label.Height());
        const QImage image = window->grab(area).toImage();
        std::optional<std::pair<int, int>> ink;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    const int column = x * area.width() / image.width() - margin;
                    ink = ink ? std::pair {ink->first, column} : std::pair {column, column};
                    break;
                }
            }
        }
        return ink;
    }

    void Rescue() override
    {
        if (QDialog* box = Box())
            box->reject();
        else if (TForm* form = Screen.ActiveForm())
            form->SetModalResult(mrCancel);
    }

protected:
    bool Ready() override
    {
        const QWidget* top = QApplication::activeModalWidget();
        return top && top->isVisible() && QGuiApplication::focusWindow() == top->windowHandle();
    }
};

QtPlayer player;

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    RegisterContract("QtContract", player);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QtBackend backend;
    Application.SetTitle("Brozets");
    return RUN_ALL_TESTS();
}
