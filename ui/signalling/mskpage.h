#pragma once

#include <QString>

#include "model/signallinglayout.h"
#include "ui/signalling/signallingpage.h"

namespace quillon {

class CellEditor;
class RuleEdit;
class SignalGrid;

/// Page "MSK": the radio's own MSK ID code (0xD30-0xD33) and the call list of ten codes
/// (0xD38-0xD5F, 4 bytes each). A code is up to 4 hexadecimal digits, one byte per digit, 0xFF
/// for an empty position.
class MskPage : public SignallingPage {
    Q_OBJECT

public:
    static constexpr int kCodeLength = layout::Msk::kCodeLength;

    MskPage(QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;
    void commitPendingEdit() override;

private:
    RuleEdit *m_id;       // TxtMSK(0)
    SignalGrid *m_grid;   // GridMSK
    CellEditor *m_editor; // TxtMSK(1)
};

} // namespace quillon
