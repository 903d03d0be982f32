#pragma once

namespace quillon {

/// The context numbers of the manual's topics, as the help file (`HelpLauncher::kHelpFileName`)
/// numbers them.
/// A widget names its topic with one of them in its "helpTopic" property (a number there), and
/// the channel table reports the one of its current column. No Qt here, so that any window can
/// name its topic without linking the manual.
enum class HelpContext : int {
    None = 0, ///< no topic by number: the contents, or the topic of the widget's objectName
    // The channel table's columns, RX Freq to Scan Add in column order.
    RxFreq = 7007,
    TxFreq = 7008,
    Decode = 7009,
    Encode = 7010,
    TxPower = 7011,
    ScanAdd = 7012,
};

/// The number of `context`, as a widget's "helpTopic" property carries it.
constexpr int HelpContextNumber(HelpContext context)
{
    return static_cast<int>(context);
}

} // namespace quillon
