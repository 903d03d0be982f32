/*
 * Tests Document, which owns a MemoryImage and a BandTable and records changes as undo steps.
 * Writes are made through a group returned by edit, and when the outermost open group ends, the
 * bytes it changed become one named step. undo and redo replay steps and drop the redo branch on a
 * new edit. isModified compares the image with the last snapshot. replace loads new bytes in
 * canonical form and empties the history. Subscribers are told of image writes and document events
 * only while their Subscription lives.
 */
#include "model/document.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/channeledit.h"
#include "model/channelrecord.h"
#include "model/channelrows.h"
#include "model/defaultimage.h"
#include "model/radiosettings.h"
#include "model/tests/testutil.h"
#include "text/stringtable.h"

namespace quillon {
using test::get;
using test::put;

namespace {

// The name of the steps these tests make; the names themselves are tested apart.
constexpr StepName kStep{10006, 1};

using Edit = std::function<void(MemoryImage &image, const BandTable &bands)>;

// One user action: everything it writes is one edit group.
struct Action {
    const char *name;
    Edit edit;
};

struct Sequence {
    const char *name;
    std::vector<Action> actions;
};

// Gives each channel from first to last an RX frequency between 146 and 165 MHz and a name built
// from its number, so that a range of channels becomes non-empty.
void programChannels(MemoryImage &image, const BandTable &bands, int first, int last)
{
    for (int n = first; n <= last; ++n) {
        SetRxFrequency(image, bands, n, std::to_string(146 + n % 20) + ".125");
        WriteChannelName(image, n, "CH" + std::to_string(n));
    }
}

// Each sequence is a list of actions replayed as separate groups; the static vector is built once
// and shared by the tests.
const std::vector<Sequence> &sequences()
{
    static const std::vector<Sequence> all = {
        {"cell edits",
         {{"RX", [](MemoryImage &i, const BandTable &b) { SetRxFrequency(i, b, 1, "146.525"); }},
          {"TX", [](MemoryImage &i, const BandTable &b) { SetTxFrequency(i, b, 1, "147.000"); }},
          {"name", [](MemoryImage &i, const BandTable &) { WriteChannelName(i, 1, "ALPHA"); }},
          {"power", [](MemoryImage &i, const BandTable &) { CommitValueText(i, 1, Column::TxPower, "Low", kEnglish); }},
          {"tone", [](MemoryImage &i, const BandTable &) { ToneTextToCode(i, "67.0", ToneSlot::Decode, 1); }},
          {"TX removed", [](MemoryImage &i, const BandTable &b) { SetTxFrequency(i, b, 1, ""); }}}},
        {"row operations",
         {{"program", [](MemoryImage &i, const BandTable &b) { programChannels(i, b, 1, 128); }},
          {"insert", [](MemoryImage &i, const BandTable &) { InsertEmptyChannel(i, 3); }},
          {"delete", [](MemoryImage &i, const BandTable &) { DeleteChannelAt(i, 10); }},
          {"up", [](MemoryImage &i, const BandTable &) { SwapChannels(i, 5, 4); }},
          {"paste", [](MemoryImage &i, const BandTable &) { WriteChannelContent(i, 7, ReadChannelContent(i, 1)); }},
          {"clear", [](MemoryImage &i, const BandTable &) { ClearChannel(i, 2); }}}},
        {"dialog save and import",
         {{"settings save",
           [](MemoryImage &i, const BandTable &) {
               // Several raw writes in one action must still undo as a single step.
               i.setByte(0x834, 0x05);
               ManualFlag::set(i, true);
               i.fill(0xD10, 16, 0x41);
           }},
          {"import", [](MemoryImage &i, const BandTable &b) { programChannels(i, b, 20, 60); }},
          {"second save", [](MemoryImage &i, const BandTable &) { i.setByte(0x834, 0x02); }}}},
    };
    return all;
}

} // namespace

TEST(Document, StartsAsTheDefaultDocument)
{
    const Document document;
    BandTable bands;
    ResetBandTable(bands);
    EXPECT_EQ(document.image().bytes(), DefaultImageBytes(bands));
    EXPECT_EQ(document.path(), "Untitled");
    EXPECT_TRUE(document.isUntitled());
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());
}

