#include "files/filestore.h"

#include <QFile>
#include <QSaveFile>

#include "files/datafile.h"

namespace quillon {

bool ReadWholeFile(const QString &path, Bytes *content, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    content->assign(data.begin(), data.end());
    return true;
}

bool ReplaceFile(const QString &path, const Bytes &content, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const auto size = static_cast<qint64>(content.size());
    if (file.write(reinterpret_cast<const char *>(content.data()), size) != size || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

OpenResult OpenDataFile(const QString &path, MemoryImage::Bytes *image, QString *error)
{
    Bytes content;
    if (!ReadWholeFile(path, &content, error))
        return OpenResult::Unreadable;
    if (content.empty())
        return OpenResult::Empty;
    const auto decoded = DecodeDataFile(content);
    if (!decoded)
        return OpenResult::Rejected;
    *image = *decoded;
    return OpenResult::Opened;
}

bool SaveDataFile(const QString &path, const MemoryImage::Bytes &image, QString *error)
{
    const auto content = EncodeDataFile(image);
    if (!content) {
        if (error)
            *error = QStringLiteral("The data could not be encoded.");
        return false;
    }
    return ReplaceFile(path, *content, error);
}

} // namespace quillon
