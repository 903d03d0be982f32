#include "files/backupstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <utility>

#include "files/filestore.h"

namespace quillon {
namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd_HHmmss");
const QString kSubfolder = QStringLiteral("backups");
const QString kOrganization = QStringLiteral("Zerith");
const QString kApplication = QStringLiteral("Quillon");

/// A backup's name: the time, the kind, an optional counter for several in one second.
const QRegularExpression &backupName()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{6})_(read|write)(-\\d+)?\\.dat$"));
    return pattern;
}

} // namespace

BackupStore::BackupStore(QString folder, Clock clock) : m_folder(std::move(folder)), m_clock(std::move(clock)) {}

QString BackupStore::DefaultFolder()
{
    // quillon-cli has a name of its own; both faces keep their backups under the application's.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(kOrganization);
    QCoreApplication::setApplicationName(kApplication);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
    return data + QLatin1Char('/') + kSubfolder;
}

QString BackupStore::keep(const MemoryImage::Bytes &image, Kind kind, QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(m_folder);
        return QString();
    }
    const QString stem = m_clock().toString(kTimeFormat)
                         + (kind == Kind::Read ? QStringLiteral("_read") : QStringLiteral("_write"));
    QString path = m_folder + QLatin1Char('/') + stem + QStringLiteral(".dat");
    for (int counter = 2; QFileInfo::exists(path); ++counter)
        path = m_folder + QLatin1Char('/') + stem + QStringLiteral("-%1.dat").arg(counter);
    FileError failure;
    if (!SaveDataFile(path, image, &failure)) {
        *error = FileErrorText(failure);
        return QString();
    }
    return path;
}

int BackupStore::prune()
{
    const QDateTime oldest = m_clock().addYears(-1);
    int removed = 0;
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        const auto match = backupName().match(name);
        if (!match.hasMatch())
            continue;
        const QDateTime made = QDateTime::fromString(match.captured(1), kTimeFormat);
        if (made.isValid() && made < oldest && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace quillon
