/*
 * Helpers shared by the signalling pages: they read numbers from typed text, turn text into
 * single-byte codes and back, and move a list control's choice to and from a field of the memory
 * image through layout's value types.
 */
#include "ui/signalling/signalformat.h"

#include <QComboBox>

#include <algorithm>

#include "model/signallinglayout.h"
#include "text/stringtable.h"

namespace quillon {

DecimalText LeadingNumber(const QString &text)
{
    // Only ASCII digits and the full stop can belong to the number.
    return DecimalText::Leading(text.toLatin1().toStdString());
}

long long LeadingInteger(const QString &text)
{
    constexpr long long kCeiling = 1000000000000LL;
    long long value = 0;
    for (QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            break;
        // The value is capped at 10^12 on every step and value * 10 stays within long long, so
        // "9999999999999" gives 1000000000000.
        value = std::min(kCeiling, value * 10 + (c.unicode() - '0'));
    }
    return value;
}

QString TenthsText(long long tenths)
{
    return QString::fromStdString(layout::NumberText(layout::TwoTone::kToneValue, tenths));
}

QString OneDecimal(const QString &text)
{
    // The number is scaled to a count of tenths and written in the TwoTone tone format: "512.35"
    // becomes 5124, then "512.4".
    return TenthsText(LeadingNumber(text).scaled(1));
}

std::string SingleByteCodes(const QString &text)
{
    std::string codes;
    for (QChar c : text)
        if (c.unicode() <= 0xFF)
            codes += static_cast<char>(c.unicode());
    return codes;
}

QString FromSingleByteCodes(const std::string &codes)
{
    return QString::fromLatin1(codes.data(), static_cast<qsizetype>(codes.size()));
}

void FillList(QComboBox *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
}

void FillList(QComboBox *list, const layout::ValueType &type)
{
    QStringList items;
    for (const std::string &item : layout::ListItems(type, LanguageIndex()))
        items << QString::fromStdString(item);
    FillList(list, items);
}

void LoadList(QComboBox *list, const MemoryImage &image, layout::Field field, const layout::ValueType &type)
{
    // ItemOf maps the value read from the field to a list index.
    list->setCurrentIndex(layout::ItemOf(type, layout::ReadValue(image, field, type)));
}

void StoreList(const QComboBox *list, MemoryImage &image, layout::Field field, const layout::ValueType &type)
{
    // A list with no choice (index -1) stores the value of item 0.
    layout::WriteValue(image, field, type, layout::ItemValue(type, std::max(0, list->currentIndex())));
}

} // namespace quillon
