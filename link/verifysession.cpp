#include "link/verifysession.h"

#include "link/writeverify.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon {

namespace {

/// How long the radio may take to answer the read-back's handshake: it may still be storing the
/// write.
constexpr qint64 kHandshakeWindowMs = 10000;

} // namespace

VerifySession::VerifySession(const MemoryImage &sent, const TransferEnvironment &environment, QObject *parent)
    : QObject(parent), m_sent(sent), m_link(sent, environment.readBack())
{
    connect(&m_link, &SerialLink::progressChanged, this, &VerifySession::progressChanged);
    connect(&m_link, &SerialLink::finished, this, &VerifySession::onFinished);
    connect(&m_link, &SerialLink::questionAsked, this, [this](LinkQuestion question, const QString &, const QByteArray &) {
        // Only the failure prompt comes up in a read. Until the radio has answered the handshake
        // it may try again for the whole window; once the dialogue has begun, a failure ends it.
        const bool waitingForHandshake = m_link.transfer().step() == WriteVerify::ReadBackOptions().firstRow;
        const bool retry = question == LinkQuestion::RetryOrCancel && waitingForHandshake
                           && m_sinceStart.elapsed() < kHandshakeWindowMs;
        m_link.answer(retry ? LinkAnswer::Retry : LinkAnswer::Cancel);
    });
}

bool VerifySession::start(const QString &device)
{
    m_result = Result::NotPossible;
    m_outcome = LinkOutcome::Failed;
    m_rows.clear();
    m_sinceStart.start();
    return m_link.start(device, LinkDirection::Read);
}

void VerifySession::cancel()
{
    m_link.cancel();
}

std::string VerifySession::summary(int language) const
{
    switch (m_result) {
    case Result::Matches:
        return StringTable::instance().text(text::VerificationPassed, language);
    case Result::Differs:
        return WriteVerify::FailedRowsText(m_rows.size(), language);
    case Result::NotPossible:
        break;
    }
    return WriteVerify::NotPossibleText(m_outcome, m_link.transfer().fault(), language);
}

void VerifySession::onFinished(LinkOutcome outcome)
{
    m_outcome = outcome;
    if (outcome == LinkOutcome::Completed) {
        m_rows = WriteVerify::DifferingRows(m_sent.bytes(), m_link.transfer().received());
        m_result = m_rows.empty() ? Result::Matches : Result::Differs;
    } else {
        m_result = Result::NotPossible;
    }
    emit finished(m_result);
}

} // namespace quillon

#include "moc_verifysession.cpp"
