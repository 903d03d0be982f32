#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QString>

#include "files/codec.h"

class QWidget;

namespace quillon {

/// What stood at the document's path when the window last read or wrote it: whether a file was
/// there, its size and the SHA-256 of its content. A change is proven by comparing content, so a
/// file touched or written again with the same bytes is no change, while a file renamed over it
/// with other bytes is one.
struct FileStamp {
    bool present = false;
    qint64 size = 0;
    QByteArray sha256;

    /// The stamp of a file holding `content`.
    static FileStamp of(const Bytes &content);
    bool operator==(const FileStamp &other) const
    {
        return present == other.present && size == other.size && sha256 == other.sha256;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

/// Watches the document's data file for other programs: a file changed in place, replaced (a new
/// file renamed over it, as editors and quillon-cli save) or removed. The watch follows the file
/// the window opened or saved last, with the stamp of the content it read or wrote; a change is
/// what the file holds now measured against that stamp, never the mere event of the system.
///
/// The change is told (`changedOnDisk`) only while the window is active and no modal window is
/// open over it: a change made while the user works elsewhere is told when they come back, once,
/// however often the file changed meanwhile. The same state of the file is not told twice.
class DocumentFileWatch : public QObject {
    Q_OBJECT

public:
    /// What the document's file is, measured against the stamp.
    enum class State {
        Same,    ///< what the window read or wrote (or no file is followed)
        Changed, ///< other content, or a file that cannot be read
        Removed, ///< no file at the path any more
    };

    /// Tells changes while `window` is active.
    explicit DocumentFileWatch(QWidget *window, QObject *parent = nullptr);

    /// Follows the file at `path`, which holds `content` (as just read or written).
    void follow(const QString &path, const Bytes &content);
    /// Follows the file at `path` as it stands now (a path whose file was not written).
    void followAsFound(const QString &path);
    /// Follows no file (an untitled document).
    void stop();

    /// The followed path; empty for none.
    QString path() const { return m_path; }
    /// The followed file now, measured against the stamp (the file is read).
    State state() const;

    /// The stamp of what stands at `path` now. A file larger than any data file is stamped by
    /// its size alone; a file that cannot be read has no hash.
    static FileStamp stampOf(const QString &path);

signals:
    /// The followed file has changed, or was removed, since the window read or wrote it; sent
    /// while the window is active, once for each state of the file.
    void changedOnDisk(State state);
    /// The system reported something about the followed file or its folder while the window could
    /// not be told (inactive or under a modal window); it is looked at when the window is next active.
    void changeWaiting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// A report of the system: the file is looked at now when the window is active, else later.
    void systemReported();
    /// Watches the path (again: a file renamed over it or removed drops the system's watch) and
    /// its folder, where a file that comes back or is renamed over it shows up.
    void watchPath();
    /// Compares the file with the stamp and tells a state not told before.
    void lookAtFile();
    bool mayTell() const;

    QPointer<QWidget> m_window;
    QFileSystemWatcher m_watcher;
    QString m_path;
    FileStamp m_stamp;
    /// The state of the file last told, so that it is told once.
    FileStamp m_told;
    /// Something was reported that has not been looked at.
    bool m_waiting = false;
    /// A message about the file is open: reports meanwhile are looked at after it.
    bool m_telling = false;
};

} // namespace quillon
