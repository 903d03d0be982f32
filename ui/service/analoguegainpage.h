#pragma once

#include "ui/service/servicepage.h"

class QComboBox;

namespace quillon {

class FineValueBox;

/// The analogue gain page (tree node "C", frame `fraAnalogue`): the coarse input and output gains
/// of four audio modes in the lists `Cboinput` and `Cbooutput`, and the seven fine values in the
/// boxes `Text1` with their spinners `UpDown1`, all from the gain table at 0xF00-0xF1D. Its
/// captions and labels are the same in both languages.
class AnalogueGainPage : public ServicePage {
    Q_OBJECT

public:
    static constexpr int kLists = 8;
    static constexpr int kFineValues = 7;

    explicit AnalogueGainPage(QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;

    QComboBox *inputList(int i) const { return m_inputs[i]; }
    QComboBox *outputList(int i) const { return m_outputs[i]; }
    FineValueBox *fineBox(int k) const { return m_fine[k]; }
    ServiceFrame *frame() const { return m_frame; }

    /// "0db", "3.2db" ... "22.4db" and "Mute", "-19.2db" ... "-3.2db", "0db".
    static QStringList inputItems();
    static QStringList outputItems();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ServiceFrame *m_frame;
    QComboBox *m_inputs[kLists];
    QComboBox *m_outputs[kLists];
    FineValueBox *m_fine[kFineValues];
    bool m_loading = false;
};

} // namespace quillon
