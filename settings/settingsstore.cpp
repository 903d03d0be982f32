#include "settings/settingsstore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace quillon {

const QString SettingsStore::kKey = QStringLiteral("SoftWare/Zerith/Quillon");

SettingsStore::SettingsStore(const QString &fileName)
    : m_settings(fileName.isEmpty()
                     ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                   QStringLiteral("Zerith"), QStringLiteral("Quillon"))
                     : std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
    const QFileInfo file(m_settings->fileName());
    m_readable = m_settings->status() == QSettings::NoError && (!file.exists() || file.isReadable());
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::fileName() const
{
    return m_settings->fileName();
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
    if (!m_readable)
        return {};
    return m_settings->value(resolve(name)).toString();
}

bool SettingsStore::setValue(const QString &name, const QString &text)
{
    m_settings->setValue(resolve(name), text);
    m_settings->sync();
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
