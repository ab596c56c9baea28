#pragma once
// The records behind one line of a kind's statistics, modal and read-only: exactly those the line
// counted, under the columns and stored layout of the kind's list of one owner, the header naming
// the line's owner. A record is viewed in the editor without rights; its documents open read-only;
// the list prints. Nothing here adds, changes, audits or deletes.

#include "component/kind/OwnerListWindow.h"
#include "foundation/CodedTree.h"

class TStatisticsRowList : public TOwnerListWindow {
    Q_OBJECT
public:
    // `window`: the kind's list of one owner, whose columns, layout and print it shares.
    TStatisticsRowList(const KindSpec& kind, int window, QWidget* owner = nullptr);

    // Set by the statistics before showing: the records of the line, on the records "A" and their
    // owners "B", values bound; OwnerDataSet stands on the line.
    SqlCondition LineCondition;

    void Button_addClick() override {}
    void button_editClick() override {}
    void button_deleteClick() override {}
    void button_OkClick() override {}
    // The current record in the editor, for viewing only.
    void DBGridDblClick() override;

protected:
    KindListRequest RecordsRequest() const override;
};

// The statistics' rights as a read-only list holds them: browsing and printing only.
TRightsRecord ReadOnlyRights(const TRightsRecord& rights);
