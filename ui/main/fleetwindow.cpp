/*
 * Runs a series of radio writes from one dialog, each started by Next Radio or Repeat and ended by
 * the transfer's writeEnded signal. FleetRun holds the entries and timing, and the table shows
 * them with one row per entry in the same order. A write goes through three steps: writeNext or
 * repeat asks the run to begin a radio, startWrite locks the buttons and calls RadioTransfer, and
 * writeEnded records the result. After each radio, writeEnded adds the table line and rewrites the
 * CSV log. The run's writing() state, read by updateControls and repeatCandidate, decides which
 * buttons are live.
 */
#include "ui/main/fleetwindow.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "files/backupstore.h"
#include "files/filestore.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

// Must match the six cells addLine builds and the six heading texts taken from RadioColumn onward.
constexpr int kFleetColumnCount = 6;

const QColor kFailedColour(255, 205, 205);
const QColor kNotVerifiedColour(255, 240, 190);

// A cancelled or failed link wins over any verification. A completed write without a verification
// result counts as Written.
FleetResult resultOf(const RadioTransfer::WriteReport &report)
{
    switch (report.outcome) {
    case LinkOutcome::Cancelled: return FleetResult::Cancelled;
    case LinkOutcome::Failed: return FleetResult::Failed;
    case LinkOutcome::Completed: break;
    }
    if (!report.verification)
        return FleetResult::Written;
    switch (*report.verification) {
    case VerifySession::Result::Matches: return FleetResult::Verified;
    case VerifySession::Result::Differs: return FleetResult::Differs;
    case VerifySession::Result::NotPossible: return FleetResult::NotVerified;
    }
    // Reached only if the verification holds a value outside the three cases above.
    return FleetResult::Failed;
}

QString qText(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// The run gets two clocks: milliseconds from m_steady for durations, and the local wall time as
// text for start stamps.
FleetWindow::FleetWindow(RadioTransfer &transfer, const Document &document, const QString &logFolder, QWidget *parent)
    : QDialog(parent), m_transfer(transfer), m_document(document), m_logFolder(logFolder),
      m_run({[this] { return static_cast<std::int64_t>(m_steady.elapsed()); },
             [] { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(); }})
{
    // Started here, so the duration clock counts from the window's creation before any write can
    // begin.
    m_steady.start();
    setObjectName(QStringLiteral("frmFleet"));
    setWindowTitle(UiText(text::WriteToSeveralRadios));

    m_prompt = new QLabel(UiText(text::ConnectRadio).arg(1), this);
    m_prompt->setObjectName(QStringLiteral("LblPrompt"));
    m_prompt->setWordWrap(true);

    m_table = new QTableWidget(0, kFleetColumnCount, this);
    m_table->setObjectName(QStringLiteral("GrdFleetLog"));
    QStringList headings;
    // The headings are the text ids counting up from RadioColumn, so their order must follow the
    // cell order in addLine.
    for (int column = 0; column < kFleetColumnCount; ++column)
        headings << UiText(text::RadioColumn + column);
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("FleetProgress"));
    m_progress->hide();
    m_logState = new QLabel(this);
    m_logState->setObjectName(QStringLiteral("LblLogKept"));
    m_logState->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(this);
    m_next = buttons->addButton(UiText(text::NextRadio), QDialogButtonBox::ActionRole);
    m_next->setObjectName(QStringLiteral("CmdNext"));
    m_repeat = buttons->addButton(UiText(text::Repeat), QDialogButtonBox::ActionRole);
    m_repeat->setObjectName(QStringLiteral("CmdRepeat"));
    m_saveLog = buttons->addButton(UiText(text::SaveLog), QDialogButtonBox::ActionRole);
    m_saveLog->setObjectName(QStringLiteral("CmdSaveLog"));
    m_finish = buttons->addButton(UiText(text::Finish), QDialogButtonBox::RejectRole);
    m_finish->setObjectName(QStringLiteral("CmdFinish"));
    // Enter writes the next radio whichever button has the focus; Repeat needs a click or Alt+R.
    for (QPushButton *button : {m_next, m_repeat, m_saveLog, m_finish})
        button->setAutoDefault(false);
    // With auto-default off everywhere, only Next reacts to Enter.
    m_next->setDefault(true);
    connect(m_next, &QPushButton::clicked, this, &FleetWindow::writeNext);
    connect(m_repeat, &QPushButton::clicked, this, &FleetWindow::repeat);
    connect(m_saveLog, &QPushButton::clicked, this, &FleetWindow::saveLog);
    connect(buttons, &QDialogButtonBox::rejected, this, &FleetWindow::reject);
    // The selected line decides the Repeat candidate, so the buttons follow the selection.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &FleetWindow::updateControls);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_progress);
    layout->addWidget(m_logState);
    layout->addWidget(buttons);
    resize(720, 360);

    // The run's clock stops when the transfer reports it is over, separately from the writeEnded
    // report.
    connect(&m_transfer, &RadioTransfer::transferOver, this, [this] { m_run.stopClock(); });
    connect(&m_transfer, &RadioTransfer::writeEnded, this, &FleetWindow::writeEnded);
    connect(&m_transfer, &RadioTransfer::progressChanged, this, [this](int value, int maximum) {
        m_progress->setMaximum(maximum);
        m_progress->setValue(value);
    });
    updateControls();
    m_next->setFocus();
}

