#include "ui/main/radiotransfer.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QSerialPort>
#include <QShortcut>
#include <QTimer>

#include "link/porterror.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "ui/common/prompter.h"

namespace quillon {
namespace {

constexpr int kCannotOpenPort = 1600;
constexpr int kContinue = 1602;       // "Do you wish to continue?"
constexpr int kWriteToRadio = 1603;   // "Write data to radio."
constexpr int kReadFromRadio = 1633;  // "Read data from radio"
constexpr int kCancelButton = 1103;   // "&Cancel"
constexpr int kPartlyWritten = 9150;  // the radio holds a partly written memory
constexpr int kPortCheckMs = 5;

QString text(int id)
{
    return QString::fromStdString(Text(id));
}

} // namespace

RadioTransfer::RadioTransfer(QWidget *window, Document &document, Hooks hooks, QObject *parent)
    : QObject(parent), m_window(window), m_document(document), m_hooks(std::move(hooks)), m_link(document.image())
{
    connect(&m_link, &SerialLink::logCleared, this, [this] { m_hooks.clearLog(); });
    connect(&m_link, &SerialLink::logAppended, this,
            [this](const QString &line) { m_hooks.appendLog(line + QStringLiteral("\r\n")); });
    connect(&m_link, &SerialLink::comStatusChanged, this, [this](const QString &status) { m_hooks.setComStatus(status); });
    connect(&m_link, &SerialLink::progressChanged, this, [this](int value, int maximum) {
        if (m_bar) {
            m_bar->setMaximum(maximum);
            m_bar->setValue(value);
        }
    });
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

void RadioTransfer::setProgressWidgets(QProgressBar *bar, QAbstractButton *cancelButton)
{
    m_bar = bar;
    m_cancelButton = cancelButton;
    if (m_cancelButton)
        connect(m_cancelButton, &QAbstractButton::clicked, this, &RadioTransfer::cancel);
    showProgress(false);
}

void RadioTransfer::ReadFromRadio()
{
    if (m_busy)
        return;
    m_busy = true;
    // The read replaces the whole image, and undo cannot bring unsaved edits back.
    if ((m_hooks.offerToSave && !m_hooks.offerToSave()) || !askToContinue(kReadFromRadio)) {
        m_busy = false;
        return;
    }
    checkPort([this] { begin(LinkDirection::Read); });
}

void RadioTransfer::WriteToRadio()
{
    if (m_busy)
        return;
    m_busy = true;
    checkPort([this] {
        if (askToContinue(kWriteToRadio))
            begin(LinkDirection::Write);
        else
            m_busy = false;
    });
}

bool RadioTransfer::askToContinue(int textId)
{
    return Prompter::current().ask(m_window, kProductName, text(textId) + QLatin1Char('\n') + text(kContinue),
                                   Icon::Question, Buttons::OkCancel, Answer::Ok)
           == Answer::Ok;
}

// The selected port must open: it is opened, held for 5 ms and closed again.
void RadioTransfer::checkPort(std::function<void()> then)
{
    const QString device = m_hooks.device();
    if (m_hooks.freeDevice)
        m_hooks.freeDevice(device);
    auto *port = new QSerialPort(device, this);
    ConfigureClonePort(*port);
    if (!port->open(QIODevice::ReadWrite)) {
        const QString reason = PortOpenErrorText(device, port->error(), port->errorString());
        delete port;
        showPortError(reason);
        m_busy = false;
        return;
    }
    QTimer::singleShot(kPortCheckMs, this, [port, then = std::move(then)] {
        port->close();
        port->deleteLater();
        then();
    });
}

void RadioTransfer::showPortError(const QString &reason)
{
    Prompter::current().ask(m_window, kProductName, text(kCannotOpenPort) + QStringLiteral("\n\n") + reason,
                            Icon::Error, Buttons::Ok, Answer::Ok);
}

void RadioTransfer::begin(LinkDirection direction)
{
    m_hooks.setEnabled(false);
    showProgress(true);
    if (!m_link.start(m_hooks.device(), direction)) {
        showProgress(false);
        Prompter::current().ask(m_window, kProductName, text(kCannotOpenPort) + QStringLiteral("\n\n") + m_link.errorText(),
                                Icon::Warning, Buttons::Ok, Answer::Ok);
        m_hooks.setEnabled(true);
        m_busy = false;
    }
}

void RadioTransfer::answer(LinkQuestion question, const QString &questionText)
{
    Answer reply;
    if (question == LinkQuestion::BandsChanged)
        reply = Prompter::current().ask(m_window, QStringLiteral("Warning"), questionText, Icon::Error,
                                        Buttons::OkCancel, Answer::Ok);
    else
        reply = Prompter::current().ask(m_window, QStringLiteral("Error"), questionText, Icon::Error,
                                        Buttons::RetryCancel, Answer::Retry);
    m_link.answer(reply == Answer::Ok ? LinkAnswer::Ok : reply == Answer::Retry ? LinkAnswer::Retry : LinkAnswer::Cancel);
}

void RadioTransfer::cancel()
{
    m_link.cancel();
}

void RadioTransfer::end(LinkOutcome outcome)
{
    showProgress(false);
    if (outcome == LinkOutcome::Completed && m_link.transfer().direction() == LinkDirection::Read) {
        // The snapshot is the image as it was before the read, so that the document counts as
        // modified exactly when the radio's data differ from it.
        MemoryImage received;
        received.assign(m_document.image().bytes());
        m_link.transfer().applyReceived(received);
        m_document.replace(received.bytes(), m_document.path(), Document::Snapshot::OfOldBytes);
        m_hooks.refreshTable();
        m_hooks.updateTitle();
    }
    m_hooks.setEnabled(true);
    const bool completedRead = outcome == LinkOutcome::Completed && m_link.transfer().direction() == LinkDirection::Read;
    if (completedRead && m_hooks.focusTable)
        m_hooks.focusTable();
    m_busy = false;
    if (outcome == LinkOutcome::Failed && !m_link.errorText().isEmpty())
        showPortError(m_link.errorText());
    if (m_link.transfer().partlyWritten())
        Prompter::current().ask(m_window, kProductName, text(kPartlyWritten), Icon::Warning, Buttons::Ok, Answer::Ok);
    emit finished(outcome);
}

void RadioTransfer::showProgress(bool shown)
{
    if (m_bar) {
        m_bar->setRange(0, 1);
        m_bar->setValue(0);
        m_bar->setVisible(shown);
    }
    if (m_cancelButton) {
        m_cancelButton->setText(text(kCancelButton));
        m_cancelButton->setVisible(shown);
    }
    if (m_escape)
        m_escape->setEnabled(shown);
}

} // namespace quillon
