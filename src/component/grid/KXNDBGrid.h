#pragma once
// The grid of every list: a table view over a dataset, with the window's field descriptions for
// titles, hidden columns and footers ("@Sum", "@Count" or a fixed text), money footers rounded by
// the descriptions' decimals and rounding mode, financial columns as digit boxes, a focus colour,
// the cell-attribute event, and the column layout kept per user, window and grid in a layout table.

#include "component/grid/GridCellAttr.h"
#include "component/grid/GridFocusColour.h"
#include "component/grid/GridLayoutStore.h"
#include "foundation/SessionTypes.h"
#include "framework/KXChild.h"
#include "framework/KXQueryLinks.h"
#include "framework/KXQueryTypes.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QMouseEvent;
class QScrollBar;
class TDataSet;
class TDataSetModel;
class TFooterSums;
class TGridFooter;
class TGridTableView;
class TMoneyCellDelegate;
struct TFooterCell;

// A shown column as the grid shows it, for those who copy a list elsewhere (the Excel export).
struct TGridColumn {
    QString fieldName;
    QString caption;
    int width = 0;  // pixels
    QString footerText;
    Qt::Alignment footerAlignment = Qt::AlignLeft;
    bool financial = false;
    int places = -1;  // a number column shown at this many places; -1 for any other column
};

class TKXNDBGrid : public QWidget, public IKXLayoutGrid, public IKXSavesLayout {
    Q_OBJECT
public:
    explicit TKXNDBGrid(QWidget* parent = nullptr);
    ~TKXNDBGrid() override;

    // --- what the window sets before the query opens ---
    QString FormName;
    QString UserId;
    QString DatabaseName;
    QString LayoutTable;
    bool UseFieldOrder = false;
    // The described fields stand in the order of their descriptions, before any stored order.
    bool OrderByDescriptions = false;
    bool NoSaveLayout = false;
    bool LayoutApplied = false;
    bool FillRows = false;
    bool SetColWidthChange = false;
    TApplyCellAttrEvent OnApplyCellAttr;
    std::function<void(TKXNDBGrid&, QMouseEvent*)> OnMouseDown;
    void SetColorOnFocus(TColor colour) { m_focus.ColorOnFocus = colour; }
    void SetFocusColorChange(bool on) { m_focus.FocusColorChange = on; }

    void SetDataSet(TDataSet* dataSet);
    TDataSet* DataSet() const { return m_dataSet; }
    void SetFieldsData(TFieldsDataArray data);
    const TFieldsDataArray& FieldsData() const { return m_fieldsData; }

    // --- layout ---
    void LoadLayout();
    TStoredLayout ReadStoredLayout();
    void SaveColumnLayout();
    void DeleteStoredField(const QString& fieldName);
    void RestoreDefaultLayout();
    void ResetLayoutForAllUsers();
    const TGridLayoutStore& layoutStore() const { return m_store; }

    // --- columns and footers ---
    int columnCount() const;
    // The dataset field shown in a column (the field's index), or -1.
    int columnOfField(const QString& fieldName) const;
    // The footer text of a column as shown (sums rounded); empty when it has none.
    QString FooterText(int column) const;
    // The footer value of the column: the sum or count, unrounded; empty for other footers.
    QString FooterValue(int column) const;
    // The places a number column shows at, cells and footer alike: its description's decimals,
    // else two for an amount; -1 for other columns.
    int ShownPlaces(int column) const;
    // The shown columns in their order on screen.
    std::vector<TGridColumn> VisibleColumns() const;

    TGridTableView* view() const { return m_view; }
    TGridFooter* footer() const { return m_footer; }

    // --- the query's side ---
    int gridTag() const override;
    void setGridEnabled(bool enabled) override { setEnabled(enabled); }
    void setColWidthChange(bool on) override { SetColWidthChange = on; }
    void markLayoutNotLoaded() override { LayoutApplied = false; }
    void loadStoredLayout() override { LoadLayout(); }
    TStoredLayout readStoredLayout() override { return ReadStoredLayout(); }
    void deleteStoredLayoutRow(const QString& fieldName) override { DeleteStoredField(fieldName); }
    bool footerSumsActive() const override;
    void recalculateFooterSums() override;
    // The window's closing saves the layout.
    void saveUserLayout() override { SaveColumnLayout(); }

private:
    struct Footer {
        enum Kind { None, Sum, Count, Text } kind = None;
        int sumField = -1;
        QString text;
        QString format;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    void applyFieldDisplays();
    void widenToContents();
    QString widestText(int column, QChar digit) const;
    void applyDescriptions();
    // The footer a description names for its column: a sum, a count or a fixed text.
    void describeFooter(int column, const TFieldsData& d);
    void applyStoredWidths();
    void applyStoredOrders();
    void applyDescriptionOrder();
    void hideDescribed();
    // The caption, and the hiding of widths -1 and -2; false when the width hides nothing.
    bool applyCaptionAndHiding(int column, const TFieldsData& d);
    void setColumnWidth(int column, int pixels);
    void setColumnHidden(int column, bool hidden);
    void setCaption(int column, const QString& caption);
    void columnResized();
    void columnMoved();
    void updateSummedFields();
    std::vector<TFooterCell> footerCells() const;
    void paintEmptyRows(QPainter& painter, int top);
    QString fieldNameOf(int column) const;
    bool describedAs(int column, const char* type) const;
    bool describedAsDate(int column) const;
    // Whether the column's footer sums the column itself.
    bool summedColumn(int column) const;
    const TFieldsData* numericDescription(int column) const;
    void refreshHeader();
    void syncStore();
    int storedEntry(int column) const;

    TGridTableView* m_view;
    TGridFooter* m_footer;
    QScrollBar* m_scroll;
    TMoneyCellDelegate* m_delegate;
    TDataSet* m_dataSet = nullptr;
    std::unique_ptr<TFooterSums> m_sums;
    TFieldsDataArray m_fieldsData;
    std::vector<Footer> m_footers;
    TGridLayoutStore m_store;
    TGridFocusColour m_focus;
    bool m_loading = false;
};

// The footer value of the first column bound to the field, as text; empty when the grid has fewer
// than 2 columns, no column shows the field, or the footer has no value.
QString GetGridFooterValue(const TKXNDBGrid& grid, const QString& fieldName);
