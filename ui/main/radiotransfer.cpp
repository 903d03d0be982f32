/*
 * Runs one read or write with the radio at a time, guarded by m_busy. readFromRadio and
 * writeToRadio ask their questions, checkPort opens the chosen port briefly, and begin then hands
 * the device to the SerialLink. The link's log, status, progress and questions come back through
 * the signals connected in the constructor, and its finished signal reaches end, which lays a
 * completed read into the document and keeps a backup. A write with verification on goes from end
 * to startVerify, whose VerifySession ends in endVerify; each transfer the link runs ends in
 * finish, which enables the window again, shows the boxes, emits the signals and may start the
 * write anew. m_direction, m_report, m_phase and m_phaseCount carry the command's state across
 * these steps.
 */
#include "ui/main/radiotransfer.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QSerialPort>
#include <QShortcut>
#include <QTimer>

#include "link/porterror.h"
#include "link/verifysession.h"
#include "link/writeverify.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

// How long checkPort keeps the test port open before closing it and going on.
constexpr int kPortCheckMs = 5;
constexpr int kPlacesShown = 16;               // places listed in the box; the status log has all

// One row as uppercase hex byte pairs separated by spaces, starting at byte row * kRowSize;
// nothing checks that the row lies inside bytes.
QString rowHex(const MemoryImage::Bytes &bytes, int row)
{
    const auto first = bytes.begin() + row * MemoryImage::kRowSize;
    return QByteArray(reinterpret_cast<const char *>(&*first), MemoryImage::kRowSize).toHex(' ').toUpper();
}

QString textOf(int id)
{
    return QString::fromStdString(Text(id));
}

} // namespace

// The link is built on the document's image, and each of its signals is routed here; its finished
// signal goes to end. The Esc shortcut exists only when a window is given, and stays disabled
// until showProgress(true).
RadioTransfer::RadioTransfer(QWidget *window, Document &document, Hooks hooks, QObject *parent,
                             const TransferEnvironment &environment)
    : QObject(parent), m_window(window), m_document(document), m_hooks(std::move(hooks)), m_environment(environment),
      m_link(document.image(), environment.clone())
{
    connect(&m_link, &SerialLink::logCleared, this, [this] { m_hooks.clearLog(); });
    connect(&m_link, &SerialLink::logAppended, this,
            [this](const QString &line) { m_hooks.appendLog(line + QStringLiteral("\r\n")); });
    connect(&m_link, &SerialLink::comStatusChanged, this, [this](const QString &status) { m_hooks.setComStatus(status); });
    connect(&m_link, &SerialLink::progressChanged, this, &RadioTransfer::setProgress);
    connect(&m_link, &SerialLink::questionAsked, this,
            [this](LinkQuestion question, const QString &questionText) { answer(question, questionText); });
    connect(&m_link, &SerialLink::finished, this, &RadioTransfer::end);
    if (m_window) {
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_window);
        m_escape->setEnabled(false);
        connect(m_escape, &QShortcut::activated, this, &RadioTransfer::cancel);
    }
}

RadioTransfer::~RadioTransfer() = default;

// Both widgets are held through QPointer, so one that has been deleted is skipped; they start
// hidden through showProgress(false).
void RadioTransfer::setProgressWidgets(QProgressBar *bar, QAbstractButton *cancelButton)
{
    m_bar = bar;
    m_cancelButton = cancelButton;
    if (m_cancelButton)
        connect(m_cancelButton, &QAbstractButton::clicked, this, &RadioTransfer::cancel);
    showProgress(false);
}

void RadioTransfer::readFromRadio()
{
    // m_busy is set before any question is asked, so a second trigger during the save or continue
    // box is ignored.
    if (m_busy)
        return;
    m_busy = true;
    m_direction = LinkDirection::Read;
    // The read replaces the whole image, and undo cannot bring unsaved edits back.
    if ((m_hooks.offerToSave && !m_hooks.offerToSave()) || !askToContinue(text::ReadDataFromRadio)) {
        m_busy = false;
        return;
    }
    checkPort([this] { begin(LinkDirection::Read); });
}

// Ask means a single write from the menu, which offers Write Again after a failed verification;
// Given, from Write to Several Radios, does not.
void RadioTransfer::writeToRadio(Confirmation confirmation)
{
    // Write to Several Radios (the confirmation given) offers its own Repeat for a radio.
    startWrite(confirmation, confirmation == Confirmation::Ask);
}

