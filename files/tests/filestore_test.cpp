// The file store on real files in a temporary folder: pipes, device nodes, folders, a full file
// system, a read-only one, oversized files and names the system cannot spell.

#include "files/filestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

#include <unistd.h>

#include "files/tests/hostilepaths.h"

namespace quillon {
namespace {

using namespace testpaths;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

Bytes bytesOf(const char *text)
{
    return Bytes(text, text + std::char_traits<char>::length(text));
}

class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        writeAll(path("plain.txt"), "12345678");
        ASSERT_TRUE(QDir().mkpath(path("folder")));
        ASSERT_TRUE(MakeFifo(path("fifo")));
        // A device node of our own when we may make one; else the system's, which a user that is
        // not root cannot replace even if the store tried.
        m_device = IsRoot() && MakeNullDevice(path("null")) ? path("null") : QStringLiteral("/dev/null");
    }

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    QString m_device;
};

TEST_F(FileStoreTest, KindsOfPath)
{
    EXPECT_EQ(KindOfPath(path("missing")), PathKind::Missing);
    EXPECT_EQ(KindOfPath(path("plain.txt")), PathKind::RegularFile);
    EXPECT_EQ(KindOfPath(path("folder")), PathKind::Folder);
    EXPECT_EQ(KindOfPath(path("fifo")), PathKind::Special);
    EXPECT_EQ(KindOfPath(m_device), PathKind::Special);
    EXPECT_EQ(KindOfPath(QStringLiteral("/dev/zero")), PathKind::Special);
}

