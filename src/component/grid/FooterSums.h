#pragma once
// The sums under a grid's "@Sum" footers. A full pass adds the column's values in exact decimals,
// so 0.1 + 0.2 is 0.3, and rounds a sum to 8 decimals whenever a value carries more. After that,
// single edits, inserts and deletes adjust the sums by the row's difference, so scrolling and
// editing never walk all rows again.

#include "foundation/Decimal.h"
#include "framework/dataset/DataSet.h"

#include <QVariant>
#include <optional>
#include <vector>

class TFooterSums : private DataSetObserver {
public:
    explicit TFooterSums(TDataSet& dataSet);
    ~TFooterSums() override;
    TFooterSums(const TFooterSums&) = delete;
    TFooterSums& operator=(const TFooterSums&) = delete;

    // The dataset fields summed; the sums are recalculated at the next read.
    void setSummedFields(const std::vector<int>& fieldIndexes);
    bool hasSums() const { return !m_sums.empty(); }

    void recalculate();
    // The sum of a field (null when the field is not summed or the dataset is closed).
    std::optional<Decimal> sumOf(int fieldIndex);

    // The number of decimals of a value's shortest text, as the running sum counts them.
    static int DecimalsOf(const Decimal& value);
    // A cell value as the decimal the footer adds: money and numbers through their shortest text,
    // texts through the money-text reader.
    static Decimal ValueOf(const QVariant& value);
    // The same from a stored cell, without building the cell's value.
    static Decimal StoredValueOf(const FieldDef& def, const CellView& cell);

private:
    struct Sum {
        int field;
        Decimal total;
    };
    void add(Sum& sum, const FieldDef& def, const Decimal& value);

    void resetEnds() override { m_dirty = true; }
    void rowInsertEnds() override;
    void rowRemoveBegins(int row) override;
    void rowChanged(int row) override;
    void stateChanged() override;
    void dataSetDestroyed() override { m_dataSet = nullptr; }
    void adjust(int row, int sign);
    void ensureCurrent();

    TDataSet* m_dataSet;
    std::vector<Sum> m_sums;
    bool m_dirty = true;
    // The edited row's values when its edit began, so that the post adjusts by the difference.
    int m_editRow = -1;
    std::vector<QVariant> m_editValues;
};