QString FleetWindow::logPath() const
{
    // The name comes from the run and is empty until keepLog has created the file.
    return QDir(m_logFolder).filePath(qText(m_run.logFileName()));
}

void FleetWindow::writeNext()
{
    // A second Enter during a write, or a transfer started elsewhere, starts nothing.
    if (m_run.writing() || m_transfer.isBusy())
        return;
    startWrite(m_run.beginNext());
}

void FleetWindow::repeat()
{
    const int radio = repeatCandidate();
    // Zero means no radio can be repeated. beginRepeat may still refuse the radio, in which case
    // nothing starts.
    if (radio == 0 || m_transfer.isBusy() || !m_run.beginRepeat(radio))
        return;
    startWrite(radio);
}

int FleetWindow::repeatCandidate() const
{
    // Nothing can be repeated while a write runs.
    if (m_run.writing())
        return 0;
    const auto &entries = m_run.entries();
    const int selected = m_table->currentRow();
    // Table rows and run entries share indices, because addLine appends one row per finished
    // entry.
    if (m_table->selectionModel()->hasSelection() && selected >= 0 && selected < static_cast<int>(entries.size())
        && m_run.canRepeat(entries[static_cast<std::size_t>(selected)].radio))
        return entries[static_cast<std::size_t>(selected)].radio;
    // Without a repeatable selection, the newest repeatable entry wins. For entries 1 failed, 2
    // written, 3 failed, the result is 3; selecting row 0 gives 1.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (m_run.canRepeat(it->radio))
            return it->radio;
    }
    return 0;
}

void FleetWindow::startWrite(int radio)
{
    m_prompt->setText(UiText(text::WritingRadio).arg(radio));
    // The range is a placeholder until the first progressChanged sets the real maximum.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->show();
    // The run is already writing here, so this disables every button.
    updateControls();
    // The window keeps the keys (Esc stops the write) while its buttons are off.
    setFocus();
    m_transfer.writeToRadio(RadioTransfer::Confirmation::Given);
}

void FleetWindow::writeEnded(const RadioTransfer::WriteReport &report)
{
    // Reports from writes this window did not start are ignored.
    if (!m_run.writing())
        return;
    m_run.finish(resultOf(report), report.partlyWritten, report.differingRows);
    // finish has just appended this entry, so it is the newest.
    const FleetEntry &entry = m_run.entries().back();
    addLine(entry);
    keepLog();
    m_progress->hide();
    const QString result = qText(FleetRun::ResultText(entry, LanguageIndex()));
    m_prompt->setText(UiText(IsFleetFailure(entry.result) ? text::RepeatOrNextRadio : text::ConnectNextRadio).arg(entry.radio).arg(result));
    // Clearing the selection lets the next Repeat default to the newest repeatable radio.
    m_table->clearSelection();
    updateControls();
    m_next->setFocus();
}

