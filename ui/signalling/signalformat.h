#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include "model/decimaltext.h"
#include "model/fieldvalue.h"
#include "model/memoryimage.h"
#include "ui/common/uitext.h"

class QComboBox;

namespace quillon {

/// The number at the start of `text`, read exactly: digits with at most one full stop ("12.5x"
/// is 12.5); 0 when the text does not start with one.
DecimalText LeadingNumber(const QString &text);
/// The whole number at the start of `text` (digits only; 0 when there are none). Very long digit
/// runs saturate instead of overflowing.
long long LeadingInteger(const QString &text);
/// A count of tenths written with exactly one decimal ("3217" gives "321.7").
QString TenthsText(long long tenths);
/// The number at the start of `text` rounded to tenths (half up) and written with exactly one
/// decimal ("0.0" format): "512.35" gives "512.4".
QString OneDecimal(const QString &text);

/// The characters of `text` that have a single-byte code, as those codes; the others have no
/// stored form and are left out.
std::string SingleByteCodes(const QString &text);
/// Single-byte codes read from the image as text.
QString FromSingleByteCodes(const std::string &codes);

/// Replaces the items of `list`.
void FillList(QComboBox *list, const QStringList &items);
/// Fills `list` with the items of a List or Number value type, in the current language.
void FillList(QComboBox *list, const layout::ValueType &type);
/// Chooses the item of `list` that `field` holds under `type` (the fallback item for a stored
/// value outside the list).
void LoadList(QComboBox *list, const MemoryImage &image, layout::Field field, const layout::ValueType &type);
/// Writes the chosen item of `list` into `field` under `type`.
void StoreList(const QComboBox *list, MemoryImage &image, layout::Field field, const layout::ValueType &type);

} // namespace quillon
