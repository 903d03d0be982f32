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
///
/// Only an ordinary file that reads as settings (or a missing one) is used. Anything else at the
/// path (a device, a pipe, a folder, a data file given by mistake, a file that cannot be read) is
/// neither read nor written: values read as empty, writes fail, and `problem()` says why.
///
/// While the file holds the service password's digest, it is readable and writable by its owner
/// alone: it is made so before the digest is first written and again after every write.
class SettingsStore {
public:
    /// The key under which the application keeps its values.
    static const QString kKey;

    /// Opens the store in `fileName`, or the user's standard one when `fileName` is empty.
    explicit SettingsStore(const QString &fileName = QString());
    ~SettingsStore();

    QString fileName() const;

    /// Why the store is not used, as one English line for standard error; empty when it is.
    QString problem() const { return m_problem; }

    /// The text of value `name` (a path below the key, such as "Ports/COM1"); empty when the
    /// value is missing or the store cannot be read.
    QString value(const QString &name) const;
    /// Reads the file again, so that values another program wrote since (quillon-cli
    /// service-password while the application runs) are seen. A file not used from the start
    /// stays unused.
    void reload();

    /// Writes value `name` and flushes the file; false when it cannot be written.
    bool setValue(const QString &name, const QString &text);

    /// The language index kept in the store: 1 for Chinese, 0 for everything else (a missing,
    /// empty or unreadable value, or a number that is no language).
    int language() const;
    bool setLanguage(int language);

private:
    QString resolve(const QString &name) const;

    std::unique_ptr<QSettings> m_settings; ///< null while the file is not used
    QString m_fileName;
    QString m_problem;
};

} // namespace quillon
