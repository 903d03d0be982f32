#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

#include "ui/common/helpcontext.h"

namespace quillon {

/// One topic of the manual that F1 or a Help command can ask for: a context (the channel table's
/// columns have one each; None for the others) and/or a name (a window's objectName or an area of
/// the main window), and where it is in the manual.
struct HelpTopic {
    HelpContext context;
    const char *name;
    const char *page;   ///< file in docs/manual/<language>/
    const char *anchor; ///< anchor on that page; empty for the top of the page
};

/// Every topic, in one table.
const std::vector<HelpTopic> &HelpTopics();

/// The topic of `context`; none for HelpContext::None.
std::optional<HelpTopic> FindHelpTopic(HelpContext context);
/// The same for a context number from a widget's "helpTopic" property; none for a number that
/// names no topic.
std::optional<HelpTopic> FindHelpTopic(int contextNumber);
std::optional<HelpTopic> FindHelpTopic(const QString &name);

/// The page of the manual's contents.
HelpTopic HelpContentsTopic();

/// Where `topic` is in the compiled-in manual for `language` (0 English, 1 Chinese):
/// qrc:/manual/en/channels.html#rx-freq and the like.
QUrl HelpTopicUrl(const HelpTopic &topic, int language);

} // namespace quillon
