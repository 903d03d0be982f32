#include "tools/tests/radiofixture.h"

#include <cstddef>
#include <cstdint>

#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "tools/ptyradio.h"

namespace quillon::test {

MemoryImage::Bytes DefaultRadioMemory()
{
    MemoryImage image;
    LoadDefaultImage(image, BandTable());
    return image.bytes();
}

MemoryImage::Bytes PatternedChannels(MemoryImage::Bytes base, int factor)
{
    for (int i = 0x10; i < 0x810; ++i)
        base[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * factor);
    return base;
}

RadioFixture::RadioFixture() = default;
RadioFixture::~RadioFixture() = default;
RadioFixture::RadioFixture(RadioFixture &&) noexcept = default;
RadioFixture &RadioFixture::operator=(RadioFixture &&) noexcept = default;

bool RadioFixture::start(const MemoryImage::Bytes &memory, const RadioFaults &faults, std::string *error)
{
    m_radio.reset();
    auto radio = std::make_unique<VirtualRadio>(memory, faults);
    std::string reason;
    if (!radio->start(&reason)) {
        if (error)
            *error = reason;
        return false;
    }
    m_radio = std::move(radio);
    return true;
}

QString RadioFixture::port() const
{
    return m_radio ? QString::fromStdString(m_radio->devicePath()) : QString();
}

void RadioFixture::reset()
{
    m_radio.reset();
}

const RadioSimulator &RadioFixture::stop()
{
    return m_radio->stop();
}

} // namespace quillon::test
