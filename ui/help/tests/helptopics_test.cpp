// The manual: every topic F1 can ask for is a page and an anchor in both languages, every link
// between the pages leads somewhere, and the window opens a topic in the language asked for.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <tuple>

#include "model/bandtable.h"
#include "model/channeledit.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/help/helplauncher.h"
#include "ui/help/helptopics.h"
#include "ui/help/helpwindow.h"

using namespace quillon;

namespace {

/// The anchors a QTextBrowser can scroll to on the page at `url` (fragment ignored).
QSet<QString> anchorsOf(const QUrl &url, QString *plainText)
{
    // A fresh browser loads the page with its fragment cleared, so the whole page is parsed.
    // Anchors are gathered from the char format of every fragment of every block.
    QTextBrowser browser;
    QUrl page = url;
    page.setFragment(QString());
    browser.setSource(page);
    QSet<QString> anchors;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString &name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
    *plainText = browser.document()->toPlainText();
    // The plain text goes out through plainText, which callers must pass as a valid pointer, so
    // they can check that the page is not empty.
    return anchors;
}

bool pageExists(const QUrl &url)
{
    // The pages are Qt resources, so a URL path such as /manual/en/index.html is looked up as
    // :/manual/en/index.html.
    return QFile::exists(QLatin1Char(':') + url.path());
}

} // namespace

