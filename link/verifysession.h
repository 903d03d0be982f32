#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

#include "link/seriallink.h"
#include "link/transferenvironment.h"

namespace quillon {

/// The second session of a verified write (`VerifySession`): reads rows 0-239 back from the
/// radio and compares them with the image the write sent. The radio gets ten seconds to answer
/// the handshake (it may still be storing the write); a radio that does not, or a read-back that
/// breaks off, makes the verification not possible, which says nothing against the write.
class VerifySession : public QObject {
    Q_OBJECT
public:
    enum class Result { Matches, Differs, NotPossible };

    /// `sent`: the image the write took its rows from; it must outlive the session.
    explicit VerifySession(const MemoryImage &sent, const TransferEnvironment &environment = {},
                           QObject *parent = nullptr);

    /// Starts reading back from `device`; false (the result is then NotPossible) when the port
    /// cannot be opened.
    bool start(const QString &device);
    void cancel();

    Result result() const { return m_result; }
    /// The rows 0-239 that differ, ascending (Result::Differs).
    const std::vector<int> &differingRows() const { return m_rows; }
    /// The read-back image (rows beyond 239 are those of `sent`).
    const MemoryImage::Bytes &readBack() const { return m_link.transfer().received(); }
    QString errorText() const { return m_link.errorText(); }
    /// The status line of the result in `language`: passed, how many rows differ ("1 row
    /// differs"), or why there is no verdict (cancelled, a NAK, a reply cut short, no answer).
    std::string summary(int language) const;

signals:
    void progressChanged(int value, int maximum);
    void finished(VerifySession::Result result);

private:
    void onFinished(LinkOutcome outcome);

    const MemoryImage &m_sent;
    SerialLink m_link;
    QElapsedTimer m_sinceStart;
    Result m_result = Result::NotPossible;
    LinkOutcome m_outcome = LinkOutcome::Failed;
    std::vector<int> m_rows;
};

} // namespace quillon
