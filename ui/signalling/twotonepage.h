#pragma once

#include <array>

#include <QString>

#include "ui/signalling/signallingpage.h"

class QComboBox;
class QLabel;

namespace quillon {

class CellEditor;
class RuleEdit;
class SignalGrid;

/// Page "2-Tone": decoder tones A, B, C (0xC40-0xC45), call format, group call and alert
/// (0xC46-0xC48), and the call list of ten tone pairs with gap times (0xC50-0xC81, 5 bytes each).
/// Tone frequencies are 16-bit values in 0.1 Hz, high byte first; a high byte above 125 means
/// no tone.
class TwoTonePage : public SignallingPage {
    Q_OBJECT

public:
    TwoTonePage(QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;
    void commitPendingEdit() override;

    /// Text of the tone stored at `address` ("321.7"), or empty when the tone is not set.
    static QString ReadTone(const MemoryImage &image, int address);

private:
    void validateTone(int box);
    bool gridKey(QKeyEvent *event);
    void commitCell(int row, int column, QString text, bool byEnter);

    std::array<RuleEdit *, 3> m_tones{};   // Txt2Tone(0-2)
    std::array<QComboBox *, 3> m_lists{};  // Cbo2Tone(0-2): call format, group call, alert
    SignalGrid *m_grid;                    // Grid2Tone
    CellEditor *m_editor;                  // Txt2T
};

} // namespace quillon
