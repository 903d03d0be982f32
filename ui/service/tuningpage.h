#pragma once

#include "ui/service/servicepage.h"

class QStackedLayout;

namespace quillon {

struct BandTable;
class MemoryImage;
class ServiceGrid;

/// The tuning pages (tree nodes "B0" to "B3"): one frame `Frame1` per band, captioned with the
/// band's limits, with the power and sensitivity grid `TunGrid` (tuning table 0xFD0-0xFF3) and,
/// for bands 1 and 2, the QT/DQT deviation grid `QTDevGrid` (deviation table 0xF20-0xFC8) whose
/// columns follow the band limits. Only the frame of the chosen band is shown.
class TuningPage : public ServicePage {
    Q_OBJECT

public:
    static constexpr int kBands = 4;
    static constexpr int kDeviationBands = 2;

    TuningPage(MemoryImage &image, const BandTable &bands, QWidget *parent = nullptr);

    /// Frame captions and deviation columns from the band limits.
    void build();
    void load() override;
    /// Saves all four bands.
    void save() override;
    void commitEditors() override;
    void applyLanguageTexts() override;

    void showBand(int band);
    int shownBand() const { return m_shown; }
    /// "136-174": the band's lower and upper limit.
    static QString bandCaption(const BandTable &bands, int band);

    ServiceGrid *tuningGrid(int band) const { return m_tuning[band]; }
    /// Band 0 or 1 only.
    ServiceGrid *deviationGrid(int band) const { return m_deviation[band]; }
    ServiceFrame *frame(int band) const { return m_frames[band]; }

private:
    void setCell(ServiceGrid *grid, int row, int column, std::uint8_t value, bool receiveOnlyRow);
    void openTuning(int band, QChar key);
    void openDeviation(int band, QChar key, bool point);
    /// Commit of either editor: 255 at most, 0 red, no leading zeros.
    void commitCell(ServiceGrid *grid, int row, int column, const QString &typed);
    void tuningEntered(int band, int row, int column);
    void deviationEntered(int band, int row, int column);
    void frameClicked(int band);

    MemoryImage &m_image;
    const BandTable &m_bands;
    QStackedLayout *m_stack;
    ServiceFrame *m_frames[kBands];
    ServiceGrid *m_tuning[kBands];
    ServiceGrid *m_deviation[kDeviationBands];
    int m_shown = 0;
};

} // namespace quillon
