#pragma once

#include "ui/service/servicepage.h"

class QLabel;

namespace quillon {

class CellEditor;
class GridEditController;
class GridModel;
class GridView;
struct GridCell;

/// The band limits page (tree node "A", frame `fraFreq`): the lower and upper limits of the four
/// bands in whole MHz in the grid `GridFreqSet`, edited with its cell editor `TxtFreqSet`. It
/// loads the document's band table; storing hands the new limits to the edit group, which makes
/// them the document's band table and encodes them at 0xD00-0xD0F.
class BandLimitsPage : public ServicePage {
    Q_OBJECT

public:
    /// Columns of the grid; its rows are the bands, band 1 in row 1.
    enum Column { BandColumn = 0, MinColumn = 1, MaxColumn = 2 };
    static constexpr int kMinLow = 50;
    static constexpr int kMaxLow = 529;
    static constexpr int kMaxHigh = 530;

    explicit BandLimitsPage(QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;
    void commitPendingEdit() override;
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

    ServiceFrame *m_frame;
    GridView *m_grid;
    GridModel *m_model;
    CellEditor *m_editor;
    GridEditController *m_controller;
    QLabel *m_txUnable[2];
};

} // namespace quillon
