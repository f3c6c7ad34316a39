// SPDX-License-Identifier: GPL-3.0-or-later
// F1 in the game window: the rules, exactly as the "Règles" link opens them.
#include "GameFixture.h"

namespace
{

// The driver set here plays the reader: the backend calls it for the open rules window, so a test
// only presses a key or clicks the link, then reads what the driver left in the three fields
// below.
class RulesKey : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartGame(WordTypes);
        // Leaves the word partway down, so that a return to the top would show up as a changed
        // position.
        for (int i = 0; i < 30; ++i)
            Tick();
        // Forgets what the start of the game recorded, so that an empty event list later speaks
        // for the key or the link alone.
        backend.ClearEvents();
        // The player reads the rules for a while, the timer's ticks still coming, then "OK".
        backend.driver = [this](TForm& form) {
            ASSERT_EQ(&form, Form3);
            ++rulesShown;
            pausedWhileShown = !Form1->Timer1->Enabled();
            // These ticks arrive while the timer is off; if they still counted, the top read just
            // after would be lower than before the rules opened.
            for (int i = 0; i < 50; ++i)
                Tick();
            topWhileShown = Column().Top();
            Form3->Button1->Click();
        };
    }

    int rulesShown = 0;
    bool pausedWhileShown = false;
    int topWhileShown = -1;
};

TEST_F(RulesKey, f1PausesTheWordForTheRulesAndOkResumesItWhereItStoodAsTheLinkDoes)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"F1", [this] { Press(VK_F1); }},
        {"R\xE8gles", [] { Form1->Label10->Click(); }},
    };
    for (const auto& [way, open] : ways) {
        // Counted afresh for each way. The word is also a pixel lower on the second pass, so a top
        // left over from F1 could not match.
        rulesShown = 0;
        const int left = Column().Left();
        const int top = Column().Top();
        open();
        EXPECT_EQ(rulesShown, 1) << way;
        EXPECT_TRUE(pausedWhileShown) << way;
        EXPECT_EQ(topWhileShown, top) << way << ": the word stood still";
        EXPECT_TRUE(Form1->Timer1->Enabled()) << way << ": it falls again";
        EXPECT_EQ(Column().Top(), top) << way;
        EXPECT_EQ(Column().Left(), left) << way;
        Tick();
        EXPECT_EQ(Column().Top(), top + 1) << way << ": from where it stood";
        EXPECT_EQ(Game.QuestionNumber, 1) << way;
        EXPECT_TRUE(backend.events.empty()) << way;
    }
}

TEST_F(RulesKey, noOtherKeyOpensTheRulesOrMovesTheWord)
{
    std::vector<Word> keys = {VK_UP, VK_SPACE, VK_RETURN, VK_ESCAPE, 0x09, 'H', '1', 0x2F, 0x5D};
    for (Word f = 0x71; f <= 0x7B; ++f) // F2 to F12
        keys.push_back(f);
    for (const Word key : keys) {
        const int left = Column().Left();
        const int top = Column().Top();
        Press(key);
        EXPECT_EQ(Column().Left(), left) << key;
        EXPECT_EQ(Column().Top(), top) << key;
        EXPECT_TRUE(Form1->Timer1->Enabled()) << key;
    }
    // The driver is still in place, so a rules window opened by one of these keys would have been
    // counted.
    EXPECT_EQ(rulesShown, 0);
}

} // namespace
