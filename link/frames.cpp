/*
 * Builds the byte frames sent to the radio: one-byte commands, the handshake text, and read and
 * write frames whose four-byte header carries the row's byte address.
 */
#include "link/frames.h"

#include <algorithm>

namespace quillon::CloneFrame {
namespace {

Frame header(std::uint8_t command, int row)
{
    // With 16-byte rows, row 131 gives address 2096 (0x830), sent as 0x08 then 0x30.
    const int address = row * MemoryImage::kRowSize;
    return {command, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
            kBlockLength};
}

} // namespace

Frame Handshake()
{
    return Frame(kHandshakeText, kHandshakeText + kHandshakeSize);
}

Frame Query()
{
    return {kQuery};
}

Frame Ack()
{
    return {kAck};
}

Frame ReadRequest(int row)
{
    return header(kRead, row);
}

Frame WriteBlock(int row, const MemoryImage::Row &data)
{
    Frame frame(kWriteBlockSize);
    const Frame head = header(kWrite, row);
    std::copy(head.begin(), head.end(), frame.begin());
    // The row follows at kReadRequestSize because a write's header is the same four bytes as a
    // read request.
    std::copy(data.begin(), data.end(), frame.begin() + kReadRequestSize);
    return frame;
}

Frame End()
{
    return {kEnd};
}

} // namespace quillon::CloneFrame