class HelpTopicsTest : public QObject {
    Q_OBJECT
private slots:
    // There is one row for each topic in each language, named like name/en, so a failure names the
    // topic and language.
    void everyTopicExistsInBothLanguages_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<int>("language");
        for (const HelpTopic &topic : HelpTopics())
            for (int language : {kEnglish, kChinese})
                QTest::addRow("%s/%s", topic.name, language == kEnglish ? "en" : "zh")
                    << QString::fromLatin1(topic.name) << language;
    }

    void everyTopicExistsInBothLanguages()
    {
        QFETCH(QString, topic);
        QFETCH(int, language);
        // Dereferencing relies on every name that HelpTopics lists being found again by
        // FindHelpTopic.
        const HelpTopic found = *FindHelpTopic(topic);
        const QUrl url = HelpTopicUrl(found, language);
        QVERIFY2(pageExists(url), qPrintable(url.toString()));
        QString text;
        const QSet<QString> anchors = anchorsOf(url, &text);
        QVERIFY(!text.trimmed().isEmpty());
        // An empty anchor means the topic is a whole page, so an anchor is checked only when the
        // topic has one.
        if (*found.anchor)
            QVERIFY2(anchors.contains(QLatin1String(found.anchor)), qPrintable(url.toString()));
    }

    // What the channel table sets as its topic, column by column, is in the table of topics and
    // leads to that column's section.
    void everyColumnTopicOfTheChannelTableLeadsToItsSection()
    {
        Document document;
        ChannelGrid grid(document);
        // Each column that sets its own topic comes with the context the grid must report and the
        // anchor it must lead to in channels.html.
        const std::tuple<Column, HelpContext, const char *> columns[] = {
            {Column::RxFreq, HelpContext::RxFreq, "rx-freq"},    {Column::TxFreq, HelpContext::TxFreq, "tx-freq"},
            {Column::Decode, HelpContext::Decode, "decode"},     {Column::Encode, HelpContext::Encode, "encode"},
            {Column::TxPower, HelpContext::TxPower, "tx-power"}, {Column::ScanAdd, HelpContext::ScanAdd, "scan-add"},
        };
        for (const auto &[column, context, anchor] : columns) {
            // Row 5 is arbitrary; the topic checked depends on the column only.
            grid.setCurrentCell(5, static_cast<int>(column));
            QCOMPARE(grid.helpTopic(), HelpContextNumber(context));
            const auto topic = FindHelpTopic(grid.helpTopic());
            QVERIFY2(topic, qPrintable(QString::number(grid.helpTopic())));
            QCOMPARE(topic->context, context);
            QCOMPARE(QLatin1String(topic->page), QLatin1String("channels.html"));
            QCOMPARE(QLatin1String(topic->anchor), QLatin1String(anchor));
        }
        // No context is no topic, by name or by number.
        QVERIFY(!FindHelpTopic(HelpContext::None));
        // The context number of None must not be found either, so the lookup by number agrees with
        // the lookup by context.
        QVERIFY(!FindHelpTopic(HelpContextNumber(HelpContext::None)));
        // Other columns keep the last column topic, which F1 still finds.
        for (int column = static_cast<int>(Column::WideNarrow); column < kColumnCount; ++column) {
            grid.setCurrentCell(5, column);
            QVERIFY(FindHelpTopic(grid.helpTopic()));
        }
    }

    void everyLinkBetweenThePagesLeadsToAPageAndAnchor_data()
    {
        QTest::addColumn<QString>("page");
        // Every HTML file in both languages' resource folders becomes a row, so a new page is
        // checked without any change to the test.
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh")})
            for (const QString &file : QDir(QStringLiteral(":/manual/") + language).entryList({"*.html"}))
                QTest::newRow(qPrintable(language + QLatin1Char('/') + file))
                    << QStringLiteral("/manual/%1/%2").arg(language, file);
    }

    void everyLinkBetweenThePagesLeadsToAPageAndAnchor()
    {
        QFETCH(QString, page);
        QFile file(QLatin1Char(':') + page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const QUrl base(QStringLiteral("qrc:") + page);
        // The pattern finds only double-quoted href values; links written any other way are not
        // checked.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (auto match = href.globalMatch(html); match.hasNext();) {
            // Links resolve against the page's qrc URL, e.g. ../zh/channels.html#decode on
            // qrc:/manual/en/index.html becomes qrc:/manual/zh/channels.html#decode.
            const QUrl target = base.resolved(QUrl(match.next().captured(1)));
            // Style sheet links are left out of the page and anchor checks.
            if (target.path().endsWith(QLatin1String(".css")))
                continue;
            QVERIFY2(pageExists(target), qPrintable(target.toString()));
            if (target.hasFragment()) {
                QString text;
                // The fragment must name an anchor on the target page as a QTextBrowser parses it.
                QVERIFY2(anchorsOf(target, &text).contains(target.fragment()), qPrintable(target.toString()));
            }
        }
    }

    void showTopicOpensThePageInTheLanguageAskedFor()
    {
        HelpWindow window;
        QElapsedTimer clock;
        clock.start();
        // The elapsed time is only logged, never compared, so a slow machine does not fail the
        // test.
        QVERIFY(window.showTopic(HelpContext::Decode, kChinese));
        qInfo("manual opened at a topic in %lld ms", static_cast<long long>(clock.elapsed()));
        QCOMPARE(window.browser()->source(), QUrl(QStringLiteral("qrc:/manual/zh/channels.html#decode")));
        // The Chinese title is taken from the string table, while the English title below is
        // checked against literal text.
        QCOMPARE(window.windowTitle(), QString::fromStdString(StringTable::instance().text(9300, kChinese)));
        QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("解码")));

        // This topic is a whole page, so the expected source has no fragment.
        QVERIFY(window.showTopic(QStringLiteral("FrmOpSign"), kEnglish));
        QCOMPARE(window.browser()->source(), QUrl(QStringLiteral("qrc:/manual/en/features.html")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quillon Manual"));

        // An unknown topic shows the contents.
        constexpr int kNoSuchContext = 4711;
        // Both the number overload and the name overload give false for an unknown topic and leave
        // the English contents page shown.
        QVERIFY(!window.showTopic(kNoSuchContext, kEnglish));
        QCOMPARE(window.browser()->source().path(), QStringLiteral("/manual/en/index.html"));
        QVERIFY(!window.showTopic(QStringLiteral("noSuchWindow"), kEnglish));
        QCOMPARE(window.browser()->source().path(), QStringLiteral("/manual/en/index.html"));
    }

    void theHelpFileInTheApplicationFolderWinsOverTheManual()
    {
        // An empty temporary folder holds no help file, so the launcher falls back to the built-in
        // manual window.
        QTemporaryDir folder;
        const QString path = folder.path() + QLatin1Char('/');
        HelpLauncher without(path);
        QVERIFY(!without.usesHelpFile());
        without.showTopic(HelpContext::RxFreq, kEnglish);
        QVERIFY(without.window());
        // After one showTopic the launcher has created its window, and the window shows the
        // rx-freq anchor.
        QCOMPARE(without.window()->browser()->source().fragment(), QStringLiteral("rx-freq"));

        // An empty file under the help file's name is enough to make a launcher created afterwards
        // report usesHelpFile.
        QFile chm(path + HelpLauncher::kHelpFileName);
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.close();
        HelpLauncher with(path);
        QVERIFY(with.usesHelpFile());
    }
};

// The test program's main looks this factory up by the test file's name.
std::unique_ptr<QObject> makeHelpTopicsTest()
{
    return std::make_unique<HelpTopicsTest>();
}

#include "helptopics_test.moc"
