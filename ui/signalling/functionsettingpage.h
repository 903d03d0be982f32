#pragma once

#include <vector>

#include "model/settingslayout.h"
#include "ui/signalling/signallingpage.h"

class QCheckBox;
class QComboBox;

namespace quillon {

class PttIdPage;
class RuleEdit;

/// Page "Function Setting": the radio-wide function settings at 0x830-0x836 and the power-on
/// message at 0x840-0x846. Its load and store also carry the PTT ID page.
///
/// Bits it never writes: 0x830 bits 0, 1, 3-5; 0x832 bits 6, 7; 0x833 bits 0-5. Bytes 0x831,
/// 0x834, 0x835 and 0x836 are written whole.
class FunctionSettingPage : public SignallingPage {
    Q_OBJECT

public:
    static constexpr int kMessageLength = layout::FunctionSettings::kPowerOnMessage.size;

    FunctionSettingPage(PttIdPage *pttId, QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;

    /// State of the Manual check box (0x831 bit 4 after a store).
    bool manualChecked() const;

private:
    /// A list control, its object name, the field it edits and what the field's values mean.
    struct ListSetting {
        QComboBox *FunctionSettingPage::*list;
        const char *name;
        layout::Field field;
        layout::ValueType type;
    };

    static const std::vector<ListSetting> &listSettings();
    QCheckBox *addCheck(const char *name, int text);
    /// Shows the power-on message as last loaded or stored.
    void loadMessage();
    static QString storedMessage(const MemoryImage &image);
    void showMessageMode(int mode);

    PttIdPage *m_pttId;
    QComboBox *m_squelch = nullptr;     // cboSqLevel
    QComboBox *m_timeOut = nullptr;     // cboTot
    QComboBox *m_scanMode = nullptr;    // cboScanModes
    QComboBox *m_batterySave = nullptr; // cboBattSave
    QComboBox *m_beep = nullptr;        // cboBeepTone
    QComboBox *m_chord = nullptr;       // CboChord
    QComboBox *m_channelDisplay = nullptr; // cboChDis
    QComboBox *m_lamp = nullptr;        // cboLamp
    QComboBox *m_roger = nullptr;       // cboRogerTone
    QComboBox *m_messageMode = nullptr; // cboMsgMode
    QComboBox *m_voxLevel = nullptr;    // cboVoxLevel
    QComboBox *m_voxDelay = nullptr;    // cboVoxDelay
    QCheckBox *m_relay = nullptr;       // ChkRelay
    QCheckBox *m_manual = nullptr;      // ChkManual
    QCheckBox *m_totPenalty = nullptr;  // ChkTOTPenalty
    QCheckBox *m_inhibitReceiver = nullptr; // chkRecStop
    QCheckBox *m_cancelCodeSquelch = nullptr; // chkOp
    QCheckBox *m_voxInhibit = nullptr;  // chkVoxInt, never shown
    RuleEdit *m_message = nullptr;      // txtPoweronmsg
    QString m_storedMessage;            // the message in the image as of the last load or store
};

} // namespace quillon
