// Read from Radio and Write to Radio as the main window runs them, against the virtual radio on a
// pseudo-terminal: questions, port check, disabled window, log, progress, Cancel, and the image,
// its snapshot and the band table after a read.

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "model/bandtable.h"
#include "model/channeledit.h"
#include "model/defaultimage.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "tools/tests/radiofixture.h"
#include "ui/common/tests/scriptedprompter.h"
#include "ui/common/tests/documentimage.h"
#include "ui/main/radiotransfer.h"

using namespace quillon;

namespace {

// The radio's memory: other channels and other band limits than the default document.
MemoryImage::Bytes radioMemory()
{
    MemoryImage image;
    BandTable bands;
    bands.bands[1] = {410, 480};
    LoadDefaultImage(image, bands);
    for (int i = 0x10; i < 0x810; ++i)
        image.setByte(i, static_cast<std::uint8_t>(i * 3));
    return image.bytes();
}

} // namespace

class RadioTransferTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readReplacesTheImageOnlyWhenItCompletes();
    void cancelLeavesTheImageItsSnapshotAndBandsAsTheyWere();
    void silenceAsksRetryOrCancel();
    void aPortThatCannotBeOpenedStopsBeforeTheTransfer();
    void writeStopsAtTheBandWarningWhenCancelled();
    void readStopsWhenTheQuestionIsCancelled();
    void progressReachesTheBarRowByRowBeforeTheEnd();

private:
    void startRadio(const RadioFaults &faults = {});
    LinkOutcome waitForEnd(int timeoutMs);

    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<QWidget> m_window;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
    Document m_document;
    MemoryImage &m_image = test::SetUpImage(m_document);
    const BandTable &m_bands = m_document.bands();
    std::unique_ptr<RadioTransfer> m_transfer;
    test::RadioFixture m_radio;
    QString m_device;
    QString m_log;
    QString m_comStatus;
    QList<bool> m_enabled;
    int m_refreshes = 0;
    Subscription m_documentSubscription;
    int m_titles = 0;
};

void RadioTransferTest::init()
{
    SetLanguageIndex(kEnglish);
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_window = std::make_unique<QWidget>();
    m_bar = new QProgressBar(m_window.get());
    m_cancel = new QPushButton(m_window.get());
    BandTable defaultBands;
    ResetBandTable(defaultBands);
    m_document.replace(DefaultImageBytes(defaultBands), kUntitled);
    m_log.clear();
    m_comStatus.clear();
    m_enabled.clear();
    m_refreshes = m_titles = 0;
    // The table follows the document: a completed read refreshes it by replacing the document.
    m_documentSubscription = m_document.subscribe([this](Document::Event event) {
        if (event == Document::Event::Replaced)
            ++m_refreshes;
    });
    m_device = QStringLiteral("/dev/quillon-no-such-port");

    RadioTransfer::Hooks hooks;
    hooks.device = [this] { return m_device; };
    hooks.appendLog = [this](const QString &text) { m_log += text; };
    hooks.clearLog = [this] { m_log.clear(); };
    hooks.setComStatus = [this](const QString &text) { m_comStatus = text; };
    hooks.setEnabled = [this](bool enabled) { m_enabled << enabled; };
    hooks.updateTitle = [this] { ++m_titles; };
    m_transfer = std::make_unique<RadioTransfer>(m_window.get(), m_document, hooks, nullptr, test::QuickTransfers());
    m_transfer->setProgressWidgets(m_bar, m_cancel);
    m_window->show();
}

void RadioTransferTest::cleanup()
{
    m_transfer.reset();
    m_radio.reset();
    m_window.reset();
    m_prompter.reset();
}

void RadioTransferTest::startRadio(const RadioFaults &faults)
{
    std::string error;
    QVERIFY2(m_radio.start(radioMemory(), faults, &error), error.c_str());
    m_device = m_radio.port();
}

LinkOutcome RadioTransferTest::waitForEnd(int timeoutMs)
{
    QSignalSpy spy(m_transfer.get(), &RadioTransfer::finished);
    if (!spy.wait(timeoutMs))
        return LinkOutcome::Failed;
    return spy.at(0).at(0).value<LinkOutcome>();
}

