#pragma once

// Data files on disk for the CLI's transfer tests: written and read with the core's own format,
// so that a test states images, not bytes.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

#include "files/datafile.h"

namespace quillon::testfiles {

inline void WriteDataFile(const QString &file, const MemoryImage::Bytes &image)
{
    const auto content = EncodeDataFile(image);
    ASSERT_TRUE(content);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char *>(content->data()), static_cast<qint64>(content->size()));
}

inline std::optional<MemoryImage::Bytes> ReadDataFile(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = in.readAll();
    return DecodeDataFile(Bytes(content.begin(), content.end()));
}

} // namespace quillon::testfiles