TEST(Document, UndoAndRedoReplayWholeGroups)
{
    // Each sequence gets a fresh document, so the steps of one sequence cannot leak into another.
    for (const Sequence &sequence : sequences()) {
        SCOPED_TRACE(sequence.name);
        Document document;
        const auto start = document.image().bytes();
        std::vector<MemoryImage::Bytes> after;
        for (const Action &action : sequence.actions) {
            // The group closes at the end of each loop pass, which is when its step is recorded.
            auto group = document.edit(kStep);
            action.edit(group.image(), group.bands());
            // The bytes are read while the group is still open, so the writes are visible at once
            // and do not wait for the group to close.
            after.push_back(document.image().bytes());
        }
        ASSERT_EQ(document.undoCount(), sequence.actions.size());
        EXPECT_TRUE(document.isModified());

        // Undo one step at a time: each gives back the image as it was before that action.
        for (std::size_t k = sequence.actions.size(); k-- > 0;) {
            ASSERT_TRUE(document.undo()) << sequence.actions[k].name;
            EXPECT_EQ(document.image().bytes(), k == 0 ? start : after[k - 1]) << sequence.actions[k].name;
        }
        EXPECT_FALSE(document.undo());
        EXPECT_EQ(document.image().bytes(), start);
        // Back at the starting bytes, the document reads as unmodified because it matches its
        // snapshot.
        EXPECT_FALSE(document.isModified());

        for (std::size_t k = 0; k < sequence.actions.size(); ++k) {
            ASSERT_TRUE(document.redo());
            EXPECT_EQ(document.image().bytes(), after[k]) << sequence.actions[k].name;
        }
        // After all the redos, no further redo exists and the document again differs from its
        // snapshot.
        EXPECT_FALSE(document.redo());
        EXPECT_TRUE(document.isModified());
    }
}

TEST(Document, NewEditAfterUndoDropsTheRedoBranch)
{
    Document document;
    for (const char *text : {"146.525", "147.525", "148.525"}) {
        auto group = document.edit(kStep);
        SetRxFrequency(group.image(), group.bands(), 1, text);
    }
    // After two undos only the 146.525 write remains, and two steps wait to be redone.
    document.undo();
    document.undo();
    EXPECT_EQ(document.redoCount(), 2u);
    {
        // A new step after an undo drops both redo steps, so the history becomes the first RX
        // write followed by this name.
        auto group = document.edit(kStep);
        WriteChannelName(group.image(), 1, "NEW");
    }
    EXPECT_FALSE(document.canRedo());
    EXPECT_EQ(document.undoCount(), 2u);
    document.undo();
    // One undo removes only the name; channel 1 still holds the first RX write's bytes.
    EXPECT_EQ(get(document.image(), Channels::recordAddress(1), 4), "14 65 25 00");
    EXPECT_EQ(ReadChannelName(document.image(), 1), "");
}

TEST(Document, GroupsNestAndEmptyGroupsLeaveNoStep)
{
    Document document;
    {
        auto outer = document.edit(kStep);
        {
            // The inner group's write joins the outer group, and no step is recorded until the
            // outer group ends.
            auto inner = document.edit(kStep);
            inner.image().setByte(0x834, 0x01);
        }
        EXPECT_FALSE(document.canUndo()); // still open
        outer.image().setByte(0x835, 0x01);
    }
    EXPECT_EQ(document.undoCount(), 1u);
    {
        auto unchanged = document.edit(kStep);
        // A write of the value already present is not a change, so it makes no step.
        unchanged.image().setByte(0x834, 0x01); // same value
    }
    {
        auto backAgain = document.edit(kStep);
        const std::uint8_t original = document.image().byte(0x836);
        // The byte is flipped and then restored, so the net change is nothing. The test requires
        // that such a group records no step either.
        backAgain.image().setByte(0x836, static_cast<std::uint8_t>(original ^ 0xFF));
        backAgain.image().setByte(0x836, original);
    }
    EXPECT_EQ(document.undoCount(), 1u);
}

