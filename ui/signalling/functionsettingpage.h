#pragma once

#include <QList>
#include <QString>

#include <utility>
#include <vector>

#include "model/settingslayout.h"
#include "ui/signalling/signallingpage.h"

class QCheckBox;
class QComboBox;

namespace quillon {

class PttIdPage;
class RuleEdit;

/// One line of the radio-wide settings as the Function Setting page shows them: the control's
/// caption and the text of its value ("On" or "Off" for a check box).
struct SettingText {
    QString setting;
    QString value;
};

/// The settings of the Function Setting page for `image`, in the page's order (the lists, the
/// VOX and Power On frames, the check boxes), in the current language: what the page shows when
/// it opens on that image. The image is not changed.
QList<SettingText> FunctionSettingTexts(const MemoryImage &image);

/// Page "Function Setting": the radio-wide function settings at 0x830-0x836 and the power-on
/// message at 0x840-0x846. Its load and store also carry the PTT ID page.
///
/// Bits it never writes: 0x830 bits 0, 1, 3-5; 0x832 bits 6, 7; 0x833 bits 0-5. Bytes 0x831,
/// 0x834, 0x835 and 0x836 are written whole.
class FunctionSettingPage : public SignallingPage {
    Q_OBJECT

public:
    static constexpr int kMessageLength = layout::FunctionSettings::kPowerOnMessage.size;

    FunctionSettingPage(MemoryImage &image, PttIdPage *pttId, QWidget *parent = nullptr);

    void LoadFromImage() override;
    void StoreToImage() override;

    /// State of the Manual check box (0x831 bit 4 after a store).
    bool manualChecked() const;

    /// Caption and value text of every visible setting, in the page's order.
    QList<SettingText> settingTexts() const;

private:
    QComboBox *addList(const char *name, const QStringList &items);
    QCheckBox *addCheck(const char *name, int text);
    void loadMessage();
    void showMessageMode(int mode);

    PttIdPage *m_pttId;
    /// Every visible setting control with its caption's string id, in the page's order.
    std::vector<std::pair<int, QWidget *>> m_captions;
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
};

} // namespace quillon
