#pragma once

#include <QStringList>

namespace quillon {

/// The 5-tone standards, in list order ("CCIR1" ... "ZVEI2").
QStringList FiveToneStandardNames();

/// `FiveToneStandardTable`: tone frequency in 0.1 Hz of `digit` (0-15, "0"-"9" then "A"-"F") in
/// `standard` (0-7); 0 outside the table.
int FiveToneFrequency(int standard, int digit);

} // namespace quillon
