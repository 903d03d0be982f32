// The virtual radio's side of the dialogue, fed and read in process.

#include <gtest/gtest.h>

#include "link/frames.h"
#include "tools/radiosimulator.h"

namespace quillon {
namespace {

using Bytes8 = std::vector<std::uint8_t>;

MemoryImage::Bytes pattern()
{
    MemoryImage::Bytes memory{};
    for (int i = 0; i < MemoryImage::kSize; ++i)
        memory[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i ^ (i >> 4));
    return memory;
}

Bytes8 talk(RadioSimulator &radio, const Bytes8 &frame, std::int64_t now = 0)
{
    // Receiving and taking at the same time returns only replies sent without delay; delayed ones
    // stay queued.
    radio.receive(frame.data(), frame.size(), now);
    return radio.takeOutput(now);
}

Bytes8 row(const MemoryImage::Bytes &memory, int r)
{
    // Row r is the 16 bytes from r × 16.
    return Bytes8(memory.begin() + r * 16, memory.begin() + r * 16 + 16);
}

TEST(RadioSimulator, AnswersReadsAndKeepsWrittenRows)
{
    const MemoryImage::Bytes memory = pattern();
    RadioSimulator radio(memory);
    int writeEnds = 0;
    radio.onWriteEnd = [&] { ++writeEnds; };

    // A read before any handshake gets no reply at all.
    EXPECT_EQ(talk(radio, CloneFrame::ReadRequest(3)), Bytes8()); // no dialogue yet
    EXPECT_EQ(talk(radio, CloneFrame::Handshake()), Bytes8{0x06});
    EXPECT_EQ(talk(radio, CloneFrame::Query()), Bytes8(memory.begin() + 0xD00, memory.begin() + 0xD10));
    EXPECT_EQ(talk(radio, CloneFrame::Ack()), Bytes8{0x06});
    // A read reply echoes the request header, then carries the row's 16 bytes.
    Bytes8 expected = CloneFrame::ReadRequest(0xF3);
    const Bytes8 data = row(memory, 0xF3);
    expected.insert(expected.end(), data.begin(), data.end());
    EXPECT_EQ(talk(radio, CloneFrame::ReadRequest(0xF3)), expected);

    MemoryImage::Row written{};
    written.fill(0x42);
    // A frame split over several arrivals is one frame.
    const Bytes8 block = CloneFrame::WriteBlock(7, written);
    // Only the first 5 bytes arrive: nothing is answered until the rest of the frame comes.
    radio.receive(block.data(), 5, 0);
    EXPECT_EQ(radio.takeOutput(0), Bytes8());
    EXPECT_EQ(talk(radio, Bytes8(block.begin() + 5, block.end())), Bytes8{0x06});
    EXPECT_EQ(row(radio.memory(), 7), Bytes8(16, 0x42));
    // The end frame gets no reply, and onWriteEnd fires once because the dialogue wrote a block.
    EXPECT_EQ(talk(radio, CloneFrame::End()), Bytes8());
    EXPECT_EQ(writeEnds, 1);

    std::string kinds;
    for (const auto &frame : radio.frames())
        kinds += frame.kind;
    EXPECT_EQ(kinds, "TQARWE");
    // The fourth frame is the read, recorded as byte address 0xF30 = row 0xF3 × 16.
    EXPECT_EQ(radio.frames()[3].address, 0xF30);
}

// Each fault as the program's options give it, seen on the line.
TEST(RadioSimulator, ShowsTheFaultsItIsAskedFor)
{
    const MemoryImage::Bytes memory = pattern();
    {
        RadioFaults faults;
        // Frames 2 and 3 go unheard, so only the first and fourth frames are answered.
        faults.silenceFrom = 2;
        faults.silenceCount = 2;
        RadioSimulator radio(memory, faults);
        EXPECT_EQ(talk(radio, CloneFrame::Handshake()), Bytes8{0x06});
        EXPECT_EQ(talk(radio, CloneFrame::Query()), Bytes8());
        EXPECT_EQ(talk(radio, CloneFrame::Ack()), Bytes8());
        EXPECT_EQ(talk(radio, CloneFrame::Ack()), Bytes8{0x06});
    }
    {
        RadioFaults faults;
        // The block is frame 2 and gets the wrong acknowledgement; the query is frame 3 and loses
        // its last byte.
        faults.wrongAckFrame = 2;
        faults.shortReplyFrame = 3;
        faults.handshakeNoise = 3;
        RadioSimulator radio(memory, faults);
        // The three noise bytes come before the handshake's 0x06.
        EXPECT_EQ(talk(radio, CloneFrame::Handshake()), (Bytes8{0x15, 0x15, 0x15, 0x06}));
        MemoryImage::Row written{};
        EXPECT_EQ(talk(radio, CloneFrame::WriteBlock(0, written)), Bytes8{0x15});
        EXPECT_EQ(row(radio.memory(), 0), row(memory, 0)); // refused blocks are not kept
        EXPECT_EQ(talk(radio, CloneFrame::Query()).size(), 15u);
    }
    {
        RadioFaults faults;
        faults.nonEchoHeaders = true;
        faults.bands = std::array<std::uint8_t, 16>{};
        // Every reply falls due 50 ms after the frame is heard: the handshake at 100 is due at
        // 150.
        faults.replyDelayMs = 50;
        RadioSimulator radio(memory, faults);
        EXPECT_EQ(talk(radio, CloneFrame::Handshake(), 100), Bytes8());
        EXPECT_EQ(radio.nextOutputAt(), 150);
        EXPECT_EQ(radio.takeOutput(150), Bytes8{0x06});
        EXPECT_EQ(talk(radio, CloneFrame::Query(), 200), Bytes8());
        // The configured bands, all zero here, replace the memory's bytes at 0xD00 in the query
        // reply.
        EXPECT_EQ(radio.takeOutput(250), Bytes8(16, 0x00));
        talk(radio, CloneFrame::ReadRequest(1), 300);
        const Bytes8 reply = radio.takeOutput(350);
        ASSERT_EQ(reply.size(), 20u);
        // The 4-byte header differs from the request while the 16 data bytes are still the row.
        EXPECT_NE(Bytes8(reply.begin(), reply.begin() + 4), CloneFrame::ReadRequest(1));
        EXPECT_EQ(Bytes8(reply.begin() + 4, reply.end()), row(memory, 1));
    }
    {
        RadioFaults faults;
        faults.chatter = true;
        RadioSimulator radio(memory, faults);
        // With chatter the handshake is answered with 0x15 and never 0x06.
        EXPECT_EQ(talk(radio, CloneFrame::Handshake(), 1000), Bytes8{0x15});
        EXPECT_EQ(radio.nextOutputAt(), 1100);
        // Chatter falls due every 100 ms, so taking at 1350 yields the bytes due at 1100, 1200 and
        // 1300.
        EXPECT_EQ(radio.takeOutput(1350), (Bytes8{0x15, 0x15, 0x15}));
    }
    {
        RadioFaults faults;
        faults.corruptRow = 5;
        RadioSimulator radio(memory, faults);
        talk(radio, CloneFrame::Handshake());
        MemoryImage::Row written{};
        written.fill(0x42);
        EXPECT_EQ(talk(radio, CloneFrame::WriteBlock(4, written)), Bytes8{0x06});
        // Row 4 is stored as sent; row 5 is acknowledged all the same.
        EXPECT_EQ(talk(radio, CloneFrame::WriteBlock(5, written)), Bytes8{0x06}); // acknowledged, kept wrongly
        EXPECT_EQ(row(radio.memory(), 4), Bytes8(16, 0x42));
        Bytes8 wrong(16, 0x42);
        // 0x42 with its bits inverted is 0xBD.
        wrong[0] = 0xBD;
        EXPECT_EQ(row(radio.memory(), 5), wrong);
    }
}

} // namespace
} // namespace quillon