// Nothing that is not an ordinary file is opened: a pipe would wait for a writer forever and
// /dev/zero would never end.
TEST_F(FileStoreTest, ReadingTakesOrdinaryFilesWithinTheLimitOnly)
{
    struct Case {
        QString path;
        qint64 limit;
        FileFault fault;
    } cases[] = {
        {path("plain.txt"), 8, FileFault::None},
        {path("plain.txt"), 7, FileFault::TooLarge},
        {path("missing"), 8, FileFault::System},
        {path("folder"), 8, FileFault::Folder},
        {path("fifo"), 8, FileFault::Special},
        {m_device, 8, FileFault::Special},
        {QStringLiteral("/dev/zero"), 8, FileFault::Special},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto start = std::chrono::steady_clock::now();
        Bytes content;
        FileError error;
        EXPECT_EQ(ReadFileBounded(c.path, c.limit, &content, &error), c.fault == FileFault::None);
        EXPECT_EQ(error.fault, c.fault);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        if (c.fault == FileFault::None) {
            EXPECT_EQ(content, bytesOf("12345678"));
        } else {
            EXPECT_FALSE(FileErrorText(error).isEmpty());
        }
    }

    // A 1 GB file (sparse, so it costs no disk) is refused without being read.
    QFile huge(path("huge.dat"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64{1} << 30));
    huge.close();
    MemoryImage::Bytes image;
    FileError error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(OpenDataFile(huge.fileName(), &image, &error), OpenResult::Rejected);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// Only an ordinary file or a new path is replaced; the others stay what they were.
TEST_F(FileStoreTest, ReplacingRefusesWhatIsNotAnOrdinaryFile)
{
    struct Case {
        QString path;
        FileFault fault;
    } cases[] = {
        {path("plain.txt"), FileFault::None},
        {path("new.txt"), FileFault::None},
        {path("folder"), FileFault::Folder},
        {path("fifo"), FileFault::Special},
        {m_device, FileFault::Special},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        FileError error;
        EXPECT_EQ(CheckReplaceable(c.path, &error), c.fault == FileFault::None);
        EXPECT_EQ(error.fault, c.fault);
        EXPECT_EQ(ReplaceFile(c.path, bytesOf("new"), &error), c.fault == FileFault::None);
        EXPECT_EQ(error.fault, c.fault);
        if (c.fault == FileFault::None) {
            EXPECT_EQ(readAll(c.path), "new");
        }
    }
    EXPECT_TRUE(IsStillSpecial(path("fifo")));
    EXPECT_TRUE(IsStillSpecial(m_device));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    // No new file was left beside the others.
    QStringList expected = {"fifo", "folder", "new.txt", "plain.txt"};
    if (m_device.startsWith(m_dir.path()))
        expected.insert(3, QStringLiteral("null"));
    EXPECT_EQ(QDir(m_dir.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(QLatin1Char(' '))
                  .toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
}

TEST_F(FileStoreTest, AFullDiskLeavesTheOldFileAsItWas)
{
    TinyVolume volume(path("full"));
    if (!volume.mounted())
        GTEST_SKIP() << "a tiny file system needs root and mount; not available here";
    const QString file = volume.path(QStringLiteral("club.dat"));
    writeAll(file, "old content");
    ASSERT_TRUE(volume.fill());

    FileError error;
    EXPECT_FALSE(ReplaceFile(file, Bytes(8192, 0x41), &error));
    EXPECT_EQ(error.fault, FileFault::System);
    EXPECT_EQ(error.reason, QStringLiteral("No space left on device"));
    EXPECT_EQ(readAll(file), "old content");
    // Small enough to sit in the write buffer until the flush: the failure shows there.
    EXPECT_FALSE(ReplaceFile(file, bytesOf("new"), &error));
    EXPECT_EQ(readAll(file), "old content");
    EXPECT_FALSE(SaveDataFile(volume.path(QStringLiteral("new.dat")), MemoryImage::Bytes{}, &error));
    EXPECT_EQ(QDir(volume.path(QString())).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString(),
              "club.dat filler");
}

TEST_F(FileStoreTest, AnUnwritableFolderIsFoundBeforehand)
{
    TinyVolume volume(path("readonly"), true);
    if (!volume.mounted())
        GTEST_SKIP() << "a read-only file system needs root and mount; not available here";
    FileError error;
    EXPECT_FALSE(CheckReplaceable(volume.path(QStringLiteral("x.dat")), &error));
    EXPECT_EQ(error.fault, FileFault::System);
    EXPECT_FALSE(error.reason.isEmpty());
    EXPECT_FALSE(CheckReplaceable(path("no-such-folder/x.dat"), &error));
    EXPECT_EQ(error.fault, FileFault::System);
}

TEST(FileNames, OnlyNamesTheSystemCanSpellAreTaken)
{
    struct Case {
        QByteArray native;
        bool valid;
    } cases[] = {
        {"club.dat", true},
        {"/tmp/\xE4\xBF\xB1\xE4\xB9\x90\xE9\x83\xA8.dat", true}, // UTF-8 Chinese
        {"\xFF\xFE.dat", false},
        {"caf\xE9.dat", false}, // Latin-1
    };
    for (const Case &c : cases) {
        QString name;
        EXPECT_EQ(FileNameFromNative(c.native, &name), c.valid) << c.native.toHex().toStdString();
        if (c.valid) {
            EXPECT_EQ(QFile::encodeName(name), c.native);
        }
    }
}


// Whether writing one name would replace the file of another: by device and file number for
// existing files, by place once links are followed for a name not made yet.
TEST_F(FileStoreTest, SameFileIsTheFileBehindEveryKindOfName)
{
    writeAll(path("copy.txt"), "12345678"); // the same bytes, another file
    ASSERT_EQ(::link(QFile::encodeName(path("plain.txt")).constData(), QFile::encodeName(path("hard.txt")).constData()), 0);
    ASSERT_TRUE(QFile::link(path("plain.txt"), path("symbolic")));
    ASSERT_TRUE(QFile::link(path("symbolic"), path("chained")));
    ASSERT_TRUE(QFile::link(path("folder"), path("folder-link")));
    ASSERT_TRUE(QFile::link(path("not-yet.txt"), path("dangling")));

    const struct {
        QString a, b;
        bool same;
    } cases[] = {
        {path("plain.txt"), path("plain.txt"), true},
        {path("plain.txt"), m_dir.path() + QStringLiteral("/folder/../plain.txt"), true},
        {path("hard.txt"), path("plain.txt"), true},
        {path("symbolic"), path("plain.txt"), true},
        {path("chained"), path("hard.txt"), true},
        {path("copy.txt"), path("plain.txt"), false},
        {path("missing.txt"), path("plain.txt"), false},
        // Names not made yet: the same place through a linked folder, through a dangling link,
        // and in folders not made yet.
        {path("folder/new.txt"), path("folder-link/new.txt"), true},
        {path("dangling"), path("not-yet.txt"), true},
        {path("a/b/new.txt"), path("folder/../a/b/new.txt"), true},
        {path("folder/new.txt"), path("folder/other.txt"), false},
        {path("plain.txt"), QString(), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a.toStdString() << " / " << c.b.toStdString();
        EXPECT_EQ(SameFile(c.b, c.a), c.same) << c.b.toStdString() << " / " << c.a.toStdString();
    }
    EXPECT_EQ(FirstSameFile(path("symbolic"), {QStringLiteral("-"), path("copy.txt"), path("hard.txt")}),
              path("hard.txt"));
    EXPECT_TRUE(FirstSameFile(QStringLiteral("-"), {QStringLiteral("-")}).isEmpty());
}

// A numbered file never takes a name already there, not even that of a dangling link.
TEST_F(FileStoreTest, NumberedFilesTakeTheNextFreeName)
{
    writeAll(path("log.csv"), "someone else's");
    ASSERT_TRUE(QFile::link(path("elsewhere"), path("log-2.csv")));
    FileError error;
    EXPECT_EQ(CreateNumberedFile(m_dir.path(), QStringLiteral("log"), QStringLiteral(".csv"), bytesOf("mine"), &error),
              path("log-3.csv"));
    EXPECT_EQ(CreateNumberedFile(m_dir.path(), QStringLiteral("log"), QStringLiteral(".csv"), bytesOf("next"), &error),
              path("log-4.csv"));
    EXPECT_EQ(readAll(path("log.csv")), "someone else's");
    EXPECT_FALSE(QFileInfo::exists(path("elsewhere")));
    EXPECT_EQ(readAll(path("log-3.csv")), "mine");
    EXPECT_TRUE(CreateNumberedFile(path("plain.txt"), QStringLiteral("log"), QStringLiteral(".csv"), bytesOf("x"), &error)
                    .isEmpty());
    EXPECT_EQ(error.fault, FileFault::System);
}

} // namespace
} // namespace quillon
