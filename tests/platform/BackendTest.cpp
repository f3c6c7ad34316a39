// SPDX-License-Identifier: GPL-3.0-or-later
// What every backend shares: how one is installed and put back, the operation that makes each
// kind of control's peer and what a new peer is told, and the message box's rules.
#include "platform/Backend.h"

#include "platform/Forms.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using headless::HeadlessBackend;

namespace
{

TEST(Backends, theLastInstalledIsInUseUntilDestroyedThenTheOneBeforeIsBack)
{
    // The state found here is what must be back at the end, so the test does not depend on whether
    // a backend was installed before it.
    Backend* before = InstalledBackend();
    {
        HeadlessBackend outer;
        EXPECT_EQ(&CurrentBackend(), &outer);
        {
            HeadlessBackend inner;
            EXPECT_EQ(&CurrentBackend(), &inner);
        }
        EXPECT_EQ(&CurrentBackend(), &outer);
    }
    EXPECT_EQ(InstalledBackend(), before);
}

// A backend whose peers say which operation made them and what they were told.
class RecordingBackend final : public HeadlessBackend
{
public:
    struct Told {
        std::string made;
        std::vector<Change> changes;
    };
    // One entry for each peer, in the order they were made. A peer finds its entry by index
    // because push_back may move the elements and leave a pointer or reference dangling.
    std::vector<Told> peers;
    // What a peer's operation finds as its control's host, for the controls on a form.
    std::vector<bool> hosted;

    std::unique_ptr<Peer> CreateFormPeer(TForm&) override { return Make("form"); }
    std::unique_ptr<Peer> CreateLabelPeer(TLabel& c) override { return Hosted("label", c); }
    std::unique_ptr<Peer> CreateImagePeer(TImage& c) override { return Hosted("image", c); }
    std::unique_ptr<Peer> CreateButtonPeer(TButton& c) override { return Hosted("button", c); }
    std::unique_ptr<Peer> CreateRadioGroupPeer(TRadioGroup& c) override
    {
        return Hosted("radio group", c);
    }
    std::unique_ptr<Peer> CreateMemoPeer(TMemo& c) override { return Hosted("memo", c); }
    std::unique_ptr<Peer> CreateTimerPeer(TTimer&) override { return Make("timer"); }

    class RecordingPeer final : public Peer
    {
    public:
        RecordingPeer(RecordingBackend& backend, std::size_t index)
            : backend_(backend)
            , index_(index)
        {
        }
        void Update(Change what) override { backend_.peers[index_].changes.push_back(what); }

    private:
        // The peer writes into the backend for as long as it lives, so a test declares the backend
        // before the form and the form is destroyed first.
        RecordingBackend& backend_;
        std::size_t index_;
    };

private:
    std::unique_ptr<Peer> Make(const char* kind)
    {
        // The entry must exist before the peer does: the peer is given the index of the last
        // element, size() - 1.
        peers.push_back({kind, {}});
        return std::make_unique<RecordingPeer>(*this, peers.size() - 1);
    }
    std::unique_ptr<Peer> Hosted(const char* kind, TControl& control)
    {
        // HostPeer looks up the peer of the form the control stands on; here it must be the very
        // object the parent holds. When the form has no peer it throws, and then nothing is
        // recorded or made.
        hosted.push_back(&HostPeer<RecordingPeer>(control) == control.Parent()->GetPeer());
        return Make(kind);
    }
};

TEST(Backends, eachKindOfControlHasItsOwnOperationAndEveryPeerIsToldEachPropertyOnce)
{
    RecordingBackend backend;
    TForm form {nullptr};
    new TLabel(&form);
    new TImage(&form);
    new TButton(&form);
    new TRadioGroup(&form);
    new TMemo(&form);
    TTimer timer(&form);

    // The vectors are compared element by element, so this fixes the order as well as the number:
    // a property told twice, left out or told out of turn fails the test.
    const std::vector<Change> everything {Change::Font, Change::Color, Change::Cursor,
        Change::Caption, Change::Picture, Change::Items, Change::ItemIndex, Change::Lines,
        Change::Style, Change::Bounds, Change::Visible};
    const std::vector<std::string> kinds {
        "form", "label", "image", "button", "radio group", "memo", "timer"};
    // Stops the test before the loop could index past the end of a shorter list.
    ASSERT_EQ(backend.peers.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(backend.peers[i].made, kinds[i]);
        EXPECT_EQ(backend.peers[i].changes,
            kinds[i] == "timer" ? std::vector<Change> {Change::Timer} : everything)
            << kinds[i];
    }
    // Seven peers were made, but the form and the timer do not go through Hosted, which leaves
    // five.
    EXPECT_EQ(backend.hosted, std::vector<bool>(5, true)) << "each control found its form's peer";
}

TEST(Backends, aControlOnAFormTheBackendDidNotShowIsAFault)
{
    // The order of these three lines is the test. The form is made under the first backend and
    // gets no peer; the second is then in use when the label is made, and its HostPeer finds
    // nothing to put the label on.
    HeadlessBackend hidden; // makes the form with no peer
    TForm form {nullptr};
    RecordingBackend backend;
    EXPECT_THROW(TLabel {&form}, std::logic_error);
}

// A window manager has the last word on a window's size; what was asked for is kept apart.
TEST(Backends, aFormKeepsTheClientSizeAskedForBesideTheOneTheDesktopReports)
{
    class Framed final : public HeadlessBackend
    {
        class FixedPeer final : public Peer
        {
            void Update(Change) override { }
            // This peer reports 1280 by 770 whatever it is asked for, as a desktop that insists on
            // its own size would.
            std::optional<TSize> ClientSize() const override { return TSize {1280, 770}; }
        };
        std::unique_ptr<Peer> CreateFormPeer(TForm&) override
        {
            return std::make_unique<FixedPeer>();
        }
    } backend;
    TForm form {nullptr};
    form.SetClientWidth(688);
    form.SetClientHeight(446);
    // The size the peer reports wins over the 688 by 446 set above, which stays readable only
    // through RequestedClientSize.
    EXPECT_EQ(form.ClientWidth(), 1280);
    EXPECT_EQ(form.ClientHeight(), 770);
    EXPECT_EQ(form.RequestedClientSize(), (TSize {688, 446}));
}

TEST(Messages, aMessageIsCutIntoLinesAtEveryKindOfLineBreak)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // "\r\n" is one break, but "\n\r" is two and gives three empty lines. A break at the end
    // leaves an empty last line, and an empty text is still one line, so there is always at least
    // one among these results.
    const Case cases[] = {
        {"Juste !", {"Juste !"}},
        {"Fini !\nScore final : 20/20", {"Fini !", "Score final : 20/20"}},
        {"a\r\nb\rc\n\nd", {"a", "b", "c", "", "d"}},
        {"Rat\xE9 !\r", {"Rat\xE9 !", ""}},
        {"\n\r", {"", "", ""}},
        {"", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageLines(c.text), c.lines) << c.text;
}

TEST(Messages, longLinesWrapAtHalfTheScreensWidth)
{
    EXPECT_EQ(MessageWrapWidth({1280, 800}), 640);
    // An odd width is rounded down: 1025 / 2 gives 512.
    EXPECT_EQ(MessageWrapWidth({1025, 768}), 512);
}

} // namespace
