// The settings store (value names without case) and the COM port devices with their probe.

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "files/datafile.h"
#include "files/tests/hostilepaths.h"
#include "model/defaultimage.h"
#include "ui/main/serialports.h"
#include "settings/settingsstore.h"

using quillon::SerialPorts;
using quillon::SettingsStore;

// Tests how the settings store reads and writes an INI file and refuses files that are not
// settings, how it turns the language value into a number, and how SerialPorts maps COM numbers to
// devices and probes them. Most tests put their text into a fresh file through write(), build a
// SettingsStore on that path, and check value(), language(), setLanguage() and problem(). The port
// tests give SerialPorts a store plus command-line overrides as pairs of a COM number and a
// device. The probe test puts a pseudo-terminal in place of the cable and reads back what the
// probe sent.
class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void namesWithoutCase_data();
    void namesWithoutCase();
    void writingKeepsTheSpelling();
    void missingStoreIsCreated();
    void unusableStore();
    void storesThatAreNotSettings_data();
    void storesThatAreNotSettings();
    void languageText_data();
    void languageText();
    void portDevices();
    void portOverrides_data();
    void portOverrides();
    void probe();

private:
    QString write(const QByteArray &text);
    // One temporary folder for all test functions; QTemporaryDir removes it when the test object
    // is destroyed.
    QTemporaryDir m_dir;
};

QString SettingsStoreTest::write(const QByteArray &text)
{
    // A new file each time: QSettings caches files by name within a process.
    static int count = 0;
    // The counter is static, so the numbering goes on across test functions, as store1.ini,
    // store2.ini and so on, and no name is used twice in a run.
    const QString name = m_dir.filePath(QStringLiteral("store%1.ini").arg(++count));
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return name;
}

void SettingsStoreTest::namesWithoutCase_data()
{
    QTest::addColumn<QByteArray>("ini");
    // Each row spells the section, the path or the value name in a different case, and the last
    // row uses the group as the section header; every spelling must read as language 1.
    QTest::newRow("as written by us") << QByteArray("[SoftWare]\nZerith\\Quillon\\Language=1\n");
    QTest::newRow("value in lower case") << QByteArray("[SoftWare]\nZerith\\Quillon\\language=1\n");
    QTest::newRow("every part in other case") << QByteArray("[software]\nZERITH\\quillon\\LANGUAGE=1\n");
    QTest::newRow("group as a section") << QByteArray("[SoftWare/Zerith/Quillon]\nlanguage=1\n");
}

void SettingsStoreTest::namesWithoutCase()
{
    QFETCH(QByteArray, ini);
    const SettingsStore store(write(ini));
    QCOMPARE(store.value(QStringLiteral("Language")), QStringLiteral("1"));
    QCOMPARE(store.value(QStringLiteral("LANGUAGE")), QStringLiteral("1"));
    QCOMPARE(store.language(), 1);
}

void SettingsStoreTest::writingKeepsTheSpelling()
{
    // Lower-case spelling plus an unrelated Ports entry, to show that a write changes only the
    // language value and keeps both.
    const QString name = write("[software]\nzerith\\quillon\\language=1\nzerith\\quillon\\Ports\\com2=/dev/x\n");
    {
        // The store is scoped so that it is destroyed before the file is read back.
        SettingsStore store(name);
        QVERIFY(store.setLanguage(0));
    }
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("zerith\\quillon\\language=0"), text.constData());
    // The default spellings must not appear, so the old key was rewritten in place rather than
    // added beside it.
    QVERIFY2(!text.contains("Language"), text.constData());
    QVERIFY2(!text.contains("SoftWare"), text.constData());
    QVERIFY2(text.contains("zerith\\quillon\\Ports\\com2=/dev/x"), text.constData());
    QCOMPARE(SettingsStore(name).language(), 0);

    // A new value goes under the key as it is spelled in the file.
    const QString other = write("[SOFTWARE]\nzerith\\quillon\\Ports\\COM1=/dev/x\n");
    QVERIFY(SettingsStore(other).setLanguage(1));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::ReadOnly));
    const QByteArray otherText = otherFile.readAll();
    // The section and the path keep the file's spelling; only the new value name takes the default
    // "Language".
    QVERIFY2(otherText.contains("[SOFTWARE]\nzerith\\quillon\\Language=1"), otherText.constData());
}

void SettingsStoreTest::missingStoreIsCreated()
{
    // Neither the "new" folder nor the file exists; the last check shows that both are made, with
    // the default spelling.
    const QString name = m_dir.filePath(QStringLiteral("new/missing.ini"));
    SettingsStore store(name);
    QCOMPARE(store.value(QStringLiteral("Language")), QString());
    QCOMPARE(store.language(), 0);
    QVERIFY(store.setLanguage(1));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().trimmed(), QByteArray("[SoftWare]\nZerith\\Quillon\\Language=1"));
}

