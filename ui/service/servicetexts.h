#pragma once

namespace quillon::ServiceText {

// String ids of the service window's texts.
constexpr int kRead = 1031;
constexpr int kWrite = 1032;
constexpr int kApply = 1045;
constexpr int kClose = 1046;
constexpr int kAdvanced = 1055;
constexpr int kOk = 1102;
constexpr int kCancel = 1103;
constexpr int kLow = 1214;
constexpr int kHigh = 1215;
constexpr int kPower = 1258;
constexpr int kCannotOpenPort = 1600;
constexpr int kRetryQuestion = 1607;
constexpr int kReadingCompleted = 1608;
constexpr int kWritingCompleted = 1609;
constexpr int kSensitivity = 1629;
constexpr int kApplyChanges = 1651;
constexpr int kNowReading = 1652;
constexpr int kNowWriting = 1653;
constexpr int kBand = 1682;
constexpr int kMax = 1683;
constexpr int kMin = 1684;
constexpr int kBandsChanged = 1686;
constexpr int kPointLow = 1687;
constexpr int kPointMid = 1688;
constexpr int kPointHigh = 1689;
constexpr int kTuning = 1691;
constexpr int kDeviation = 1692;
constexpr int kTailCode = 1693;
constexpr int kTxUnable = 1694;
constexpr int kFreqSet = 1702;
constexpr int kWindowTitle = 1703;
constexpr int kLogin = 1704;
constexpr int kPassword = 1705;
constexpr int kDataChanged = 1707;
constexpr int kWrongPassword = 1721;
/// "Service mode is locked ..." with the command that sets the password.
constexpr int kServiceLocked = 9400;
/// The radio holds partly written service data.
constexpr int kPartlyWritten = 9500;

} // namespace quillon::ServiceText
