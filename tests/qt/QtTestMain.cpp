// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt backend's tests run inside one QApplication, with the backend installed.
#include "platform/qt/QtBackend.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace qt;

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QtBackend backend;
    return RUN_ALL_TESTS();
}