// Each step keeps the name of the outermost group that made it; undo and redo move the names
// with the steps, and a write outside any group makes an unnamed step.
TEST(Document, StepsAreNamedByTheirOutermostGroup)
{
    const StepName insert{10000, 0};
    const StepName typing{10006, 5};
    Document document;
    EXPECT_EQ(document.undoName(), StepName{});
    {
        // Nested groups give the step the outer name, insert, even though the inner group did the
        // writing.
        auto outer = document.edit(insert);
        auto inner = document.edit(typing);
        InsertEmptyChannel(inner.image(), 1);
        inner.image().setByte(0x834, 0x01);
    }
    {
        auto group = document.edit(typing);
        WriteChannelName(group.image(), 5, "ALPHA");
    }
    {
        // The group is destroyed at once with nothing written, so the undo name stays typing.
        auto nothing = document.edit(StepName{10001, 0}); // changes nothing: no step, no name
    }
    EXPECT_EQ(document.undoName(), typing);
    EXPECT_EQ(document.redoName(), StepName{});
    document.undo();
    EXPECT_EQ(document.undoName(), insert);
    EXPECT_EQ(document.redoName(), typing);
    document.undo();
    EXPECT_EQ(document.undoName(), StepName{});
    EXPECT_EQ(document.redoName(), insert);
    document.redo();
    EXPECT_EQ(document.undoName(), insert);

    // The group is a temporary that ends at the semicolon, so the write below happens outside any
    // group. It makes an unnamed step and, as a new step, drops the pending redo.
    MemoryImage &image = document.edit(typing).image();
    image.setByte(0x835, 0x07);
    EXPECT_EQ(document.undoName(), StepName{});
    EXPECT_EQ(document.redoName(), StepName{});
}

TEST(Document, WriteOutsideAGroupIsAStepOfItsOwn)
{
    Document document;
    const auto start = document.image().bytes();
    // A reference to the image kept past its group's end writes outside any group.
    MemoryImage &image = document.edit(kStep).image();
    // Each of these two writes is a step of its own, so two undos are needed to get back to the
    // start.
    image.setByte(0x834, 0x07);
    image.setByte(0x835, 0x07);
    EXPECT_EQ(document.undoCount(), 2u);
    document.undo();
    document.undo();
    EXPECT_EQ(document.image().bytes(), start);
}