void SettingsStoreTest::unusableStore()
{
    // A folder where the file should be: nothing can be read or written, and nothing fails loudly.
    const QString folder = m_dir.filePath(QStringLiteral("folder.ini"));
    // With a folder at the path, language() falls back to 0 and setLanguage() reports failure.
    QVERIFY(QDir().mkpath(folder));
    SettingsStore store(folder);
    QCOMPARE(store.language(), 0);
    QVERIFY(!store.setLanguage(1));

    // A good store that something else took the place of while the application ran.
    const QString name = write("[SoftWare]\nZerith\\Quillon\\Language=1\n");
    SettingsStore replaced(name);
    QCOMPARE(replaced.language(), 1);
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Bytes that are not settings replace the file after the store has read it; the write must
    // fail and leave them as they are.
    file.write("\x01\x02 not settings");
    file.close();
    QVERIFY(!replaced.setLanguage(0));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\x01\x02 not settings"));
}

void SettingsStoreTest::storesThatAreNotSettings_data()
{
    QTest::addColumn<QString>("kind"); // how the path is made
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("used");

    // A default memory image encoded in the program's own data file format, which the store must
    // refuse.
    const auto image = [] {
        quillon::MemoryImage memory;
        quillon::LoadDefaultImage(memory, quillon::BandTable());
        const auto content = *quillon::EncodeDataFile(memory.bytes());
        return QByteArray(reinterpret_cast<const char *>(content.data()), qsizetype(content.size()));
    }();
    QTest::newRow("settings with comments and a continued value")
        << "file" << QByteArray("; kept by hand\r\n[SoftWare]\r\n; note\r\nZerith\\Quillon\\Note=a \\\r\n b\r\n\r\n")
        << true;
    QTest::newRow("empty file") << "file" << QByteArray() << true;
    QTest::newRow("data file") << "file" << image << false;
    QTest::newRow("# comment") << "file" << QByteArray("# kept by hand\n[SoftWare]\nZerith\\Quillon\\Language=1\n")
                               << false;
    QTest::newRow("prose") << "file" << QByteArray("Club channels\nfor the summer camp\n") << false;
    // The explicit length of 6 keeps the NUL bytes, which a plain C string would cut off.
    QTest::newRow("NUL bytes") << "file" << QByteArray("a=b\n\0\n", 6) << false;
    QTest::newRow("not UTF-8") << "file" << QByteArray("a=caf\xE9\n") << false;
    // 300000 repeats of 4 bytes make 1,200,000 bytes, more than the 1,048,576 of 1 MiB.
    QTest::newRow("larger than 1 MiB") << "file" << QByteArray("a=b\n").repeated(300000) << false;
    QTest::newRow("pipe") << "fifo" << QByteArray() << false;
    QTest::newRow("device node") << "device" << QByteArray() << false;
    QTest::newRow("folder") << "folder" << QByteArray() << false;
}

// A settings file that is not one is neither read nor written, and says why; a pipe does not
// keep the store waiting.
void SettingsStoreTest::storesThatAreNotSettings()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, used);
    QString path = m_dir.filePath(QStringLiteral("%1-%2.ini").arg(kind, QTest::currentDataTag()));
    if (kind == QLatin1String("file"))
        path = write(content);
    else if (kind == QLatin1String("fifo"))
        QVERIFY(quillon::testpaths::MakeFifo(path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (!quillon::testpaths::IsRoot() || !quillon::testpaths::MakeNullDevice(path))
        path = QStringLiteral("/dev/null"); // not replaceable by a user who is not root

    SettingsStore store(path);
    // problem() is empty exactly when the file is used, and a refusal names the path.
    QCOMPARE(store.problem().isEmpty(), used);
    if (!used)
        QVERIFY2(store.problem().contains(path), qPrintable(store.problem()));
    // The result is 0 in every row: the accepted files have no Language value, and refused files
    // are not read at all, even the "#" one that holds Language=1.
    QCOMPARE(store.language(), 0);
    QCOMPARE(store.setLanguage(1), used);
    // A refused regular file must keep its exact bytes after the write attempt.
    if (kind == QLatin1String("file") && !used) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
    // A pipe or device node must not be replaced by a regular file.
    if (kind == QLatin1String("fifo") || kind == QLatin1String("device"))
        QVERIFY(quillon::testpaths::IsStillSpecial(path));
}

void SettingsStoreTest::languageText_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("language");
    // Only a leading number counts: "1 (Chinese)" gives 1, "001" gives 1, and "2" is no known
    // language, so it gives 0.
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("number then text") << QByteArray("1 (Chinese)") << 1;
    QTest::newRow("no number") << QByteArray("Chinese") << 0;
    QTest::newRow("no such language") << QByteArray("2") << 0;
    QTest::newRow("leading zeros") << QByteArray("001") << 1;
}

