#pragma once
// What the query component needs of the window's data source and grids. They are built on their
// own and plug in through these interfaces.

#include <QString>
#include <QStringList>
#include <vector>

class IKXDataSource {
public:
    virtual ~IKXDataSource() = default;
    virtual void setActiveColor(bool on) = 0;
};

// The plain grid with a memo pop-up.
class IKXPlainGrid {
public:
    virtual ~IKXPlainGrid() = default;
    virtual int gridTag() const = 0;
    virtual void setGridEnabled(bool enabled) = 0;
    virtual void markFieldsNotApplied() = 0;
    virtual void applyFieldsData() = 0;
};

// A user's stored column layout: names, widths in pixels and orders, one entry per column.
struct TStoredLayout {
    // A stored width no screen shows (or below zero) counts as none: the description's stands.
    static constexpr int kNoWidth = -1;
    QStringList names;
    std::vector<int> widths;  // pixels, or kNoWidth
    QStringList orders;
    bool ordersStored = false;
};

// The grid with stored column layouts and footers.
class IKXLayoutGrid {
public:
    virtual ~IKXLayoutGrid() = default;
    virtual int gridTag() const = 0;
    virtual void setGridEnabled(bool enabled) = 0;
    virtual void setColWidthChange(bool on) = 0;
    virtual void markLayoutNotLoaded() = 0;
    virtual void loadStoredLayout() = 0;
    virtual TStoredLayout readStoredLayout() = 0;
    virtual void deleteStoredLayoutRow(const QString& fieldName) = 0;
    virtual bool footerSumsActive() const = 0;
    virtual void recalculateFooterSums() = 0;
};
