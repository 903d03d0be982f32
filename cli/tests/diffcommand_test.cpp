// quillon-cli diff: the command's exit statuses and output.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "files/datafile.h"
#include "model/bandtable.h"
#include "model/channelrecord.h"
#include "model/defaultimage.h"

namespace quillon::cli {
namespace {

constexpr int kChannel = 5;
const int kRecord = Channels::recordAddress(kChannel);

/// A new document with channel 5 at 146.52500 MHz, High, Add, named "HOME".
MemoryImage baseImage()
{
    MemoryImage image;
    // Starts from the defaults, so every byte outside channel 5 is the same in each copy the test
    // stores.
    LoadDefaultImage(image, BandTable());
    const std::uint8_t bytes[16] = {0x14, 0x65, 0x25, 0x00, 0x14, 0x65, 0x25, 0x00,
                                    0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x40, 0xFF};
    image.write(kRecord, bytes, 16);
    image.write(Channels::nameAddress(kChannel), reinterpret_cast<const std::uint8_t *>("HOME\xFF\xFF\xFF"), 7);
    return image;
}

TEST(DiffCommand, ExitsWith0WhenEqual1WhenDifferent2OnTrouble)
{
    QTemporaryDir dir;
    // Encodes an image in the data-file format, writes it to the scratch directory and returns its
    // path, so the command reads real files from disk.
    auto store = [&](const char *name, const MemoryImage &image) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        const auto content = EncodeDataFile(image.bytes());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(content->data()), static_cast<qint64>(content->size()));
        return path;
    };
    MemoryImage other = baseImage();
    // Changes one byte of channel 5's record; the check below expects it to show as TX Power going
    // from High to Low.
    other.setByte(kRecord + 12, 0x00);
    const QString a = store("a.dat", baseImage()), b = store("b.dat", baseImage()), c = store("c.dat", other);
    // Runs the CLI's diff with the given arguments, waits up to 30 seconds and returns the exit
    // code; stdout is captured only when out is given.
    auto run = [](const QStringList &args, QByteArray *out = nullptr) {
        QProcess process;
        process.start(QStringLiteral(QUILLON_CLI), QStringList{QStringLiteral("diff")} + args);
        process.waitForFinished(30000);
        if (out)
            *out = process.readAllStandardOutput();
        return process.exitCode();
    };
    QByteArray out;
    // Two equal files give status 0 and print nothing.
    EXPECT_EQ(run({a, b}, &out), 0);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(run({a, c}, &out), 1);
    EXPECT_TRUE(out.contains("CH 5  TX Power  High  | Low\n")) << out.constData();
    // A lone file, a missing second file and an added --lang fr option each end with status 2.
    EXPECT_EQ(run({a}), 2);
    EXPECT_EQ(run({a, dir.filePath(QStringLiteral("missing.dat"))}), 2);
    EXPECT_EQ(run({a, c, QStringLiteral("--lang"), QStringLiteral("fr")}), 2);
}

} // namespace
} // namespace quillon::cli
