#pragma once
// The table view under both grids: uniform fixed row heights (so a long list is never measured),
// a hook that paints the area below the last row, and focus hooks for the focus colour.

#include <QTableView>
#include <functional>
#include <memory>

class TDataSet;
class TDataSetModel;

class TGridTableView : public QTableView {
public:
    explicit TGridTableView(QWidget* parent = nullptr);
    ~TGridTableView() override;

    // Shows the dataset through a table model of its own; choosing a row moves the dataset's
    // cursor there, and the current row follows the cursor. Null shows nothing.
    void showDataSet(TDataSet* dataSet);
    TDataSetModel* dataSetModel() const { return m_model.get(); }

    // Called after the rows are painted with the y where the rows end.
    std::function<void(QPainter&, int rowsBottom)> paintBelowRows;
    std::function<void(bool focused)> focusChanged;
    std::function<void(QMouseEvent*)> mousePressed;

    int rowsBottom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class CursorFollower;
    std::unique_ptr<TDataSetModel> m_model;
    std::unique_ptr<CursorFollower> m_follower;
};
