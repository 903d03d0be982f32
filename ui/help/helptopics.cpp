/*
 * Keeps every manual topic in one static table that is built on first use. Lookups by context or
 * by name scan it in order and return the first match. HelpTopicUrl turns a topic into a qrc URL
 * of the built-in manual, choosing the language folder.
 */
#include "ui/help/helptopics.h"

#include "text/stringtable.h"

namespace quillon {

const std::vector<HelpTopic> &HelpTopics()
{
    // The contents entry must stay first, because HelpContentsTopic returns front().
    static const std::vector<HelpTopic> topics = {
        // The manual's contents.
        {HelpContext::None, "contents", "index.html", "contents"},
        // The channel table's columns, as the table and its editors set them.
        {HelpContext::RxFreq, "RxFreq", "channels.html", "rx-freq"},
        {HelpContext::TxFreq, "TxFreq", "channels.html", "tx-freq"},
        {HelpContext::Decode, "Decode", "channels.html", "decode"},
        {HelpContext::Encode, "Encode", "channels.html", "encode"},
        {HelpContext::TxPower, "TxPower", "channels.html", "tx-power"},
        {HelpContext::ScanAdd, "ScanAdd", "channels.html", "scan-add"},
        // The areas of the main window.
        {HelpContext::None, "frmMain", "channels.html", ""},
        {HelpContext::None, "ChannelGrid", "channels.html", "editing"},
        {HelpContext::None, "MenuBar", "menus.html", ""},
        {HelpContext::None, "tlbActions", "menus.html", "toolbar"},
        {HelpContext::None, "PicButtons", "buttons.html", ""},
        {HelpContext::None, "PicGUI", "panel.html", ""},
        {HelpContext::None, "TxtStatus", "status.html", "status-window"},
        {HelpContext::None, "staDateTime", "status.html", "status-bar"},
        // Work with the radio and with files.
        {HelpContext::None, "Transfer", "transfers.html", ""},
        {HelpContext::None, "VerifyAfterWrite", "transfers.html", "verify"},
        {HelpContext::None, "Backups", "transfers.html", "backups"},
        {HelpContext::None, "CommunicationPort", "transfers.html", "port"},
        {HelpContext::None, "Files", "files.html", ""},
        {HelpContext::None, "CommandLine", "cli.html", ""},
        // The other windows, by their objectName.
        {HelpContext::None, "frmAbout", "index.html", ""},
        {HelpContext::None, "FrmOpSign", "features.html", ""},
        {HelpContext::None, "frmEmbMsg", "features.html", "message"},
        {HelpContext::None, "frmRadio", "auxiliary.html", "radio"},
        {HelpContext::None, "frmSelColumns", "auxiliary.html", "columns"},
        {HelpContext::None, "frmMemoryMap", "auxiliary.html", "memory-map"},
        {HelpContext::None, "frmLogin", "service.html", ""},
        {HelpContext::None, "frmAdv", "service.html", ""},
        {HelpContext::None, "frmBackups", "transfers.html", "backups-window"},
    };
    return topics;
}

std::optional<HelpTopic> FindHelpTopic(HelpContext context)
{
    // Many entries carry None, and the contents entry would match first, so None finds nothing and
    // only the column topics are reachable by context.
    if (context == HelpContext::None)
        return std::nullopt;
    for (const HelpTopic &topic : HelpTopics())
        if (topic.context == context)
            return topic;
    return std::nullopt;
}

std::optional<HelpTopic> FindHelpTopic(int contextNumber)
{
    // The enumeration's underlying type is int, so every number converts; one no topic carries
    // finds nothing.
    return FindHelpTopic(static_cast<HelpContext>(contextNumber));
}

// The comparison is case-sensitive. "contents" finds the first entry, and a name used twice would
// give its first entry.
std::optional<HelpTopic> FindHelpTopic(const QString &name)
{
    for (const HelpTopic &topic : HelpTopics())
        if (name == QLatin1String(topic.name))
            return topic;
    return std::nullopt;
}

HelpTopic HelpContentsTopic()
{
    return HelpTopics().front();
}

QUrl HelpTopicUrl(const HelpTopic &topic, int language)
{
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    // RxFreq in Chinese gives qrc:/manual/zh/channels.html#rx-freq; any language other than
    // kChinese gives "en".
    url.setPath(QStringLiteral("/manual/%1/%2")
                    .arg(language == kChinese ? QStringLiteral("zh") : QStringLiteral("en"),
                         QLatin1String(topic.page)));
    // An empty anchor sets no fragment, so "frmMain" opens qrc:/manual/en/channels.html at its
    // top.
    if (*topic.anchor)
        url.setFragment(QLatin1String(topic.anchor));
    return url;
}

} // namespace quillon
