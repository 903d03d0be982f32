#pragma once

#include <array>

#include "model/signallinglayout.h"
#include "ui/signalling/signallingpage.h"

class QLabel;

namespace quillon {

class CellEditor;
class RuleEdit;
class SignalGrid;
class SpinButtons;

/// Page "DTMF": the fast call list of ten DTMF codes (0xDB0-0xE4F, 16 DtmfDigit bytes each) and
/// the digit, inter-digit and first digit times (0xD21-0xD23; only the first digit time is shown).
class DtmfPage : public SignallingPage {
    Q_OBJECT

public:
    static constexpr int kCodeLength = layout::Dtmf::kCodeLength;

    DtmfPage(QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;
    void commitPendingEdit() override;

private:
    void validateTime(int box);
    void stepTime(int box, int direction, bool byArrow);

    SignalGrid *m_grid;   // GridDTMF
    CellEditor *m_editor; // TxtDTMF
    std::array<RuleEdit *, 3> m_times{};   // TxtDT(0-2): digit, inter-digit, first digit time
    std::array<SpinButtons *, 3> m_spins{}; // UDDtmf(0-2)
    std::array<QLabel *, 3> m_labels{};     // LblDTMF(0-2)
};

} // namespace quillon
