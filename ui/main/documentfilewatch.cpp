#include "ui/main/documentfilewatch.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include "files/datafile.h"
#include "files/filestore.h"

namespace quillon {

FileStamp FileStamp::of(const Bytes &content)
{
    FileStamp stamp;
    stamp.present = true;
    stamp.size = static_cast<qint64>(content.size());
    stamp.sha256 = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(content.data()), stamp.size), QCryptographicHash::Sha256);
    return stamp;
}

DocumentFileWatch::DocumentFileWatch(QWidget *window, QObject *parent) : QObject(parent), m_window(window)
{
    setObjectName(QStringLiteral("DocumentFileWatch"));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DocumentFileWatch::systemReported);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DocumentFileWatch::systemReported);
    if (m_window)
        m_window->installEventFilter(this);
}

FileStamp DocumentFileWatch::stampOf(const QString &path)
{
    if (KindOfPath(path) == PathKind::Missing)
        return {};
    Bytes content;
    FileError error;
    // Nothing larger than a data file is read: such a file is another file, whatever it holds.
    if (ReadFileBounded(path, DataFile::kMaxFileSize, &content, &error))
        return FileStamp::of(content);
    FileStamp stamp;
    stamp.present = true;
    stamp.size = QFileInfo(path).size();
    return stamp;
}

void DocumentFileWatch::follow(const QString &path, const Bytes &content)
{
    m_path = path;
    m_stamp = FileStamp::of(content);
    m_told = m_stamp;
    m_waiting = false;
    watchPath();
}

void DocumentFileWatch::followAsFound(const QString &path)
{
    m_path = path;
    m_stamp = stampOf(path);
    m_told = m_stamp;
    m_waiting = false;
    watchPath();
}

void DocumentFileWatch::stop()
{
    m_path.clear();
    m_stamp = {};
    m_told = {};
    m_waiting = false;
    watchPath();
}

DocumentFileWatch::State DocumentFileWatch::state() const
{
    if (m_path.isEmpty())
        return State::Same;
    const FileStamp now = stampOf(m_path);
    if (now == m_stamp)
        return State::Same;
    return now.present ? State::Changed : State::Removed;
}

void DocumentFileWatch::watchPath()
{
    const QStringList files = m_watcher.files();
    const QStringList folders = m_watcher.directories();
    const QFileInfo info(m_path);
    const QString folder = m_path.isEmpty() ? QString() : info.absolutePath();
    for (const QString &file : files)
        m_watcher.removePath(file);
    for (const QString &watched : folders)
        if (watched != folder)
            m_watcher.removePath(watched);
    if (m_path.isEmpty())
        return;
    // The system's watch of a file belongs to the file, not to its name: after a file was renamed
    // over the path, the watch is made again for the file that has the name now.
    if (info.exists())
        m_watcher.addPath(m_path);
    // The folder tells of a file that is removed, comes back or is renamed over the path.
    if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
}

bool DocumentFileWatch::mayTell() const
{
    // A message over a modal window, a menu or a running transfer (which disables the window)
    // waits until the window is the user's again.
    return m_window && m_window->isActiveWindow() && m_window->isEnabled() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget();
}

void DocumentFileWatch::systemReported()
{
    if (m_path.isEmpty())
        return;
    watchPath();
    if (!m_waiting) {
        m_waiting = true;
        if (!mayTell())
            emit changeWaiting();
    }
    // Looked at from the event loop, once for any number of reports until then.
    if (mayTell())
        QTimer::singleShot(0, this, [this] {
            if (m_waiting && mayTell())
                lookAtFile();
        });
}

bool DocumentFileWatch::eventFilter(QObject *watched, QEvent *event)
{
    // Coming back to the window looks at the file even without a report: a folder on a network
    // share or a full table of system watches reports nothing.
    if (watched == m_window && !m_path.isEmpty() &&
        (event->type() == QEvent::WindowActivate || event->type() == QEvent::EnabledChange))
        QTimer::singleShot(0, this, [this] {
            if (mayTell())
                lookAtFile();
        });
    return QObject::eventFilter(watched, event);
}

void DocumentFileWatch::lookAtFile()
{
    if (m_telling || m_path.isEmpty()) {
        m_waiting = !m_path.isEmpty();
        return;
    }
    m_waiting = false;
    const FileStamp now = stampOf(m_path);
    if (now == m_stamp) {
        // Back to what the window read or wrote: a later change is news again.
        m_told = m_stamp;
        return;
    }
    if (now == m_told)
        return;
    m_told = now;
    m_telling = true;
    emit changedOnDisk(now.present ? State::Changed : State::Removed);
    m_telling = false;
    // Reports that came while the message was open.
    if (m_waiting && mayTell())
        QTimer::singleShot(0, this, [this] {
            if (mayTell())
                lookAtFile();
        });
}

} // namespace quillon

#include "moc_documentfilewatch.cpp"
