#include "ui/signalling/signalformat.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>

#include "text/stringtable.h"

namespace quillon {

double LeadingNumber(const QString &text)
{
    double value = 0;
    double scale = 0; // 0 before the full stop, then 0.1, 0.01 ...
    for (QChar c : text) {
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            const int digit = c.unicode() - '0';
            if (scale == 0) {
                value = value * 10 + digit;
            } else {
                value += digit * scale;
                scale /= 10;
            }
        } else if (c == u'.' && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return value;
}

long long LeadingInteger(const QString &text)
{
    constexpr long long kCeiling = 1000000000000LL;
    long long value = 0;
    for (QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            break;
        value = std::min(kCeiling, value * 10 + (c.unicode() - '0'));
    }
    return value;
}

long long ToTenths(double value)
{
    return std::llround(value * 10);
}

QString TenthsText(long long tenths)
{
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    return sign + QString::number(magnitude / 10) + QLatin1Char('.') + QString::number(magnitude % 10);
}

QString OneDecimal(double value)
{
    return TenthsText(ToTenths(value));
}

void FillList(QComboBox *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
}

int ListIndex(unsigned value, int count, int fallback)
{
    return value < static_cast<unsigned>(count) ? static_cast<int>(value) : fallback;
}

} // namespace quillon
