#pragma once

#include "ui/service/servicepage.h"

class QLabel;

namespace quillon {

struct BandTable;
class MemoryImage;
class ServiceGrid;

/// The band limits page (tree node "A", frame `fraFreq`): the lower and upper limits of the four
/// bands in whole MHz in the grid `GridFreqSet`, edited with its cell editor `TxtFreqSet`. Saving
/// writes the band table and encodes it at 0xD00-0xD0F.
class BandLimitsPage : public ServicePage {
    Q_OBJECT

public:
    enum Column { BandColumn = 0, MinColumn = 1, MaxColumn = 2 };
    static constexpr int kMinLow = 50;
    static constexpr int kMaxLow = 529;
    static constexpr int kMaxHigh = 530;

    BandLimitsPage(MemoryImage &image, BandTable &bands, QWidget *parent = nullptr);

    void load() override;
    void save() override;
    void commitEditors() override;
    void applyLanguageTexts() override;

    ServiceGrid *grid() const { return m_grid; }
    ServiceFrame *frame() const { return m_frame; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void openRequested(QChar key);
    void committed(int row, int column, const QString &text, bool byEnter);
    void placeLabels();

    MemoryImage &m_image;
    BandTable &m_bands;
    ServiceFrame *m_frame;
    ServiceGrid *m_grid;
    QLabel *m_txUnable[2];
};

} // namespace quillon
