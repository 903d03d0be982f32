#pragma once

#include <array>

#include "model/signallinglayout.h"
#include "ui/signalling/signallingpage.h"

class QComboBox;
class QLineEdit;

namespace quillon {

class RuleEdit;

/// Page "5-Tone": the tone standard (0xD25), the radio's own five-digit ID (0xD26-0xD2A), the
/// respond waiting time (0xD2B) and the fix digit setting (0xD2C); shows, read-only, the tone
/// frequency of each digit in the chosen standard.
class FiveTonePage : public SignallingPage {
    Q_OBJECT

public:
    static constexpr int kIidLength = layout::FiveTone::kIidLength;

    FiveTonePage(QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;

private:
    void showStandard(int standard);
    void validateIid();

    std::array<QComboBox *, 3> m_lists{};  // Cbo5Tone(0-2): standard, respond waiting time, fix digit
    RuleEdit *m_iid;                       // Txt5Tone
    std::array<QLineEdit *, 16> m_tones{}; // txtTone(0-15)
};

} // namespace quillon
