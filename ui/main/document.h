#pragma once

#include <QString>

#include "model/bandtable.h"
#include "model/memoryimage.h"

namespace quillon {

/// The application's one document: the memory image, the band table that goes with it and
/// `DocumentPath`, the file it was opened from or saved to ("Untitled" while it has none).
class Document {
public:
    Document();

    MemoryImage &image() { return m_image; }
    const MemoryImage &image() const { return m_image; }
    BandTable &bands() { return m_bands; }
    const BandTable &bands() const { return m_bands; }

    const QString &DocumentPath() const { return m_path; }
    void setDocumentPath(const QString &path) { m_path = path; }
    bool isUntitled() const;
    /// The main window's title for the current path.
    QString DocumentTitle() const;

    bool IsModified() const { return m_image.IsModified(); }

private:
    MemoryImage m_image;
    BandTable m_bands;
    QString m_path;
};

} // namespace quillon
