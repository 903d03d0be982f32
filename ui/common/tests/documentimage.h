#pragma once

// A document for a window under test, set up and read like a plain memory image.

#include "model/bandtable.h"
#include "model/document.h"
#include "model/memoryimage.h"
#include "ui/common/documentpage.h"

namespace quillon::test {

/// The set-up of a test document: not a step a user makes.
constexpr StepName kTestSetUp{};

/// The image of `document` for a test that sets it up byte by byte, outside any edit group: the
/// document records each such write as an unnamed step of its own. The application itself
/// writes only inside edit groups.
inline MemoryImage &SetUpImage(Document &document)
{
    return document.edit(kTestSetUp).image();
}

/// A document holding a test image byte for byte (no canonical channel forms), with the band
/// table that 0xD00-0xD0F encode. Tests read it as the image (`bytes()`, or any `const MemoryImage &`
/// parameter) and hand it to a window as the window's document; `edit` changes it in one group.
class DocumentImage {
public:
    DocumentImage() = default;
    explicit DocumentImage(const MemoryImage &image) { assign(image.bytes()); }

    /// Puts `bytes` in as they are and counts them as saved. The history is empty, or holds the
    /// one set-up step that put back channel bytes the document had made canonical.
    void assign(const MemoryImage::Bytes &bytes)
    {
        m_document.replace(bytes, m_document.path());
        {
            auto group = m_document.edit(kTestSetUp);
            group.image().assign(bytes);
        }
        m_document.takeSnapshot();
    }

    /// Runs `write(image)` as one edit group.
    template <typename Write> void edit(Write write)
    {
        auto group = m_document.edit(kTestSetUp);
        write(group.image());
    }
    void setByte(int address, std::uint8_t value)
    {
        edit([&](MemoryImage &image) { image.setByte(address, value); });
    }
    void fill(int address, int length, std::uint8_t value)
    {
        edit([&](MemoryImage &image) { image.fill(address, length, value); });
    }
    /// New band limits for band `band` (0-3), table and bytes, as one edit group.
    void setBand(int band, BandTable::Band limits)
    {
        auto group = m_document.edit(kTestSetUp);
        BandTable table = group.bands();
        table.bands[static_cast<std::size_t>(band)] = limits;
        group.setBands(table);
    }
    /// Stores `page` as its window would, in one edit group.
    void store(DocumentPage &page)
    {
        auto group = m_document.edit(kTestSetUp);
        page.store(group);
    }

    Document &document() { return m_document; }
    const MemoryImage &image() const { return m_document.image(); }
    const MemoryImage::Bytes &bytes() const { return m_document.image().bytes(); }
    std::uint8_t byte(int address) const { return image().byte(address); }
    bool bit(int address, int shift) const { return image().bit(address, shift); }
    const BandTable &bands() const { return m_document.bands(); }

    operator Document &() { return m_document; }
    operator const MemoryImage &() const { return m_document.image(); }

private:
    Document m_document;
};

} // namespace quillon::test
