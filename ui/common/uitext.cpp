/*
 * Bridges the string table and Qt text: it fetches texts by id and converts UTF-8 lists to
 * QStringList. It also strips accelerator marks from captions, elides long names to a width in
 * average characters, and installs Qt's own Chinese translation when that language is chosen,
 * swapping it out again on later calls.
 */
#include "ui/common/uitext.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QTranslator>

#include "text/stringtable.h"

namespace quillon {

QString UiText(int baseId)
{
    return QString::fromStdString(Text(baseId));
}

void ApplyToolkitLanguage(int language)
{
    // Holds the one installed translator across calls. Every call first removes and deletes it, so
    // choosing English afterwards leaves no Qt translation installed.
    static QTranslator *translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (language != kChinese || !QCoreApplication::instance())
        return;
    auto *chinese = new QTranslator;
    if (chinese->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(chinese);
        translator = chinese;
    } else {
        // A translation that fails to load is discarded, and Qt's English texts remain.
        delete chinese;
    }
}

QStringList ToQStringList(const std::vector<std::string> &texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

QString WithoutAccelerator(const QString &caption)
{
    // A Chinese caption names its accelerator key in brackets after the text, "(&F)": that goes
    // as a whole.
    QString text;
    text.reserve(caption.size());
    // The first pass drops "(&X)" groups whose X is not '&', '(' or ')'; i += 3 together with the
    // loop's ++i skips all four characters, so "读取(&R)" becomes "读取".
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('(') && i + 3 < caption.size() && caption[i + 1] == QLatin1Char('&')
            && !QStringView(u"&()").contains(caption[i + 2]) && caption[i + 3] == QLatin1Char(')')) {
            i += 3;
            continue;
        }
        text += caption[i];
    }
    QString result;
    result.reserve(text.size());
    // The second pass turns "Save && &Close" into "Save & Close".
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // "&&" stands for one ampersand; a single one marks the accelerator.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                result += text[++i];
            continue;
        }
        result += text[i];
    }
    return result;
}

QString ElidedName(const QString &text, const QFont &font, int averageChars)
{
    const QFontMetrics metrics(font);
    // For example, 60 average characters at 7 pixels each allow 420 pixels, and the ellipsis goes
    // in the middle.
    return metrics.elidedText(text, Qt::ElideMiddle, metrics.averageCharWidth() * averageChars);
}

} // namespace quillon
