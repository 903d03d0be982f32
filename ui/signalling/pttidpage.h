#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/common/documentpage.h"

class QCheckBox;
class QComboBox;

namespace quillon {

class RuleEdit;

/// Page "PTT ID Setting": the PTT ID type (0x832 bit 4: MSK or DTMF), ANI (0x832 bit 2) and the
/// BOT and EOT codes of the chosen type. The "Function Setting" page loads and stores it with
/// its own controls.
///
/// DTMF codes: 7 DtmfDigit bytes each at 0xD90 (BOT) and 0xD98 (EOT). MSK codes: 4 decimal digit
/// bytes at 0xDA0 (BOT) and 6 single-byte characters at 0xDA8 (EOT). The codes of the type not
/// chosen stay in the image untouched.
class PttIdPage : public QWidget, public DocumentPage {
    Q_OBJECT

public:
    enum Type { Msk = 0, Dtmf = 1 };

    explicit PttIdPage(QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;

    void setSaveButton(QWidget *button) { m_saveButton = button; }

private:
    /// Empties both code boxes and sets their key rules and lengths for `type`.
    void chooseType(int type);

    QComboBox *m_type; // CboPttID
    QCheckBox *m_ani;  // ChkPTTID
    RuleEdit *m_bot;   // TxtPtt1
    RuleEdit *m_eot;   // TxtPtt2
    QPointer<QWidget> m_saveButton;
};

} // namespace quillon