void RadioTransfer::startWrite(Confirmation confirmation, bool offerWriteAgain)
{
    if (m_busy)
        return;
    m_busy = true;
    m_offerWriteAgain = offerWriteAgain;
    m_direction = LinkDirection::Write;
    // The report is reset here, so a Write Again starts from an empty report rather than the
    // failed verification's.
    m_report = WriteReport();
    checkPort([this, confirmation] {
        // Given skips the question; a declined question still ends the write with a Cancelled
        // report through endWithoutTransfer.
        if (confirmation == Confirmation::Given || askToContinue(text::WriteDataToRadioPrompt))
            begin(LinkDirection::Write);
        else
            endWithoutTransfer(LinkOutcome::Cancelled);
    });
}

bool RadioTransfer::askToContinue(int textId)
{
    return Prompter::current().ask(m_window, kProductName, UiText(textId) + QLatin1Char('\n') + UiText(text::WishToContinue),
                                   Icon::Question, Buttons::OkCancel, Answer::Ok)
           == Answer::Ok;
}

// The selected port must open: it is opened, held for 5 ms and closed again.
void RadioTransfer::checkPort(std::function<void()> then)
{
    const QString device = m_hooks.device();
    // The device is freed before the test open, so a hold left by the start-up probe does not make
    // the open fail.
    if (m_hooks.freeDevice)
        m_hooks.freeDevice(device);
    auto *port = new QSerialPort(device, this);
    ConfigureClonePort(*port);
    // On failure the port is deleted at once; transferOver comes before the error box, as the
    // signal promises, and endWithoutTransfer clears m_busy and reports a failed write.
    if (!port->open(QIODevice::ReadWrite)) {
        const QString reason = PortOpenErrorText(device, port->error(), port->errorString());
        delete port;
        emit transferOver();
        showPortError(reason);
        endWithoutTransfer(LinkOutcome::Failed);
        return;
    }
    // The closed port is deleted later and then the next step runs from the event loop, after the
    // 5 ms hold.
    QTimer::singleShot(kPortCheckMs, this, [port, then = std::move(then)] {
        port->close();
        port->deleteLater();
        then();
    });
}

void RadioTransfer::showPortError(const QString &reason)
{
    Prompter::current().ask(m_window, kProductName, UiText(text::CannotOpenPort) + QStringLiteral("\n\n") + reason,
                            Icon::Error, Buttons::Ok, Answer::Ok);
}

void RadioTransfer::begin(LinkDirection direction)
{
    m_phase = 0;
    // Two phases only for a write whose verifyAfterWrite hook exists and answers true; a read and
    // an unverified write have one.
    m_phaseCount = direction == LinkDirection::Write && m_hooks.verifyAfterWrite && m_hooks.verifyAfterWrite() ? 2 : 1;
    m_hooks.setEnabled(false);
    showProgress(true);
    // If the link cannot start, the progress bar is hidden and the window enabled again here,
    // since end will not be reached.
    if (!m_link.start(m_hooks.device(), direction)) {
        showProgress(false);
        emit transferOver();
        Prompter::current().ask(m_window, kProductName, UiText(text::CannotOpenPort) + QStringLiteral("\n\n") + m_link.errorText(),
                                Icon::Warning, Buttons::Ok, Answer::Ok);
        m_hooks.setEnabled(true);
        endWithoutTransfer(LinkOutcome::Failed);
    }
}

// The command ended before a transfer ran: the port would not open, or the question was declined.
void RadioTransfer::endWithoutTransfer(LinkOutcome outcome)
{
    m_busy = false;
    if (m_direction == LinkDirection::Write) {
        m_report = WriteReport();
        m_report.outcome = outcome;
        emit writeEnded(m_report);
    }
}

void RadioTransfer::answer(LinkQuestion question, const QString &questionText)
{
    Answer reply;
    // A band change gets OK and Cancel; every other question gets Retry and Cancel. Any reply
    // other than Ok or Retry reaches the link as Cancel.
    if (question == LinkQuestion::BandsChanged)
        reply = Prompter::current().ask(m_window, UiText(text::BoxTitleWarning), questionText, Icon::Error,
                                        Buttons::OkCancel, Answer::Ok);
    else
        reply = Prompter::current().ask(m_window, UiText(text::BoxTitleError), questionText, Icon::Error,
                                        Buttons::RetryCancel, Answer::Retry);
    m_link.answer(reply == Answer::Ok ? LinkAnswer::Ok : reply == Answer::Retry ? LinkAnswer::Retry : LinkAnswer::Cancel);
}

