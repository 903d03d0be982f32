// Write to Several Radios as the user drives it: Enter for the next radio, Esc to stop a write or
// to finish, Repeat for a failed radio, Save Log; against virtual radios on pseudo-terminals, each
// radio a device of its own, with verify after write on and the prompter answering the boxes.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "tools/tests/radiofixture.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/main/fleetwindow.h"
#include "ui/main/radiotransfer.h"

using namespace quillon;

namespace {

using test::kWriteFrames;
// Builds the image that a freshly reset band table gives. It is both the document's starting image
// and each virtual radio's starting memory, so a radio differs from the document only where init
// changes bytes.
MemoryImage::Bytes defaultBytes()
{
    BandTable bands;
    ResetBandTable(bands);
    return DefaultImageBytes(bands);
}

} // namespace

// A single test slot walks the whole session in order. Each step depends on the log rows, the
// prompt and the Repeat target that the step before it left behind.
class FleetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesRadiosOneAfterAnotherAndRepeatsAFailedOne();

private:
    void connectRadio(const RadioFaults &faults = {});
    RadioTransfer::WriteReport waitForWrite();
    QStringList line(int row) const;
    // Looks up a named child of the fleet window and aborts the whole run with qFatal if it is
    // missing, because every caller dereferences the result at once.
    template <typename T> T *child(const char *name) const
    {
        T *found = m_fleet->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<QWidget> m_window;
    Document m_document;
    std::unique_ptr<RadioTransfer> m_transfer;
    FleetWindow *m_fleet = nullptr;
    std::vector<test::RadioFixture> m_radios;
    QString m_device;
    QString m_comStatus;
    int m_backups = 0;
};

void FleetWindowTest::init()
{
    SetLanguageIndex(kEnglish);
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_window = std::make_unique<QWidget>();
    MemoryImage::Bytes image = defaultBytes();
    // Fills bytes 0x10 to 0x80F with i*5, cut to one byte, so the document differs from a default
    // radio and each write has data to change. For example, byte 0x10 becomes 0x50, and 0x40 stays
    // 0x40 because 320 mod 256 is 64.
    for (int i = 0x10; i < 0x810; ++i)
        image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 5);
    m_document.replace(image, kUntitled);
    m_backups = 0;
    // The device hook reads m_device, so each write goes to the most recently connected radio.
    // setComStatus and keepBackup record into fields that the test checks. verifyAfterWrite
    // returning true makes every finished write be read back.
    RadioTransfer::Hooks hooks;
    hooks.device = [this] { return m_device; };
    hooks.appendLog = [](const QString &) {};
    hooks.clearLog = [] {};
    hooks.setComStatus = [this](const QString &text) { m_comStatus = text; };
    hooks.setEnabled = [](bool) {};
    hooks.updateTitle = [] {};
    hooks.keepBackup = [this](const MemoryImage::Bytes &, BackupStore::Kind) { ++m_backups; };
    hooks.verifyAfterWrite = [] { return true; };
    m_transfer = std::make_unique<RadioTransfer>(m_window.get(), m_document, hooks, nullptr, test::QuickTransfers());
    m_window->show();
    m_fleet = new FleetWindow(*m_transfer, m_document, m_dir.filePath(QStringLiteral("backups")), m_window.get());
    m_fleet->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fleet));
}

void FleetWindowTest::cleanup()
{
    // The fleet window was built on a reference to m_transfer, so it is deleted before the
    // transfer is reset. The parent window goes after both.
    delete m_fleet;
    m_transfer.reset();
    m_radios.clear();
    m_window.reset();
    m_prompter.reset();
}

void FleetWindowTest::connectRadio(const RadioFaults &faults)
{
    // Each call keeps a new fixture alive in m_radios until cleanup and points m_device at its
    // port. The next Enter or Repeat therefore writes to this radio.
    m_radios.emplace_back();
    std::string error;
    QVERIFY2(m_radios.back().start(defaultBytes(), faults, &error), error.c_str());
    m_device = m_radios.back().port();
}

