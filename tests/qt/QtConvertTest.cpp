// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtConvert.h"

#include "platform/Forms.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtSounds.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <gtest/gtest.h>

using namespace qt;

namespace
{

// Checks the Qt backend's conversions of colours, fonts, text and beep types by calling each
// converter on fixed inputs. The palette and font tests need the running QApplication, and the
// font test also depends on the faces installed on the machine.
TEST(QtConvert, colourBytesAreBlueGreenRedFromHighToLow)
{
    // Red sits in the low byte: 0xEF is 239, 0xD1 is 209 and 0x57 is 87, so swapped channels would
    // fail here.
    EXPECT_EQ(ToQColor(0x0057D1EF), QColor(239, 209, 87));
    EXPECT_EQ(ToQColor(clBlue), QColor(0, 0, 255));
}

TEST(QtConvert, desktopColoursComeFromThePalette)
{
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(ToQColor(clBtnFace), palette.color(QPalette::Window));
    EXPECT_EQ(ToQColor(clWindow), palette.color(QPalette::Base));
    EXPECT_EQ(ToQColor(clWindowText), palette.color(QPalette::Text));
}

TEST(QtConvert, designFacesResolveToInstalledFaces)
{
    struct Case {
        const char* designed;
        const char* installed;
    };
    for (const Case& c : {Case {"MS Sans Serif", "Liberation Sans"},
             Case {"Comic Sans MS", "Comic Neue"}, Case {"Liberation Sans", "Liberation Sans"}}) {
        const QFont font = ToQFont({c.designed, 13, fsBold | fsUnderline});
        // QFontInfo gives the face Qt really matched; font.family() would only repeat the one
        // requested.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.installed) << c.designed;
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.underline());
        EXPECT_FALSE(font.italic());
    }
}

TEST(QtConvert, textCrossesTheBoundaryAsWindows1252)
{
    // 0x9C is œ in Windows-1252 but a control character in Latin-1, so a Latin-1 conversion would
    // fail; 0x80 for € does the same the other way.
    EXPECT_EQ(ToQString("R\xE8gles \x9C"), QString::fromUtf8("Règles œ"));
    EXPECT_EQ(FromQString(QString::fromUtf8("sûr €")), "s\xFBr \x80");
}

TEST(QtConvert, beepTypesPlayTheDesktopsEventSounds)
{
    EXPECT_STREQ(SoundEventFor(MB_ICONASTERISK), "dialog-information");
    EXPECT_STREQ(SoundEventFor(MB_ICONHAND), "dialog-error");
    EXPECT_STREQ(SoundEventFor(0), "bell");
    EXPECT_STREQ(SoundEventFor(0x30), "bell");
}

} // namespace