void SettingsStoreTest::languageText()
{
    QFETCH(QByteArray, value);
    QFETCH(int, language);
    // The value is written in quotes, so the text after the number stays part of the value.
    const SettingsStore store(write("[SoftWare]\nZerith\\Quillon\\Language=\"" + value + "\"\n"));
    QCOMPARE(store.language(), language);
}

void SettingsStoreTest::portDevices()
{
    // "ports\com2" and "Ports\COM3" differ in case, and both are found.
    const SettingsStore store(write("[SoftWare]\nZerith\\Quillon\\ports\\com2=/dev/ttyACM0\n"
                                    "Zerith\\Quillon\\Ports\\COM3=/dev/ttyACM1\n"));
    const SerialPorts ports(store, {{3, QStringLiteral("/dev/from-command-line")}});
    QCOMPARE(ports.device(1), SerialPorts::defaultDevice(1));
    QCOMPARE(ports.device(2), QStringLiteral("/dev/ttyACM0"));
    // The command-line device for COM3 wins over the one in the store.
    QCOMPARE(ports.device(3), QStringLiteral("/dev/from-command-line"));
    QCOMPARE(ports.device(4), SerialPorts::defaultDevice(4));
    // Only COM1 to COM4 have devices; COM5 gives an empty string.
    QCOMPARE(ports.device(5), QString());
#if defined(Q_OS_LINUX)
    for (int com = 1; com <= 4; ++com)
        QCOMPARE(SerialPorts::defaultDevice(com), QStringLiteral("/dev/ttyUSB%1").arg(com - 1));
#endif
}

void SettingsStoreTest::portOverrides_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("com");
    QTest::addColumn<QString>("device");
    // A com of 0 marks text that must be refused: a number outside 1 to 4, an empty device, no
    // number, or no "=".
    QTest::newRow("COM1") << "COM1=/dev/ttyUSB3" << 1 << "/dev/ttyUSB3";
    QTest::newRow("lower case") << "com4=/dev/pts/7" << 4 << "/dev/pts/7";
    QTest::newRow("Windows name") << "COM2=COM7" << 2 << "COM7";
    QTest::newRow("COM5") << "COM5=/dev/x" << 0 << "";
    QTest::newRow("COM0") << "COM0=/dev/x" << 0 << "";
    QTest::newRow("no device") << "COM1=" << 0 << "";
    QTest::newRow("no number") << "COM=/dev/x" << 0 << "";
    QTest::newRow("device only") << "/dev/ttyUSB0" << 0 << "";
}

void SettingsStoreTest::portOverrides()
{
    QFETCH(QString, text);
    QFETCH(int, com);
    QFETCH(QString, device);
    int parsedCom = 0;
    QString parsedDevice;
    // The outputs are checked only when parsing succeeds.
    QCOMPARE(SerialPorts::parseOverride(text, &parsedCom, &parsedDevice), com != 0);
    if (com != 0) {
        QCOMPARE(parsedCom, com);
        QCOMPARE(parsedDevice, device);
    }
}

void SettingsStoreTest::probe()
{
    // A pseudo-terminal stands in for the radio's cable on COM2.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QString slave = QString::fromLocal8Bit(ptsname(master));

    const SettingsStore store(write(""));
    // COM1 names a file that does not exist, so its probe must fail.
    SerialPorts ports(store, {{1, m_dir.filePath(QStringLiteral("no-such-port"))}, {2, slave}, {3, slave}});
    QVERIFY(!ports.probePort(1));
    QVERIFY(ports.probePort(2));
    // COM3 names the same device: the answer is COM2's, without opening it twice.
    QVERIFY(ports.probePort(3));

    QByteArray sent;
    // The pseudo-terminal is read only after every QSerialPort child is gone, so the whole query
    // has been sent.
    QTRY_VERIFY_WITH_TIMEOUT(ports.findChildren<QSerialPort *>().isEmpty(), 2000); // closed after 200 ms
    char buffer[64];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
        sent.append(buffer, n);
    // Exactly one query arrived, which shows that COM3's probe did not open the shared device
    // again.
    QCOMPARE(sent, QByteArray("ATI1\r"));
    close(master);
}

// Builds a new test object; the caller owns it through the unique_ptr.
std::unique_ptr<QObject> makeSettingsStoreTest()
{
    return std::make_unique<SettingsStoreTest>();
}

#include "settingsstore_test.moc"