// Runs a local event loop until writeEnded delivers the report. After 60 s it gives up and returns
// a default report instead. The loop is the connection's context, so the handler is dropped when
// this function returns and never touches a dead local on later writes.
RadioTransfer::WriteReport FleetWindowTest::waitForWrite()
{
    RadioTransfer::WriteReport report;
    QEventLoop loop;
    connect(m_transfer.get(), &RadioTransfer::writeEnded, &loop, [&](const RadioTransfer::WriteReport &r) {
        report = r;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return report;
}

// Returns the radio number, the outcome text and the differing rows, plus one more column, of a
// log row. An absent item reads "(none)", so a missing cell fails the comparison instead of
// crashing.
QStringList FleetWindowTest::line(int row) const
{
    auto *table = child<QTableWidget>("GrdFleetLog");
    QStringList cells;
    for (int column : {0, 3, 4, 5})
        cells << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("(none)"));
    return cells;
}

void FleetWindowTest::writesRadiosOneAfterAnotherAndRepeatsAFailedOne()
{
    auto *prompt = child<QLabel>("LblPrompt");
    auto *repeat = child<QPushButton>("CmdRepeat");
    auto *table = child<QTableWidget>("GrdFleetLog");
    QCOMPARE(prompt->text(), QStringLiteral("Connect radio 1 and press Enter, or Esc to finish."));
    QVERIFY(!repeat->isEnabled());

    // Radio 1: Esc in the middle of the write stops it; the radio is partly written.
    connectRadio();
    // Pressing Esc when the progress bar reaches 5 cancels the write while it is under way, which
    // leaves radio 1 partly written. The handler is disconnected afterwards so that later writes
    // run to the end.
    connect(child<QProgressBar>("FleetProgress"), &QProgressBar::valueChanged, this, [this](int value) {
        if (value == 5)
            QTest::keyClick(m_fleet, Qt::Key_Escape);
    });
    QTest::keyClick(m_fleet, Qt::Key_Return);
    // Next stays disabled while a write is running.
    QVERIFY(!child<QPushButton>("CmdNext")->isEnabled());
    QCOMPARE(waitForWrite().outcome, LinkOutcome::Cancelled);
    disconnect(child<QProgressBar>("FleetProgress"), nullptr, this, nullptr);
    QVERIFY(m_fleet->isVisible());
    QCOMPARE(line(0), (QStringList{"1", "Cancelled, partly written", "", ""}));
    QCOMPARE(table->item(0, 0)->background().color(), QColor(255, 205, 205));
    QCOMPARE(m_prompter->questions.back().text,
             QStringLiteral("The radio now holds a partly written memory. Repeat Write to Radio before using it."));
    QVERIFY(prompt->text().startsWith(QStringLiteral("Radio 1: Cancelled, partly written. Choose Repeat")));
    QVERIFY(repeat->isEnabled());
    QCOMPARE(repeat->text(), QStringLiteral("&Repeat Radio 1"));
    // No "Write data to radio." question: the prompt to connect the radio stands for it.
    for (const auto &question : m_prompter->questions)
        QVERIFY(!question.text.startsWith(QStringLiteral("Write data to radio.")));

    // Radio 1 again, on a cable to a radio that keeps row 5 (channel 5) wrongly.
    RadioFaults corrupt;
    // The radio stores row 5 wrongly. The write still completes, but verification reports exactly
    // row 5.
    corrupt.corruptRow = 5;
    connectRadio(corrupt);
    // Repeat rewrites radio 1 on the new cable. The result is logged as a new row 1, and row 0
    // stays as it was.
    QTest::mouseClick(repeat, Qt::LeftButton);
    const RadioTransfer::WriteReport differs = waitForWrite();
    QCOMPARE(differs.outcome, LinkOutcome::Completed);
    QCOMPARE(differs.differingRows, std::vector<int>{5});
    QCOMPARE(line(1), (QStringList{"1", "Verification failed", "5", ""}));
    QCOMPARE(m_comStatus, QStringLiteral("Written, verification failed."));
    QVERIFY(m_prompter->questions.back().text.startsWith(QStringLiteral("Verification failed: 1 row differs.")));

    // Enter: radio 2, which does not answer the read-back.
    RadioFaults deaf;
    // The radio answers every write frame and then falls silent. The write completes, but the
    // read-back gets no answer, so verification is NotPossible.
    deaf.silenceFrom = kWriteFrames + 1;
    connectRadio(deaf);
    QTest::keyClick(m_fleet, Qt::Key_Return);
    QCOMPARE(waitForWrite().verification, std::optional(VerifySession::Result::NotPossible));
    QCOMPARE(line(2), (QStringList{"2", "Written, not verified", "", ""}));
    QCOMPARE(m_comStatus, QStringLiteral("Written, not verified."));
    QCOMPARE(prompt->text(),
             QStringLiteral("Radio 2: Written, not verified. Connect the next radio and press Enter, or Esc to finish."));
    // Radio 1 failed last as well: Repeat offers it still.
    QCOMPARE(repeat->text(), QStringLiteral("&Repeat Radio 1"));
    // Three writes ran, so the count of 2 shows that the cancelled first write kept no backup.
    QCOMPARE(m_backups, 2); // each completed write kept what it sent

    // The log beside the backups holds every line; Save Log writes the same where the user says.
    QFile kept(m_fleet->logPath());
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(m_fleet->logPath()));
    const QByteArray csv = kept.readAll();
    // Three log rows give four CRLF-ended lines, so the file holds one line beyond the rows.
    QCOMPARE(csv.count("\r\n"), 4);
    QVERIFY(csv.contains(",Verification failed,5,\r\n"));
    // The save dialog is answered with a name that has no extension, yet the file appears as
    // radios.csv, so Save Log adds the extension.
    m_prompter->fileNames = {m_dir.filePath(QStringLiteral("radios"))};
    QTest::mouseClick(child<QPushButton>("CmdSaveLog"), Qt::LeftButton);
    QFile saved(m_dir.filePath(QStringLiteral("radios.csv")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), csv);

    // Esc finishes.
    QTest::keyClick(m_fleet, Qt::Key_Escape);
    QVERIFY(!m_fleet->isVisible());
    QCOMPARE(m_fleet->result(), int(QDialog::Rejected));
}

// The factory that main.cpp lists under the name fleetwindow_test.
std::unique_ptr<QObject> makeFleetWindowTest()
{
    return std::make_unique<FleetWindowTest>();
}

#include "fleetwindow_test.moc"
