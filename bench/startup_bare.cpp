// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program with a window of the start window's size, ended as soon as the
// window has been shown: the start-up benchmark's yardstick.
#include "ShownProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ShownProbe probe([] { QApplication::quit(); });
    QWidget window;
    window.resize(688, 446); // the start window's client size
    window.setWindowTitle("bare");
    window.show();
    return app.exec();
}
