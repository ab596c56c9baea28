#pragma once
// What the pop-up lists over one subject of their opener's list share (the receivables and the
// bills of a room, the bill lines of a room, a receivable or a statistics row): the subject as the
// title, the find line with its find dialog, and the move buttons stepping the opener's list, the
// rows loaded again after each step and each find.

#include "component/window/KXAppPopForm.h"
#include "framework/KXQueryTypes.h"

#include <QVariantList>

class TDataSet;
class TFindFormDialog;
class TKX3DLabel;

class TSubjectListForm : public TKXAppPopForm {
    Q_OBJECT
public:
    TSubjectListForm(QWidget* owner, const char* name, const QString& findCaption);

    TKX3DLabel* KX3DLabel1;  // the subject
    TKX3DLabel* KX3DLabel2;  // the find condition
    TFindFormDialog* FindFormDialog;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;
    QString FindFilter;
    QVariantList FindValues;

    void button_findClick() override;
    // Shows the subject and loads its rows under the find.
    virtual void OpenList() = 0;

protected:
    virtual TDataSet* Subjects() const = 0;  // stepped by the move buttons
    // The columns of the rows: the list, its grid and the find dialog with the shared colours.
    void SetListColumns(const TFieldsDataArray& fields);
    QString TextOf(TDataSet* source, const char* field) const;
    // `move`: 0 first, 1 prior, 2 next, 3 last. By default the subjects step and the rows load
    // again; at either end they load again first and then it says so.
    virtual void Step(int move);
};