void RadioTransferTest::readReplacesTheImageOnlyWhenItCompletes()
{
    startRadio();
    // The document was saved with the radio's data and edited since. The snapshot of a read is
    // the image at its start, so the document counts as modified once the radio's data are in.
    m_image.assign(radioMemory());
    m_image.takeSnapshot();
    m_image.setByte(0x20, m_image.byte(0x20) ^ 0x01);
    m_prompter->answers = {Answer::Ok};
    int rowsWhileRunning = -1;
    connect(m_bar, &QProgressBar::valueChanged, this, [&](int value) {
        if (value == 100) {
            rowsWhileRunning = value;
            QVERIFY(m_bar->isVisible());
            QVERIFY(m_cancel->isVisible());
            QCOMPARE(m_bar->maximum(), 256);
            QVERIFY(m_image.bytes() != radioMemory()); // collected aside until the end
        }
    });
    m_transfer->readFromRadio();
    QCOMPARE(m_prompter->questions.size(), std::size_t(1));
    QCOMPARE(m_prompter->questions[0].title, QStringLiteral("Quillon"));
    QCOMPARE(m_prompter->questions[0].text, QStringLiteral("Read data from radio\nDo you wish to continue?"));
    QCOMPARE(m_prompter->questions[0].icon, Icon::Question);
    QCOMPARE(m_prompter->questions[0].buttons, Buttons::OkCancel);
    QCOMPARE(waitForEnd(20000), LinkOutcome::Completed);

    QCOMPARE(rowsWhileRunning, 100);
    // The radio's bytes, with every channel in the canonical form the table shows.
    MemoryImage canonical;
    canonical.assign(radioMemory());
    CanonicaliseChannels(canonical, 1, 128);
    QVERIFY(canonical.bytes() != radioMemory());
    QVERIFY(m_image.bytes() == canonical.bytes());
    QVERIFY(m_image.isModified());
    QCOMPARE(m_bands.bands[1].Low, std::int16_t(410));
    QCOMPARE(m_bands.bands[1].High, std::int16_t(480));
    QCOMPARE(m_refreshes, 1);
    QCOMPARE(m_titles, 1);
    QCOMPARE(m_enabled, QList<bool>({false, true}));
    QString expected = QStringLiteral("Opening Port...\r\nTransfering data blocks...\r\n");
    for (int p = 10; p <= 100; p += 10)
        expected += QStringLiteral("Completion percentage:  %1%\r\n").arg(p);
    expected += QStringLiteral("Reading completed!\r\nPort Closed.\r\n");
    QCOMPARE(m_log, expected);
    QCOMPARE(m_comStatus, QStringLiteral("Complete."));
    QVERIFY(!m_bar->isVisible());
    QVERIFY(!m_cancel->isVisible());
}

void RadioTransferTest::cancelLeavesTheImageItsSnapshotAndBandsAsTheyWere()
{
    startRadio();
    m_image.setByte(0x10, 0x14); // an unsaved edit
    const MemoryImage::Bytes before = m_image.bytes();
    const BandTable bandsBefore = m_bands;
    m_prompter->answers = {Answer::Ok};
    connect(m_bar, &QProgressBar::valueChanged, this, [&](int value) {
        if (value == 5)
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
    });
    m_transfer->readFromRadio();
    QCOMPARE(waitForEnd(5000), LinkOutcome::Cancelled);
    QVERIFY(m_image.bytes() == before);
    QVERIFY(m_image.isModified());
    QVERIFY(m_bands == bandsBefore);
    QCOMPARE(m_refreshes, 0);
    QCOMPARE(m_enabled, QList<bool>({false, true}));
    // The log and the ComStatus panel say that it was cancelled.
    QVERIFY(m_log.endsWith(QStringLiteral("Reading cancelled.\r\nPort Closed.\r\n")));
    QCOMPARE(m_comStatus, QStringLiteral("Cancelled"));

    // The Cancel button does the same.
    m_prompter->answers = {Answer::Ok};
    disconnect(m_bar, nullptr, this, nullptr);
    connect(m_bar, &QProgressBar::valueChanged, this, [&](int value) {
        if (value == 2)
            m_cancel->click();
    });
    m_transfer->readFromRadio();
    QCOMPARE(waitForEnd(5000), LinkOutcome::Cancelled);
    QVERIFY(m_image.bytes() == before);
}

void RadioTransferTest::silenceAsksRetryOrCancel()
{
    RadioFaults faults;
    faults.silenceFrom = 3;
    startRadio(faults);
    m_prompter->answers = {Answer::Ok, Answer::Cancel};
    m_transfer->readFromRadio();
    QCOMPARE(waitForEnd(5000), LinkOutcome::Failed);
    QCOMPARE(m_prompter->questions.size(), std::size_t(2));
    const auto &prompt = m_prompter->questions[1];
    QCOMPARE(prompt.title, QStringLiteral("Error"));
    QCOMPARE(prompt.text, QStringLiteral("Check Connection. Retry or Cancel?"));
    QCOMPARE(prompt.icon, Icon::Error);
    QCOMPARE(prompt.buttons, Buttons::RetryCancel);
    QVERIFY(m_log.endsWith(QStringLiteral("ERROR:Timeout while waiting for data blocks.\r\nPort Closed.\r\n")));
    QCOMPARE(m_comStatus, QStringLiteral("Error!"));
    QCOMPARE(m_enabled, QList<bool>({false, true}));
    QVERIFY(!m_image.isModified());
}

