#pragma once

#include "model/servicetables.h"
#include "ui/service/servicepage.h"

class QComboBox;
class QLabel;

namespace quillon {

class FineValueBox;

/// The analogue gain page (tree node "C", frame `fraAnalogue`): the coarse input and output gains
/// of four audio modes in the lists `Cboinput` and `Cbooutput`, and the seven fine values in the
/// boxes `Text1` with their spinners `UpDown1`, all from the gain table at 0xF00-0xF1D. The lists
/// offer the items of the gains' value types (`layout::Gains`).
class AnalogueGainPage : public ServicePage {
    Q_OBJECT

public:
    static constexpr int kLists = 8;
    static constexpr int kFineValues = 7;
    /// Lists of an audio mode, left to right: disc input, audio output, mic input, mod output.
    static constexpr int kListsPerMode = 4;

    explicit AnalogueGainPage(QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;
    void applyLanguageTexts() override;

    QComboBox *inputList(int i) const { return m_inputs[i]; }
    QComboBox *outputList(int i) const { return m_outputs[i]; }
    FineValueBox *fineBox(int k) const { return m_fine[k]; }
    ServiceFrame *frame() const { return m_frame; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ServiceFrame *m_frame;
    ServiceFrame *m_modeFrames[GainTable::kModeCount];
    QLabel *m_listLabels[GainTable::kModeCount][kListsPerMode];
    QLabel *m_fineLabels[kFineValues];
    QComboBox *m_inputs[kLists];
    QComboBox *m_outputs[kLists];
    FineValueBox *m_fine[kFineValues];
    bool m_loading = false;
};

} // namespace quillon
