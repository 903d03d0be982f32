#pragma once

#include "ui/signalling/signallingpage.h"

class QCheckBox;
class QLabel;

namespace quillon {

class RuleEdit;
class SpinButtons;

/// Page "Common Set": digit delay (0xD24), auto reset timer (0xD20) and the DTMF side tone
/// (0x832 bit 5, never shown, written back as read).
class CommonSetPage : public SignallingPage {
    Q_OBJECT

public:
    CommonSetPage(QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;

private:
    void validateDelay();
    void validateAutoReset();
    int autoResetValue() const;
    void stepDelay(int direction, bool wrap);
    void stepAutoReset(int direction, bool wrap);

    RuleEdit *m_delay;     // TxtOPSet(0)
    RuleEdit *m_autoReset; // TxtOPSet(1)
    SpinButtons *m_delaySpin;
    SpinButtons *m_autoResetSpin;
    QCheckBox *m_sideTone; // ChkOPSet
};

} // namespace quillon
