#include "ui/help/helptopics.h"

#include "text/stringtable.h"

namespace quillon {

const std::vector<HelpTopic> &HelpTopics()
{
    static const std::vector<HelpTopic> topics = {
        // The manual's contents.
        {0, "contents", "index.html", "contents"},
        // The channel table's columns, as the table and its editors set them.
        {7007, "RxFreq", "channels.html", "rx-freq"},
        {7008, "TxFreq", "channels.html", "tx-freq"},
        {7009, "Decode", "channels.html", "decode"},
        {7010, "Encode", "channels.html", "encode"},
        {7011, "TxPower", "channels.html", "tx-power"},
        {7012, "ScanAdd", "channels.html", "scan-add"},
        // The areas of the main window.
        {0, "frmMain", "channels.html", ""},
        {0, "ChannelGrid", "channels.html", "editing"},
        {0, "MenuBar", "menus.html", ""},
        {0, "tlbActions", "menus.html", "toolbar"},
        {0, "PicButtons", "buttons.html", ""},
        {0, "PicGUI", "panel.html", ""},
        {0, "TxtStatus", "status.html", "status-window"},
        {0, "staDateTime", "status.html", "status-bar"},
        // Work with the radio and with files.
        {0, "Transfer", "transfers.html", ""},
        {0, "VerifyAfterWrite", "transfers.html", "verify"},
        {0, "Backups", "transfers.html", "backups"},
        {0, "CommunicationPort", "transfers.html", "port"},
        {0, "Files", "files.html", ""},
        {0, "CommandLine", "cli.html", ""},
        // The other windows, by their objectName.
        {0, "frmAbout", "index.html", ""},
        {0, "FrmOpSign", "features.html", ""},
        {0, "frmEmbMsg", "features.html", "message"},
        {0, "frmRadio", "auxiliary.html", "radio"},
        {0, "frmSelColumns", "auxiliary.html", "columns"},
        {0, "frmMemoryMap", "auxiliary.html", "memory-map"},
        {0, "frmLogin", "service.html", ""},
        {0, "frmAdv", "service.html", ""},
        {0, "frmBackups", "transfers.html", "backups-window"},
    };
    return topics;
}

std::optional<HelpTopic> FindHelpTopic(int context)
{
    if (context == 0)
        return std::nullopt;
    for (const HelpTopic &topic : HelpTopics())
        if (topic.context == context)
            return topic;
    return std::nullopt;
}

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
    url.setPath(QStringLiteral("/manual/%1/%2")
                    .arg(language == kChinese ? QStringLiteral("zh") : QStringLiteral("en"),
                         QLatin1String(topic.page)));
    if (*topic.anchor)
        url.setFragment(QLatin1String(topic.anchor));
    return url;
}

} // namespace quillon
