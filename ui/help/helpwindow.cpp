/*
 * Shows the manual pages built into the program in a window of its own, with a toolbar of Back,
 * Forward and Contents. Each showTopic overload looks up a topic and hands it to open, or hands
 * over the contents page when no topic is found. open settles the language, retitles the window
 * and points the browser at the topic's URL. The browser's history signals enable Back and
 * Forward. A new source under /manual/zh/ switches m_language, so following a link to the other
 * language also switches the window's own texts.
 */
#include "ui/help/helpwindow.h"

#include <QAction>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/help/helptopics.h"

namespace quillon {
namespace {

constexpr int kWidthPx = 720;
constexpr int kHeightPx = 640;

// Fetches the text for baseId in the given language from the shared string table and turns the
// std::string into a QString.
QString languageText(int baseId, int language)
{
    return QString::fromStdString(StringTable::instance().text(baseId, language));
}

} // namespace

// Qt::Window makes the help a top-level window even when a parent is given, so it is not drawn
// inside that parent.
HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    m_toolBar = new QToolBar(this);
    // The captions stay empty here; applyLanguageTexts at the end of the constructor fills in all
    // three.
    m_back = m_toolBar->addAction(QString());
    m_back->setShortcut(QKeySequence::Back);
    m_forward = m_toolBar->addAction(QString());
    m_forward->setShortcut(QKeySequence::Forward);
    m_contents = m_toolBar->addAction(QString());
    // Both start disabled because the history is empty; the connections below then keep them in
    // step with backwardAvailable and forwardAvailable.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_browser);
    resize(kWidthPx, kHeightPx);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    // Contents reopens the contents page in whichever language is shown at that moment.
    connect(m_contents, &QAction::triggered, this, [this] { open(HelpContentsTopic(), m_language); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    // The pages link to the other language's page; the window's own texts follow.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        // Any path outside /manual/zh/ counts as English, e.g. qrc:/manual/en/index.html gives
        // kEnglish.
        const int language = url.path().startsWith(QLatin1String("/manual/zh/")) ? kChinese : kEnglish;
        // The texts are reapplied only on a real change; open has already applied them before it
        // calls setSource.
        if (language != m_language) {
            m_language = language;
            applyLanguageTexts();
        }
    });
    applyLanguageTexts();
}

bool HelpWindow::showTopic(HelpContext context, int language)
{
    const auto topic = FindHelpTopic(context);
    open(topic.value_or(HelpContentsTopic()), language);
    // The result only tells the caller whether the topic was found; some page is shown either way.
    return topic.has_value();
}

bool HelpWindow::showTopic(int contextNumber, int language)
{
    // Any int is cast through and FindHelpTopic decides whether it names a topic, so an unknown
    // number such as 4711 shows the contents and gives false.
    return showTopic(static_cast<HelpContext>(contextNumber), language);
}

bool HelpWindow::showTopic(const QString &name, int language)
{
    const auto topic = FindHelpTopic(name);
    open(topic.value_or(HelpContentsTopic()), language);
    return topic.has_value();
}

void HelpWindow::open(const HelpTopic &topic, int language)
{
    // Every value other than kChinese falls back to English, so m_language holds one of the two.
    // The texts are applied before setSource, so the sourceChanged handler then sees no change.
    m_language = language == kChinese ? kChinese : kEnglish;
    applyLanguageTexts();
    m_browser->setSource(HelpTopicUrl(topic, m_language));
}

void HelpWindow::applyLanguageTexts()
{
    setWindowTitle(languageText(text::ManualTitle, m_language));
    m_back->setText(languageText(text::Back, m_language));
    m_forward->setText(languageText(text::Forward, m_language));
    m_contents->setText(languageText(text::Contents, m_language));
}

} // namespace quillon

#include "moc_helpwindow.cpp"