void FleetWindow::addLine(const FleetEntry &entry)
{
    // The new row's index equals the entry's index in the run.
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    const int language = LanguageIndex();
    const QStringList cells = {QString::number(entry.radio),
                               qText(entry.start),
                               qText(FleetRun::DurationText(entry.durationMs)),
                               qText(FleetRun::ResultText(entry, language)),
                               qText(FleetRun::ChannelsText(entry.differingChannels)),
                               qText(FleetRun::RowsText(entry.otherRows))};
    for (int column = 0; column < kFleetColumnCount; ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        // Every cell of the row gets the colour, so the whole line stands out.
        if (IsFleetFailure(entry.result))
            item->setBackground(kFailedColour);
        else if (entry.result == FleetResult::NotVerified)
            item->setBackground(kNotVerifiedColour);
        m_table->setItem(row, column, item);
    }
    m_table->scrollToBottom();
}

// After every radio the whole log replaces the file beside the backups, so that it holds every
// radio written even when the application ends unexpectedly.
void FleetWindow::keepLog()
{
    // The whole log is rebuilt in the current language each time.
    const std::string csv = m_run.csv(LanguageIndex());
    FileError error;
    // The first time, the log gets a file of its own (a counter when another fleet of the same
    // second has the name); after that the file is replaced.
    bool kept = false;
    if (m_run.hasLogFile()) {
        kept = ReplaceFile(logPath(), Bytes(csv.begin(), csv.end()), &error);
    } else if (QDir().mkpath(m_logFolder)) {
        const QString path = CreateNumberedFile(m_logFolder, qText(m_run.logFileStem()), QStringLiteral(".csv"),
                                                Bytes(csv.begin(), csv.end()), &error);
        if (!path.isEmpty())
            m_run.setLogFileName(QFileInfo(path).fileName().toStdString());
        kept = !path.isEmpty();
    }
    if (kept) {
        m_logState->setText(UiText(text::LogKept).arg(QDir::toNativeSeparators(logPath())));
        return;
    }
    // When no file error was filled in (for example mkpath failed), the folder itself is shown as
    // the reason.
    const QString reason = error.fault == FileFault::None ? QDir::toNativeSeparators(m_logFolder)
                                                               : FileErrorText(error);
    m_logState->setText(UiText(text::LogNotWritten).arg(reason));
}

bool FleetWindow::saveLog()
{
    QString path = Prompter::current().saveFileName(this, qText(m_run.logFileName()),
                                                    UiText(text::CsvFiles) + QStringLiteral("|*.csv"));
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty())
        return false;
    // A bare name gets the extension: "fleet" becomes "fleet.csv", while "fleet.txt" is kept as it
    // is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // A log saved over the open document's data file would destroy it.
    const int refused =
        !m_document.isUntitled() && SameFile(path, QString::fromStdString(m_document.path())) ? text::DocumentFileNotWritten
        : !FirstSameFile(path, BackupStore(m_logFolder).ownFiles()).isEmpty()                 ? text::BackupFileNotWritten
                                                                                                : 0;
    if (refused != 0) {
        Prompter::current().ask(this, kProductName, UiText(refused).arg(QDir::toNativeSeparators(path)), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return false;
    }
    const std::string csv = m_run.csv(LanguageIndex());
    FileError error;
    if (!ReplaceFile(path, Bytes(csv.begin(), csv.end()), &error)) {
        Prompter::current().ask(this, kProductName, UiText(text::LogNotWritten).arg(FileErrorText(error)), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return false;
    }
    return true;
}

void FleetWindow::reject()
{
    // During a write, Esc or closing only cancels that write and the window stays open.
    if (m_run.writing()) {
        m_transfer.cancel();
        return;
    }
    QDialog::reject();
}

void FleetWindow::updateControls()
{
    const bool idle = !m_run.writing();
    const int candidate = repeatCandidate();
    m_next->setEnabled(idle);
    // Repeat is live only when idle and when some radio can be repeated. Its label names that
    // radio.
    m_repeat->setEnabled(idle && candidate != 0);
    m_repeat->setText(candidate != 0 ? UiText(text::RepeatRadio).arg(candidate) : UiText(text::Repeat));
    // Save Log needs at least one entry.
    m_saveLog->setEnabled(idle && !m_run.entries().empty());
    m_finish->setEnabled(idle);
}

} // namespace quillon

#include "moc_fleetwindow.cpp"
