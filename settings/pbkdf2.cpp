#include "settings/pbkdf2.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "settings/secretwipe.h"

namespace quillon {
namespace {

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kDigestBytes = 32;

constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

using State = std::array<std::uint32_t, 8>;
constexpr State kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::uint32_t rotateRight(std::uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

void compress(State &state, const std::uint8_t *block)
{
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16
               | std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotateRight(w[i - 15], 7) ^ rotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotateRight(w[i - 2], 17) ^ rotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 = h + (rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25)) + ((e & f) ^ (~e & g))
                                 + kRoundConstants[i] + w[i];
        const std::uint32_t t2 = (rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
    WipeMemory(w, sizeof w);
}

/// A running hash: blocks are compressed as they fill.
class Hasher {
public:
    Hasher() = default;
    explicit Hasher(const State &state, std::uint64_t bytesHashed) : m_state(state), m_length(bytesHashed) {}
    ~Hasher() { WipeMemory(m_buffer, sizeof m_buffer); }

    void add(const std::uint8_t *data, std::size_t size)
    {
        m_length += size;
        while (size > 0) {
            const std::size_t take = std::min(size, kBlockBytes - m_used);
            std::memcpy(m_buffer + m_used, data, take);
            m_used += take;
            data += take;
            size -= take;
            if (m_used == kBlockBytes) {
                compress(m_state, m_buffer);
                m_used = 0;
            }
        }
    }

    const State &state() const { return m_state; }

    void finish(std::uint8_t *digest)
    {
        const std::uint64_t bits = m_length * 8;
        m_buffer[m_used++] = 0x80;
        if (m_used > kBlockBytes - 8) {
            std::memset(m_buffer + m_used, 0, kBlockBytes - m_used);
            compress(m_state, m_buffer);
            m_used = 0;
        }
        std::memset(m_buffer + m_used, 0, kBlockBytes - 8 - m_used);
        for (std::size_t i = 0; i < 8; ++i)
            m_buffer[kBlockBytes - 8 + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
        compress(m_state, m_buffer);
        m_used = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            for (std::size_t j = 0; j < 4; ++j)
                digest[4 * i + j] = static_cast<std::uint8_t>(m_state[i] >> (24 - 8 * j));
        }
    }

private:
    State m_state = kInitialState;
    std::uint64_t m_length = 0;
    std::uint8_t m_buffer[kBlockBytes] = {};
    std::size_t m_used = 0;
};

const std::uint8_t *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const std::uint8_t *>(data.constData());
}

/// The hash states after the key's inner and outer pad: every HMAC under the key starts there.
struct KeyedStates {
    State inner;
    State outer;

    explicit KeyedStates(const QByteArray &key)
    {
        std::uint8_t block[kBlockBytes] = {};
        if (static_cast<std::size_t>(key.size()) > kBlockBytes) {
            Hasher hasher;
            hasher.add(bytesOf(key), static_cast<std::size_t>(key.size()));
            hasher.finish(block);
        } else if (!key.isEmpty()) {
            std::memcpy(block, key.constData(), static_cast<std::size_t>(key.size()));
        }
        std::uint8_t pad[kBlockBytes];
        for (std::size_t i = 0; i < kBlockBytes; ++i)
            pad[i] = block[i] ^ 0x36;
        inner = kInitialState;
        compress(inner, pad);
        for (std::size_t i = 0; i < kBlockBytes; ++i)
            pad[i] = block[i] ^ 0x5c;
        outer = kInitialState;
        compress(outer, pad);
        WipeMemory(block, sizeof block);
        WipeMemory(pad, sizeof pad);
    }

    ~KeyedStates()
    {
        WipeMemory(inner.data(), sizeof inner);
        WipeMemory(outer.data(), sizeof outer);
    }

    void mac(const std::uint8_t *message, std::size_t size, std::uint8_t *out) const
    {
        std::uint8_t innerDigest[kDigestBytes];
        Hasher first(inner, kBlockBytes);
        first.add(message, size);
        first.finish(innerDigest);
        Hasher second(outer, kBlockBytes);
        second.add(innerDigest, kDigestBytes);
        second.finish(out);
        WipeMemory(innerDigest, sizeof innerDigest);
    }
};

} // namespace

QByteArray Sha256(const QByteArray &data)
{
    QByteArray digest(static_cast<int>(kDigestBytes), Qt::Uninitialized);
    Hasher hasher;
    hasher.add(bytesOf(data), static_cast<std::size_t>(data.size()));
    hasher.finish(reinterpret_cast<std::uint8_t *>(digest.data()));
    return digest;
}

QByteArray HmacSha256(const QByteArray &key, const QByteArray &message)
{
    QByteArray digest(static_cast<int>(kDigestBytes), Qt::Uninitialized);
    KeyedStates(key).mac(bytesOf(message), static_cast<std::size_t>(message.size()),
                         reinterpret_cast<std::uint8_t *>(digest.data()));
    return digest;
}

QByteArray Pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt, quint32 iterations, int length)
{
    if (iterations < 1 || length < 0)
        return QByteArray();
    const KeyedStates keyed(password);
    QByteArray derived;
    derived.reserve(length);
    QByteArray first = salt;
    first.append(4, '\0');
    for (quint32 blockIndex = 1; derived.size() < length; ++blockIndex) {
        for (int i = 0; i < 4; ++i)
            first[salt.size() + i] = static_cast<char>(blockIndex >> (24 - 8 * i));
        std::uint8_t u[kDigestBytes];
        std::uint8_t t[kDigestBytes];
        keyed.mac(bytesOf(first), static_cast<std::size_t>(first.size()), u);
        std::memcpy(t, u, kDigestBytes);
        for (quint32 round = 1; round < iterations; ++round) {
            keyed.mac(u, kDigestBytes, u);
            for (std::size_t i = 0; i < kDigestBytes; ++i)
                t[i] ^= u[i];
        }
        derived.append(reinterpret_cast<const char *>(t),
                       std::min<qsizetype>(static_cast<qsizetype>(kDigestBytes), length - derived.size()));
        WipeMemory(u, sizeof u);
        WipeMemory(t, sizeof t);
    }
    return derived;
}

} // namespace quillon