TEST(Document, ReplaceLoadsBandsWritesCanonicalFormsAndEmptiesTheHistory)
{
    Document document;
    {
        auto group = document.edit(kStep);
        group.image().setByte(0x834, 0x03);
    }
    MemoryImage source;
    source.assign(document.image().bytes());
    // The source carries a changed band table, an empty channel with leftover bytes and a
    // receive-only channel, and replace must load the table and rewrite both channels in canonical
    // form.
    put(source, 0xD00, "14 00 16 00 40 00 47 00 35 00 39 00 47 00 52 00"); // band 1: 140-160 MHz
    put(source, 0x010, "00 00 00 00 14 65 25 00 70 06 23 80 04 00 46 00");  // empty, stale bytes
    put(source, 0x020, "14 65 25 00 00 00 00 00 70 06 23 80 04 00 46 00");  // receive only

    std::vector<Document::Event> events;
    // The subscription is held in a named object so that it stays alive through the replace.
    const Subscription subscription = document.subscribe([&](Document::Event e) { events.push_back(e); });
    document.replace(source.bytes(), "/home/u/club.dat");
    EXPECT_EQ(events, std::vector<Document::Event>{Document::Event::Replaced});
    EXPECT_EQ(document.bands().bands[0].Low, 140);
    // The empty channel's leftover bytes are all turned to FF.
    EXPECT_EQ(get(document.image(), 0x010, 16), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    // The receive-only channel keeps its receive bytes, while its transmit bytes and two of its
    // other bytes become FF.
    EXPECT_EQ(get(document.image(), 0x020, 16), "14 65 25 00 FF FF FF FF 70 06 FF FF 04 00 46 00");
    // The snapshot is taken of the canonical bytes, so the rewriting does not count as a change.
    EXPECT_FALSE(document.isModified()); // snapshot taken after the canonical forms
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(document.title(), "Quillon[ File Name: club.dat]");

    // A read from the radio keeps the image of before as the snapshot.
    const auto before = document.image().bytes();
    auto radio = before;
    radio[0x834] = 0x09;
    // With OfOldBytes the snapshot is the image before the replace. Here the snapshot becomes
    // before while the image is radio, so the document is modified. Next the snapshot becomes
    // radio while the image is before, still modified. Last, both are before, so it is unmodified.
    document.replace(radio, document.path(), Document::Snapshot::OfOldBytes);
    EXPECT_TRUE(document.isModified());
    document.replace(before, document.path(), Document::Snapshot::OfOldBytes);
    EXPECT_TRUE(document.isModified());
    document.replace(before, document.path(), Document::Snapshot::OfOldBytes);
    EXPECT_FALSE(document.isModified());
}

TEST(Document, UndoToTheSavedBytesIsUnmodified)
{
    Document document;
    {
        auto group = document.edit(kStep);
        group.image().setByte(0x834, 0x01);
    }
    // The snapshot is taken after the first edit, so that edit counts as saved.
    document.takeSnapshot();
    {
        auto group = document.edit(kStep);
        group.image().setByte(0x834, 0x02);
    }
    EXPECT_TRUE(document.isModified());
    // Undoing back to the snapshot's bytes clears the modified state, and undoing past them sets
    // it again.
    document.undo();
    EXPECT_FALSE(document.isModified());
    document.undo();
    EXPECT_TRUE(document.isModified());
}

TEST(Document, DestroyedSubscriptionsHearNothing)
{
    auto document = std::make_unique<Document>();
    int imageCalls = 0;
    int documentCalls = 0;
    {
        auto group = document->edit(kStep);
        {
            // Both subscriptions die inside the group. The image subscriber hears the write as it
            // happens, but the document event comes only when the group closes, and by then its
            // subscriber is gone.
            const Subscription bytes = document->image().subscribe([&](int, int) { ++imageCalls; });
            const Subscription events = document->subscribe([&](Document::Event) { ++documentCalls; });
            group.image().setByte(0x834, 0x01);
        }
    }
    // The group closed after the subscriptions died: the step is recorded, nobody is told.
    EXPECT_EQ(imageCalls, 1);
    EXPECT_EQ(documentCalls, 0);
    EXPECT_TRUE(document->canUndo());
    // The undo writes bytes after the image subscription has died, so the count stays at 1.
    document->undo();
    EXPECT_EQ(imageCalls, 1);

    // A subscription that outlives its document detaches quietly.
    Subscription late = document->image().subscribe([&](int, int) { ++imageCalls; });
    document.reset();
    // The subscription is reset after the document is destroyed, which must neither call the
    // callback nor touch the destroyed document.
    late.reset();
    EXPECT_EQ(imageCalls, 1);
}

TEST(Document, JournalHoldsOnlyChangedBytes)
{
    Document document;
    for (int k = 0; k < 100; ++k) {
        auto group = document.edit(kStep);
        group.image().setByte(0x834, static_cast<std::uint8_t>(k));
    }
    // A hundred one-byte steps must total under 128 per step by journalSize's measure, which would
    // not hold if whole copies of the image were kept.
    EXPECT_LT(document.journalSize(), 100u * 128u);
}

TEST(DocumentTitle, UsesTheFileNameOnly)
{
    EXPECT_EQ(DocumentTitle("Untitled"), "Quillon[ File Name: Untitled]");
    // Backslash separators are split off as well as slashes, leaving only the file name.
    EXPECT_EQ(DocumentTitle("C:\\radio\\club.dat"), "Quillon[ File Name: club.dat]");
}

} // namespace quillon

namespace quillon {
namespace {

// New band limits from the service window: the table and its bytes change in one undo step.
TEST(Document, NewBandLimitsAreOneStepWithTheirBytes)
{
    Document document;
    const MemoryImage::Bytes before = document.image().bytes();
    BandTable bands = document.bands();
    bands.bands[0] = {144, 148};
    {
        auto group = document.edit(kStep);
        // setBands inside the group writes the table and its bytes as one step.
        group.setBands(bands);
    }
    EXPECT_TRUE(document.bands() == bands);
    // Band 1 set to 144-148 is written as 14 40 14 80, in the same digit form in which 13 60 reads
    // as 136 MHz.
    EXPECT_EQ(document.image().byte(0xD00), 0x14);
    EXPECT_EQ(document.image().byte(0xD01), 0x40);
    EXPECT_EQ(document.image().byte(0xD02), 0x14);
    EXPECT_EQ(document.image().byte(0xD03), 0x80);
    EXPECT_EQ(document.undoCount(), 1u);
    const BandTable original = [] {
        BandTable table;
        ResetBandTable(table);
        return table;
    }();
    // Undo must restore both the bytes and the table kept beside them, so the bands compare equal
    // to a freshly reset table.
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.image().bytes(), before);
    // The table frequencies are normalised against follows the bytes back and forth.
    EXPECT_TRUE(document.bands() == original);
    ASSERT_TRUE(document.redo());
    EXPECT_TRUE(document.bands() == bands);
    EXPECT_EQ(document.image().byte(0xD01), 0x40);
}

} // namespace
} // namespace quillon