void RadioTransfer::cancel()
{
    // While a verification runs, Cancel and Esc stop the session rather than the finished link.
    if (m_verify)
        m_verify->cancel();
    else
        m_link.cancel();
}

// Each phase takes an equal share of the bar. The link's thread goes on with the dialogue while
// the bar repaints here.
void RadioTransfer::setProgress(int value, int maximum)
{
    // A maximum of zero or less would give an empty range, and progress arriving once the transfer
    // is over must not redraw the bar.
    if (maximum <= 0 || !m_busy)
        return;
    // With a verified write and a maximum of 100, value 40 in phase 1 gives 140 of 200: the bar
    // sits past the write's half.
    const int shownValue = m_phase * maximum + value;
    const int shownMaximum = maximum * m_phaseCount;
    emit progressChanged(shownValue, shownMaximum);
    if (m_bar) {
        m_bar->setMaximum(shownMaximum);
        m_bar->setValue(shownValue);
    }
}

void RadioTransfer::end(LinkOutcome outcome)
{
    // The direction comes from the link's transfer, the one that actually ran, not from
    // m_direction.
    const LinkDirection direction = m_link.transfer().direction();
    const bool completed = outcome == LinkOutcome::Completed;
    if (completed && direction == LinkDirection::Read) {
        // The snapshot is the image as it was before the read, so that the document counts as
        // modified exactly when the radio's data differ from it.
        MemoryImage received;
        // received starts as a copy of the current image, and applyReceived then lays the radio's
        // data onto it before the document takes it.
        received.assign(m_document.image().bytes());
        m_link.transfer().applyReceived(received);
        m_document.replace(received.bytes(), m_document.path(), Document::Snapshot::OfOldBytes);
        m_hooks.updateTitle();
    }
    // After a read the backup holds the new image; after a write, the document's image, which is
    // what was sent.
    if (completed && m_hooks.keepBackup)
        m_hooks.keepBackup(m_document.image().bytes(),
                           direction == LinkDirection::Read ? BackupStore::Kind::Read : BackupStore::Kind::Write);
    // A verified write goes on to the second phase; the window stays disabled and finish waits for
    // endVerify.
    if (completed && direction == LinkDirection::Write && m_phaseCount == 2) {
        startVerify();
        return;
    }
    finish(outcome);
}

void RadioTransfer::finish(LinkOutcome outcome, const QStringList &differences)
{
    emit transferOver();
    showProgress(false);
    m_hooks.setEnabled(true);
    const bool completedRead = outcome == LinkOutcome::Completed && m_link.transfer().direction() == LinkDirection::Read;
    if (completedRead && m_hooks.focusTable)
        m_hooks.focusTable();
    // m_busy is cleared before the boxes and before a Write Again, which startWrite would
    // otherwise refuse.
    m_busy = false;
    if (outcome == LinkOutcome::Failed && !m_link.errorText().isEmpty())
        showPortError(m_link.errorText());
    const bool write = m_link.transfer().direction() == LinkDirection::Write;
    if (write) {
        m_report.outcome = outcome;
        m_report.partlyWritten = m_link.transfer().partlyWritten();
    }
    // Shown for whichever direction the transfer reports as partly written, after the error box.
    if (m_link.transfer().partlyWritten())
        Prompter::current().ask(m_window, kProductName, UiText(text::RadioPartlyWritten), Icon::Warning, Buttons::Ok, Answer::Ok);
    emit finished(outcome);
    // differences is non-empty only when endVerify found the read-back different; Write Again
    // comes after writeEnded, and startWrite is called with Given so its question is skipped.
    const bool writeAgain =
        !differences.isEmpty() && showDifferences(static_cast<int>(m_report.differingRows.size()), differences);
    if (write)
        emit writeEnded(m_report);
    if (writeAgain)
        startWrite(Confirmation::Given, true);
}

// The box of a verification that failed: the places that differ, with Write Again (when offered)
// and Close. True for Write Again.
bool RadioTransfer::showDifferences(int rowCount, const QStringList &differences)
{
    // With 20 places, the first 16 are listed and one more line counts the other 4.
    QStringList shown = differences.mid(0, kPlacesShown);
    if (differences.size() > kPlacesShown)
        shown << UiText(text::MorePlaces).arg(differences.size() - kPlacesShown);
    QString message = QString::fromStdString(WriteVerify::FailedRowsText(static_cast<std::size_t>(rowCount), LanguageIndex()))
                      + QLatin1Char('\n') + UiText(text::ReadBackDiffers);
    for (const QString &place : shown)
        message += QStringLiteral("\n    ") + place;
    QStringList buttons;
    if (m_offerWriteAgain) {
        message += QStringLiteral("\n\n") + UiText(text::WriteAgainNote);
        buttons << UiText(text::WriteAgain);
    }
    buttons << UiText(text::VerifyFailedClose);
    // The default is the last button, Close; choice 0 means Write Again only when that button was
    // added.
    const int choice = Prompter::current().choose(m_window, UiText(text::VerificationFailedTitle), message, Icon::Warning, buttons,
                                                  static_cast<int>(buttons.size()) - 1);
    return m_offerWriteAgain && choice == 0;
}

