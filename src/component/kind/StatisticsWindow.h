#pragma once
// The statistics of a kind owned by rooms, beside the project tree: one line per room with the
// number of its records that match the find condition and the sums of the designed number fields,
// totalled in the footer. The find searches the records themselves; the line's records open in a
// read-only list, the line's room on its card; the lines print and export. Nothing is changed here.

#include "component/kind/ModuleListWindow.h"

class TStatisticsWindow : public TModuleListWindow {
    Q_OBJECT
public:
    // `rowListWindow`: the kind's list of one owner, whose columns the records of a line take.
    TStatisticsWindow(const KindSpec& kind, ModuleListSpec spec, int rowListWindow, QWidget* owner = nullptr);

    const int RowListWindow;
    // The find and project conditions of the lines listed, which the records of a line share.
    SqlCondition RecordsCondition;

    // The records behind the current line.
    void SpeedButton4Click() override;
    void button_printClick() override;

protected:
    ColumnSet BuildListColumns(const QList<UserFieldDefinition>& rows) override;
    KindListStatement BuildListStatement(const KindListRequest& request) override;
};

// The statistics of a kind with a module title, in the program group: title + "统计窗口", its
// program title + "统计", the records button "相关" + title + "资料" and the room card.
ModuleListSpec TitledStatisticsSpec(const KindSpec& kind, const QString& group, int window);
