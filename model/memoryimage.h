#pragma once

#include "model/subscription.h"

#include <array>
#include <cstdint>
#include <functional>

namespace quillon {

/// The radio's 4096-byte memory as the application holds it: 256 rows of 16 bytes, addressed
/// 0x000-0xFFF, plus the snapshot that decides whether the document is modified.
///
/// Views read fields by address and write accepted changes at once; listeners hear of every
/// change with the first address and the number of bytes that may have changed.
class MemoryImage {
public:
    static constexpr int kSize = 4096;
    static constexpr int kRowCount = 256;
    static constexpr int kRowSize = 16;
    using Bytes = std::array<std::uint8_t, kSize>;
    using Row = std::array<std::uint8_t, kRowSize>;
    using Listener = std::function<void(int address, int length)>;

    MemoryImage();

    std::uint8_t byte(int address) const { return m_bytes[static_cast<unsigned>(address) & 0xFFF]; }
    void setByte(int address, std::uint8_t value);

    /// Bits [shift, shift + width) of the byte at `address`, as a number.
    unsigned bits(int address, int shift, int width) const;
    /// Changes only bits [shift, shift + width) of the byte at `address`.
    void setBits(int address, int shift, int width, unsigned value);
    bool bit(int address, int shift) const { return bits(address, shift, 1) != 0; }
    void setBit(int address, int shift, bool on) { setBits(address, shift, 1, on ? 1u : 0u); }

    Row row(int row) const;

    /// Copies `length` bytes starting at `address` out of or into the image.
    void read(int address, std::uint8_t *out, int length) const;
    void write(int address, const std::uint8_t *data, int length);
    void fill(int address, int length, std::uint8_t value);

    const Bytes &bytes() const { return m_bytes; }
    /// Replaces the whole image (New, Open, a completed read from the radio).
    void assign(const Bytes &bytes);

    /// Copies the image into the snapshot.
    void takeSnapshot();
    /// True when any byte differs from the snapshot.
    bool isModified() const;

    /// Tells `listener` of every change (first address, number of bytes that may have changed)
    /// until the returned subscription dies. Subscribing does not change the image.
    Subscription subscribe(Listener listener) const { return m_listeners.subscribe(std::move(listener)); }

private:
    void notify(int address, int length) { m_listeners.notify(address, length); }

    Bytes m_bytes{};
    Bytes m_snapshot{};
    mutable ListenerList<int, int> m_listeners;
};

} // namespace quillon