void RadioTransferTest::aPortThatCannotBeOpenedStopsBeforeTheTransfer()
{
    // Write checks the port before it asks.
    m_transfer->writeToRadio();
    QCOMPARE(m_prompter->questions.size(), std::size_t(1));
    const auto &error = m_prompter->questions[0];
    QCOMPARE(error.title, QStringLiteral("Quillon"));
    QVERIFY2(error.text.startsWith(QStringLiteral("Cannot Open Communication Port.\n\n/dev/quillon-no-such-port: ")),
             qPrintable(error.text));
    QCOMPARE(error.icon, Icon::Error);
    QVERIFY(m_enabled.isEmpty());
    QVERIFY(!m_transfer->isBusy());

    // Read asks first.
    m_prompter->answers = {Answer::Ok};
    m_transfer->readFromRadio();
    QCOMPARE(m_prompter->questions.size(), std::size_t(3));
    QVERIFY(m_prompter->questions[2].text.startsWith(QStringLiteral("Cannot Open Communication Port.")));
    QVERIFY(!m_transfer->isBusy());
}

void RadioTransferTest::writeStopsAtTheBandWarningWhenCancelled()
{
    startRadio();
    const MemoryImage::Bytes before = m_image.bytes();
    m_prompter->answers = {Answer::Ok, Answer::Cancel};
    m_transfer->writeToRadio();
    QCOMPARE(waitForEnd(5000), LinkOutcome::Cancelled);
    QCOMPARE(m_prompter->questions.size(), std::size_t(2));
    QCOMPARE(m_prompter->questions[0].text, QStringLiteral("Write data to radio.\nDo you wish to continue?"));
    const auto &warning = m_prompter->questions[1];
    QCOMPARE(warning.title, QStringLiteral("Warning"));
    QCOMPARE(warning.text, QStringLiteral("FrequencyRange has been changed!Go on?"));
    QCOMPARE(warning.icon, Icon::Error);
    QCOMPARE(warning.buttons, Buttons::OkCancel);
    QVERIFY(m_image.bytes() == before);
    QCOMPARE(m_enabled, QList<bool>({false, true}));
    QVERIFY(m_log.endsWith(QStringLiteral("Writing cancelled.\r\nPort Closed.\r\n")));
    QCOMPARE(m_comStatus, QStringLiteral("Cancelled"));
    QCOMPARE(m_radio.stop().frames().size(), std::size_t(2)); // the handshake and the query
}

void RadioTransferTest::readStopsWhenTheQuestionIsCancelled()
{
    startRadio();
    m_prompter->answers = {Answer::Cancel};
    m_transfer->readFromRadio();
    QVERIFY(!m_transfer->isBusy());
    QVERIFY(m_enabled.isEmpty());
    QVERIFY(!m_transfer->link().isRunning()); // nothing can reach the radio afterwards
    QVERIFY(m_radio.stop().frames().empty());
}

// The bar shows each row the link reports; no row is skipped or shown out of turn, and the last
// one is on the bar (and told to Write to Several Radios) when the transfer ends, also when it
// ends right after the link reported it.
void RadioTransferTest::progressReachesTheBarRowByRowBeforeTheEnd()
{
    startRadio();
    QList<int> shown, told;
    connect(m_bar, &QProgressBar::valueChanged, this, [&](int value) {
        if (value > 0)
            shown << value;
    });
    connect(m_transfer.get(), &RadioTransfer::progressChanged, this, [&](int value) { told << value; });
    int valueAtTheEnd = -1;
    connect(m_transfer.get(), &RadioTransfer::transferOver, this, [&] { valueAtTheEnd = m_bar->value(); });
    const auto rows = [](int last) {
        QList<int> values;
        for (int row = 1; row <= last; ++row)
            values << row;
        return values;
    };

    // Cancelled as the link reports row 5: the rows the link's thread reported until Cancel reached
    // it are on the bar, in turn, the last one at the end.
    m_prompter->answers = {Answer::Ok};
    auto cancelAtRow5 = connect(&m_transfer->link(), &SerialLink::progressChanged, this, [&](int value) {
        if (value == 5)
            m_transfer->cancel();
    });
    m_transfer->readFromRadio();
    QCOMPARE(waitForEnd(5000), LinkOutcome::Cancelled);
    QVERIFY2(shown.size() >= 5 && shown.size() < 256, qPrintable(QString::number(shown.size())));
    QCOMPARE(shown, rows(static_cast<int>(shown.size())));
    QCOMPARE(valueAtTheEnd, shown.last());
    disconnect(cancelAtRow5);

    // A whole write, over the radio's other bands.
    shown.clear();
    told.clear();
    m_prompter->answers = {Answer::Ok, Answer::Ok};
    m_transfer->writeToRadio();
    QCOMPARE(waitForEnd(20000), LinkOutcome::Completed);
    QCOMPARE(shown, rows(240));
    QCOMPARE(told, QList<int>{0} + rows(240));
    QCOMPARE(valueAtTheEnd, 240);
    QVERIFY(!m_bar->isVisible());
}

std::unique_ptr<QObject> makeRadioTransferTest()
{
    return std::make_unique<RadioTransferTest>();
}

#include "radiotransfer_test.moc"
