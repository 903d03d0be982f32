#pragma once

#include "ui/service/servicepage.h"

class QLabel;

namespace quillon {

struct BandTable;
class MemoryImage;
class CellEditor;
class GridEditController;
class GridModel;
class GridView;
struct GridCell;

/// The band limits page (tree node "A", frame `fraFreq`): the lower and upper limits of the four
/// bands in whole MHz in the grid `GridFreqSet`, edited with its cell editor `TxtFreqSet`. Saving
/// writes the band table and encodes it at 0xD00-0xD0F.
class BandLimitsPage : public ServicePage {
    Q_OBJECT

public:
    /// Columns of the grid; its rows are the bands, band 1 in row 1.
    enum Column { BandColumn = 0, MinColumn = 1, MaxColumn = 2 };
    static constexpr int kMinLow = 50;
    static constexpr int kMaxLow = 529;
    static constexpr int kMaxHigh = 530;

    BandLimitsPage(MemoryImage &image, BandTable &bands, QWidget *parent = nullptr);

    void load() override;
    void save() override;
    void commitEditors() override;
    void applyLanguageTexts() override;

    GridView *grid() const { return m_grid; }
    GridModel *gridModel() const { return m_model; }
    CellEditor *editor() const { return m_editor; }
    ServiceFrame *frame() const { return m_frame; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void committed(GridCell cell, const QString &text, bool byEnter);
    void placeLabels();

    MemoryImage &m_image;
    BandTable &m_bands;
    ServiceFrame *m_frame;
    GridView *m_grid;
    GridModel *m_model;
    CellEditor *m_editor;
    GridEditController *m_controller;
    QLabel *m_txUnable[2];
};

} // namespace quillon
