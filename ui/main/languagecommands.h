#pragma once

#include <QObject>

class QAction;

namespace quillon {

/// Settings > Language: English and Chinese, the check mark on the language in use, and the switch
/// of the application's language (the string table's and the toolkit's own texts).
class LanguageCommands : public QObject {
    Q_OBJECT

public:
    LanguageCommands(QAction *english, QAction *chinese, QObject *parent = nullptr);

    /// Sets the language (kEnglish or kChinese) and tells languageChanged.
    void switchTo(int language);

signals:
    /// Every text of the window is to be set again.
    void languageChanged();

private:
    void checkItems();

    QAction *m_english;
    QAction *m_chinese;
};

} // namespace quillon
