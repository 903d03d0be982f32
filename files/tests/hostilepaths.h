#pragma once

// Test helpers for unlucky and hostile places to read from and write to: a tiny file system that
// is full, a read-only one, device nodes and pipes, all made inside a test's temporary folder.
// Linux only (mount, mknod); the tests that need them are built on Linux alone.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quillon::testpaths {

/// Mounting a file system and making device nodes need root.
inline bool IsRoot()
{
    return ::geteuid() == 0;
}

/// A tmpfs of a few KiB mounted on a new folder while the object lives.
class TinyVolume {
public:
    /// Mounts on `folder` (made if needed); `mounted()` says whether it worked.
    TinyVolume(const QString &folder, bool readOnly = false) : m_folder(folder)
    {
        if (!IsRoot() || !QDir().mkpath(folder))
            return;
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                            "size=16k")
                    == 0;
    }
    ~TinyVolume()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    TinyVolume(const TinyVolume &) = delete;
    TinyVolume &operator=(const TinyVolume &) = delete;

    bool mounted() const { return m_mounted; }
    QString path(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

    /// Takes all the space that is left: every further write fails with "No space left on device".
    bool fill() const
    {
        QFile filler(path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, '\0');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

inline bool MakeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

/// A character device node like /dev/null (root only).
inline bool MakeNullDevice(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

/// True while `path` is still a pipe or device node, not replaced by an ordinary file.
inline bool IsStillSpecial(const QString &path)
{
    struct stat node {};
    return ::lstat(QFile::encodeName(path).constData(), &node) == 0
           && (S_ISFIFO(node.st_mode) || S_ISCHR(node.st_mode));
}

} // namespace quillon::testpaths
