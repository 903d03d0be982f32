#pragma once

#include "ui/service/servicepage.h"

class QStackedLayout;

namespace quillon {

struct BandTable;
class CellEditor;
class GridEditController;
class GridModel;
class GridView;
struct GridCell;

/// The tuning pages (tree nodes "B0" to "B3"): one frame `Frame1` per band, captioned with the
/// band's limits, with the power and sensitivity grid `TunGrid` (tuning table 0xFD0-0xFF3) and,
/// for bands 1 and 2, the QT/DQT deviation grid `QTDevGrid` (deviation table 0xF20-0xFC8) whose
/// columns follow the band limits. Only the frame of the chosen band is shown.
class TuningPage : public ServicePage {
    Q_OBJECT

public:
    static constexpr int kBands = 4;
    static constexpr int kDeviationBands = 2;

    explicit TuningPage(const BandTable &bands, QWidget *parent = nullptr);

    /// Frame captions and deviation columns from the band limits.
    void build(const BandTable &bands);
    void load(const Document &document) override;
    /// Stores all four bands.
    void store(Document::EditGroup &group) override;
    void commitPendingEdit() override;
    void applyLanguageTexts() override;

    void showBand(int band);
    int shownBand() const { return m_shown; }
    /// "136-174": the band's lower and upper limit.
    static QString bandCaption(const BandTable &bands, int band);

    GridView *tuningGrid(int band) const { return m_tuning[band].view; }
    /// Band 0 or 1 only.
    GridView *deviationGrid(int band) const { return m_deviation[band].view; }
    ServiceFrame *frame(int band) const { return m_frames[band]; }

private:
    /// A grid with its edit copy, its cell editor and its editing rules.
    struct Grid {
        GridView *view = nullptr;
        GridModel *model = nullptr;
        CellEditor *editor = nullptr;
        GridEditController *controller = nullptr;
    };
    Grid makeGrid(QWidget *parent, const QString &name, const QString &editorName, int rows);
    /// Commit of either editor: 255 at most, 0 red, no leading zeros.
    void commitCell(const Grid &grid, GridCell cell, const QString &typed, bool byEnter);
    void tuningPathEnded(int band);
    void frameClicked(int band);

    QStackedLayout *m_stack;
    ServiceFrame *m_frames[kBands];
    Grid m_tuning[kBands];
    Grid m_deviation[kDeviationBands];
    int m_shown = 0;
};

} // namespace quillon
