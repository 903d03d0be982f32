#include "cli/fileio.h"

#include <cstdio>

#include "cli/command.h"
#include "files/filestore.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace quillon::cli {

void PrintError(const QString &message)
{
    const QByteArray bytes = (message + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

bool LoadDataFile(const QString &path, MemoryImage::Bytes *image)
{
    QString error;
    switch (OpenDataFile(path, image, &error)) {
    case OpenResult::Opened:
        return true;
    case OpenResult::Unreadable:
        PrintError(QStringLiteral("quillon-cli: cannot read %1: %2").arg(path, error));
        return false;
    case OpenResult::Empty:
    case OpenResult::Rejected:
        PrintError(QStringLiteral("Incorrect File Type."));
        return false;
    }
    return false;
}

bool StoreDataFile(const QString &path, const MemoryImage::Bytes &image)
{
    QString error;
    if (SaveDataFile(path, image, &error))
        return true;
    PrintError(QStringLiteral("quillon-cli: cannot write %1: %2").arg(path, error));
    return false;
}

bool LoadFile(const QString &path, Bytes *content)
{
    QString error;
    if (ReadWholeFile(path, content, &error))
        return true;
    PrintError(QStringLiteral("quillon-cli: cannot read %1: %2").arg(path, error));
    return false;
}

bool StoreFile(const QString &path, const Bytes &content)
{
    if (path == QLatin1String("-")) {
#ifdef _WIN32
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        const bool ok = std::fwrite(content.data(), 1, content.size(), stdout) == content.size();
        return std::fflush(stdout) == 0 && ok;
    }
    QString error;
    if (ReplaceFile(path, content, &error))
        return true;
    PrintError(QStringLiteral("quillon-cli: cannot write %1: %2").arg(path, error));
    return false;
}

} // namespace quillon::cli
