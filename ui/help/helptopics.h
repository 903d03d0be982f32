#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace quillon {

/// One topic of the manual that F1 or a Help command can ask for: a context number (the channel
/// table's columns have 7007-7012; 0 = none) and/or a name (a window's objectName or an area of
/// the main window), and where it is in the manual.
struct HelpTopic {
    int context;
    const char *name;
    const char *page;   ///< file in docs/manual/<language>/
    const char *anchor; ///< anchor on that page; empty for the top of the page
};

/// Every topic, in one table.
const std::vector<HelpTopic> &HelpTopics();

std::optional<HelpTopic> FindHelpTopic(int context);
std::optional<HelpTopic> FindHelpTopic(const QString &name);

/// The page of the manual's contents.
HelpTopic HelpContentsTopic();

/// Where `topic` is in the compiled-in manual for `language` (0 English, 1 Chinese):
/// qrc:/manual/en/channels.html#rx-freq and the like.
QUrl HelpTopicUrl(const HelpTopic &topic, int language);

} // namespace quillon
