#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include "files/filestore.h"
#include "settings/servicepassword.h"

namespace quillon {
namespace {

/// Largest settings file read; the application keeps a handful of short values.
constexpr qint64 kMaxSettingsSize = 1024 * 1024;

/// The user's standard store: Zerith/Quillon.ini in the user's configuration folder.
QString standardFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Zerith/Quillon.ini");
}

/// True for text an INI file may hold: UTF-8 without control characters, every line empty, a
/// ";" comment, a [section], a name=value pair or the continuation of a value ended by "\".
bool readsAsSettings(const Bytes &content)
{
    const QByteArray bytes(reinterpret_cast<const char *>(content.data()), static_cast<qsizetype>(content.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    bool continued = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        for (const QChar c : line) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return false;
        }
        const QString trimmed = line.trimmed();
        const bool fits = continued || trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))
                          || (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
                          || trimmed.contains(QLatin1Char('='));
        if (!fits)
            return false;
        continued = trimmed.endsWith(QLatin1Char('\\'));
    }
    return true;
}

/// Why the file at `path` may not be used as the store; empty when it may.
QString checkStore(const QString &path)
{
    const QString usedInstead = QStringLiteral("; the settings are neither read nor kept, and the language is English");
    switch (KindOfPath(path)) {
    case PathKind::Missing:
        return QString(); // made at the first write
    case PathKind::Folder:
    case PathKind::Special:
        return QStringLiteral("the settings file %1 is not an ordinary file%2").arg(path, usedInstead);
    case PathKind::RegularFile:
        break;
    }
    Bytes content;
    FileError error;
    if (!ReadFileBounded(path, kMaxSettingsSize, &content, &error)) {
        if (error.fault == FileFault::TooLarge)
            return QStringLiteral("%1 is too large to be a settings file; it is left unchanged%2").arg(path, usedInstead);
        return QStringLiteral("cannot read the settings file %1: %2%3").arg(path, FileErrorText(error), usedInstead);
    }
    if (!readsAsSettings(content))
        return QStringLiteral("%1 does not read as a settings file; it is left unchanged%2").arg(path, usedInstead);
    return QString();
}

/// Makes the file at `path` readable and writable by its owner alone, creating it (and its
/// folder) empty when it does not exist yet, so that it never exists with wider rights.
bool restrictToOwner(const QString &path)
{
    constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(path);
    if (!file.exists()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
            return false;
        file.close();
    }
    return file.setPermissions(kOwnerOnly);
}

} // namespace

const QString SettingsStore::kKey = QStringLiteral("SoftWare/Zerith/Quillon");

SettingsStore::SettingsStore(const QString &fileName)
    : m_fileName(fileName.isEmpty() ? standardFileName() : fileName)
{
    // QSettings reads the file as soon as it is made: a pipe would keep it waiting forever.
    m_problem = checkStore(m_fileName);
    if (!m_problem.isEmpty())
        return;
    m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    if (m_settings->status() != QSettings::NoError) {
        m_problem = QStringLiteral("cannot read the settings file %1; the settings are neither read nor kept, and the "
                                   "language is English")
                        .arg(m_fileName);
        m_settings.reset();
    }
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::fileName() const
{
    return m_fileName;
}

// The spelling in the file of the full path kKey/name. An existing value is found whatever the
// case of its parts; for a new one, the parts that lead to it keep the spelling already in the
// file and the rest keep the spelling asked for.
QString SettingsStore::resolve(const QString &name) const
{
    const QString wanted = kKey + QLatin1Char('/') + name;
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys) {
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return key;
    }
    QStringList parts = wanted.split(QLatin1Char('/'));
    int bestLength = 0;
    QStringList bestSpelling;
    for (const QString &key : keys) {
        const QStringList existing = key.split(QLatin1Char('/'));
        int length = 0;
        while (length < existing.size() - 1 && length < parts.size() - 1
               && existing[length].compare(parts[length], Qt::CaseInsensitive) == 0)
            ++length;
        if (length > bestLength) {
            bestLength = length;
            bestSpelling = existing.mid(0, length);
        }
    }
    for (int i = 0; i < bestLength; ++i)
        parts[i] = bestSpelling[i];
    return parts.join(QLatin1Char('/'));
}

QString SettingsStore::value(const QString &name) const
{
    if (!m_settings)
        return {};
    return m_settings->value(resolve(name)).toString();
}

void SettingsStore::reload()
{
    // A pipe or a data file that took the file's place since the start is not read.
    if (!m_settings || !checkStore(m_fileName).isEmpty())
        return;
    m_settings->sync(); // writes nothing pending (every write is flushed) and reads the file again
}

bool SettingsStore::setValue(const QString &name, const QString &text)
{
    // Whatever took the file's place since the start (a pipe, a data file) is left alone: writing
    // reads the file again first and then replaces it.
    if (!m_settings || !checkStore(m_fileName).isEmpty())
        return false;
    // The file is made owner-only before the digest goes in, so that it is never readable by
    // others with it; every rewrite keeps it so while the digest is there.
    const bool ownerOnly = (!text.isEmpty() && name.compare(ServicePassword::kValueName, Qt::CaseInsensitive) == 0)
                           || !value(ServicePassword::kValueName).isEmpty();
    if (ownerOnly && !restrictToOwner(m_fileName))
        return false;
    m_settings->setValue(resolve(name), text);
    m_settings->sync();
    if (ownerOnly && !restrictToOwner(m_fileName))
        return false;
    return m_settings->status() == QSettings::NoError;
}

int SettingsStore::language() const
{
    // The number at the start of the text; no number counts as 0.
    const QString text = value(QStringLiteral("Language")).trimmed();
    int digits = 0;
    while (digits < text.size() && digits < 9 && text[digits] >= QLatin1Char('0') && text[digits] <= QLatin1Char('9'))
        ++digits;
    return text.left(digits).toInt() == 1 ? 1 : 0;
}

bool SettingsStore::setLanguage(int language)
{
    return setValue(QStringLiteral("Language"), QString::number(language));
}

} // namespace quillon
