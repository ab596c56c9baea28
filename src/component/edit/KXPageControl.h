#pragma once
// A tabbed page control for master and detail windows. Once the window installs the check with
// HookChanging, the user cannot leave the current page while one of its data sources is adding or
// editing a record, nor leave the first page while the master query has no record. Only changes
// the user makes (clicking or keying to another tab) are checked; the window's code may always
// switch pages.

#include "foundation/SessionTypes.h"

#include <QPointer>
#include <QTabWidget>
#include <array>
#include <functional>

class TDataSource;
class TKXQuery;

class TKXPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TKXPageControl(QWidget* parent = nullptr);

    std::array<QPointer<TDataSource>, 7> DataSources;  // DataSource1 to DataSource7
    void SetDataSource(int number, TDataSource* source) { DataSources.at(number - 1) = source; }
    QPointer<TKXQuery> QyMaster;
    TColor Color = 0x8000000F;  // kept, not painted

    // The window's own page-changing handler; setting the flag false keeps the page.
    std::function<void(bool& allowChange)> OnChanging;

    // Installs the check in front of the window's handler, which afterwards runs only through it.
    void HookChanging();

    // Whether the user may leave the current page now; shows the reason when not.
    bool PageChanging();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(bool& allowChange)> m_savedChanging;
    bool m_hooked = false;
};
