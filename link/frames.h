#pragma once

#include <cstdint>
#include <vector>

#include "model/memoryimage.h"

namespace quillon {

/// The frames of the clone dialogue between the application and the radio. A row's address is
/// its first byte, sent high byte first; every block is one 16-byte row.
namespace CloneFrame {

using Frame = std::vector<std::uint8_t>;

constexpr char kHandshakeText[] = "TAVROZE";
constexpr int kHandshakeSize = 7;
constexpr std::uint8_t kQuery = 0x02;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kRead = 0x52;  // "R"
constexpr std::uint8_t kWrite = 0x57; // "W"
constexpr std::uint8_t kEnd = 0x45;   // "E"
constexpr std::uint8_t kBlockLength = 0x10;

constexpr int kReadRequestSize = 4;
constexpr int kWriteBlockSize = 4 + MemoryImage::kRowSize;
/// Replies: one byte to the handshake, an acknowledgement and a write block; the radio's band
/// bytes to the query; the request's header and the row to a read request.
constexpr int kAckReplySize = 1;
constexpr int kQueryReplySize = 16;
constexpr int kBlockReplySize = 4 + MemoryImage::kRowSize;

Frame Handshake();
Frame Query();
Frame Ack();
/// "R", address high, address low, 0x10.
Frame ReadRequest(int row);
/// "W", address high, address low, 0x10, then the 16 bytes of the row.
Frame WriteBlock(int row, const MemoryImage::Row &data);
Frame End();

} // namespace CloneFrame
} // namespace quillon
