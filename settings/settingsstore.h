#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace quillon {

/// The application's persistent settings: an INI file, by default in the user's configuration
/// folder, holding named text values under the key "SoftWare/Zerith/Quillon".
///
/// Names (of the key's parts and of values) are compared without regard to case: reading
/// "Language" finds "language", and writing keeps the spelling already in the file.
class SettingsStore {
public:
    /// The key under which the application keeps its values.
    static const QString kKey;

    /// Opens the store in `fileName`, or the user's standard one when `fileName` is empty.
    explicit SettingsStore(const QString &fileName = QString());
    ~SettingsStore();

    QString fileName() const;

    /// The text of value `name` (a path below the key, such as "Ports/COM1"); empty when the
    /// value is missing or the store cannot be read.
    QString value(const QString &name) const;
    /// Writes value `name` and flushes the file; false when it cannot be written.
    bool setValue(const QString &name, const QString &text);

    /// The language index kept in the store: 1 for Chinese, 0 for everything else (a missing,
    /// empty or unreadable value, or a number that is no language).
    int language() const;
    bool setLanguage(int language);

private:
    QString resolve(const QString &name) const;

    std::unique_ptr<QSettings> m_settings;
    bool m_readable = true;
};

} // namespace quillon
