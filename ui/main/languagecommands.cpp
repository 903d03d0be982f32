/*
 * Drives the two language actions: each one's trigger calls switchTo, which stores the language
 * index, hands it to the toolkit, moves the check marks and emits languageChanged so that the
 * window can set its texts again.
 */
#include "ui/main/languagecommands.h"

#include <QAction>

#include "text/stringtable.h"
#include "ui/common/uitext.h"

namespace quillon {

LanguageCommands::LanguageCommands(QAction *english, QAction *chinese, QObject *parent)
    : QObject(parent), m_english(english), m_chinese(chinese)
{
    setObjectName(QStringLiteral("LanguageCommands"));
    connect(m_english, &QAction::triggered, this, [this] { switchTo(kEnglish); });
    connect(m_chinese, &QAction::triggered, this, [this] { switchTo(kChinese); });
    checkItems();
}

void LanguageCommands::switchTo(int language)
{
    // Any value other than kChinese falls back to English, so switchTo(7) sets English.
    SetLanguageIndex(language == kChinese ? kChinese : kEnglish);
    ApplyToolkitLanguage(LanguageIndex());
    checkItems();
    emit languageChanged();
}

void LanguageCommands::checkItems()
{
    m_english->setChecked(LanguageIndex() == kEnglish);
    m_chinese->setChecked(LanguageIndex() == kChinese);
}

} // namespace quillon

#include "moc_languagecommands.cpp"