void RadioTransfer::startVerify()
{
    // Phase 1 puts the session's progress in the bar's second half, after the write.
    m_phase = 1;
    m_hooks.appendLog(textOf(text::VerifyingRows) + QStringLiteral("\r\n"));
    m_verify = new VerifySession(m_document.image(), m_environment, this);
    connect(m_verify, &VerifySession::progressChanged, this, &RadioTransfer::setProgress);
    // Queued, so endVerify runs after the session's own handler has returned; a session that
    // cannot start still ends through endVerify, from the event loop.
    connect(m_verify, &VerifySession::finished, this, &RadioTransfer::endVerify, Qt::QueuedConnection);
    if (!m_verify->start(m_hooks.device()))
        QTimer::singleShot(0, this, &RadioTransfer::endVerify);
}

void RadioTransfer::endVerify()
{
    VerifySession *session = m_verify;
    // Cleared first so that Cancel goes to the link again; deleteLater keeps the session valid for
    // the rest of this function.
    m_verify = nullptr;
    session->deleteLater();
    // The document's image is what the write sent, compared here with the session's read-back.
    const MemoryImage::Bytes &sent = m_document.image().bytes();
    QStringList differences;
    m_report.verification = session->result();
    m_report.differingRows = session->differingRows();
    switch (session->result()) {
    case VerifySession::Result::Matches:
        m_hooks.appendLog(QString::fromStdString(session->summary(LanguageIndex())) + QStringLiteral("\r\n"));
        break;
    case VerifySession::Result::Differs: {
        const std::vector<int> &rows = session->differingRows();
        m_hooks.appendLog(QString::fromStdString(session->summary(LanguageIndex())) + QStringLiteral("\r\n"));
        for (int row : rows) {
            // Each differing row is logged with its number, its offset row * kRowSize in uppercase
            // hex padded with zeros to three digits, and the hex of what was sent and what came
            // back.
            m_hooks.appendLog(UiText(text::RowWrittenRead)
                                  .arg(row)
                                  .arg(QString::number(row * MemoryImage::kRowSize, 16).toUpper().rightJustified(3, QLatin1Char('0')))
                                  .arg(rowHex(sent, row), rowHex(session->readBack(), row))
                              + QStringLiteral("\r\n"));
        }
        const WriteVerify::Difference difference = WriteVerify::Describe(m_document.image(), session->readBack());
        // Each place line both goes to the box's list and is written to the log.
        for (const std::string &line : WriteVerify::DifferenceLines(difference, m_document.image(), LanguageIndex())) {
            differences << QString::fromStdString(line);
            m_hooks.appendLog(UiText(text::Differs).arg(differences.back()) + QStringLiteral("\r\n"));
        }
        m_hooks.setComStatus(UiText(text::WrittenVerifyFailedStatus));
        break;
    }
    case VerifySession::Result::NotPossible:
        m_hooks.appendLog(QString::fromStdString(session->summary(LanguageIndex())) + QStringLiteral("\r\n"));
        // Written, but nobody knows what the radio holds: not "Complete.".
        m_hooks.setComStatus(UiText(text::WrittenNotVerifiedStatus));
        break;
    }
    // The write completed whatever the verification found; the differences decide whether the box
    // appears.
    finish(LinkOutcome::Completed, differences);
}

void RadioTransfer::showProgress(bool shown)
{
    if (m_bar) {
        // The range and value are reset, so a new transfer does not start with the last one's
        // filled bar.
        m_bar->setRange(0, 1);
        m_bar->setValue(0);
        m_bar->setVisible(shown);
    }
    if (m_cancelButton) {
        m_cancelButton->setText(UiText(text::Cancel));
        m_cancelButton->setVisible(shown);
    }
    // Esc cancels only while the progress widgets are shown.
    if (m_escape)
        m_escape->setEnabled(shown);
}

} // namespace quillon

#include "moc_radiotransfer.cpp"
