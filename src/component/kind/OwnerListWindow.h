#pragma once
// The records of one owner (a room's repairs, say), modal: the header names the owner, "首条" to
// "末条" step the owner in the opener's list and list the new owner's records, records added here
// belong to the shown owner. Records are added and changed in the kind's editor, audited and
// deleted on their shown status; a double click shows the current record in the editor, browsing.
// The sort is asked once for the window's life. A system user redesigns the fields from "设置"
// (hidden for anyone else), after which the columns follow the new design.

#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindListQuery.h"
#include "framework/KXBasePopForm.h"
#include "framework/KXNavigation.h"

#include <functional>

class QLabel;
class TDataSet;
class TKX3DLabel;
class TKXNDBGrid;

class TOwnerListWindow : public TKXBasePopForm {
    Q_OBJECT
public:
    // `window`: the list's entry in the kind's windows (layout table, form name, default order).
    TOwnerListWindow(const KindSpec& kind, int window, QWidget* owner = nullptr);

    const KindSpec& Kind;
    const int WindowIndex;
    // Set by the opener before showing: the owners' list, standing on the owner to show.
    TDataSet* OwnerDataSet = nullptr;
    // The header's text for the owner's current row; the default names a room by its place and number.
    std::function<QString(TDataSet&)> OwnerHeading;

    TKX3DLabel* Label24;
    TKXNDBGrid* DBGrid;
    QLabel* PanelShow;  // "正在处理数据......" while the columns are rebuilt
    QPushButton* Button_Check;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;
    // The documents of the current record, for a kind with attachments.
    QPushButton* button_File = nullptr;

    QList<UserFieldDefinition> Definitions;
    ColumnSet Columns;
    QString SortOrder;

    void FormCreate() override;
    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void Button_CheckClick();
    void Button_PrintClick() override;
    // Kinds with their own attachment lists override it.
    virtual void button_FileClick();
    // "设置": the field designer.
    void button_OkClick() override;
    // The current record in the editor, browsing; nothing on an empty list.
    virtual void DBGridDblClick();
    // Reads the design again, rebuilds the columns, drops the grid's layout and lists anew.
    void FollowDesignChange();
    // Lists the shown owner's records, in the order chosen once.
    void OpenOwnerRecords();
    QString OwnerKey() const;

protected:
    // Which records the list shows, before its order: the shown owner's.
    virtual KindListRequest RecordsRequest() const;
    const KindWindow& Window() const;

private:
    void OpenEditor(bool add);
    void StepOwner(TNavMove move);
    void ShowOwner();
    void RebuildColumns();
};
