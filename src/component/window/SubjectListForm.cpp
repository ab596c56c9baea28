/*
 * Adds a subject title, a find line and move buttons to the pop-up list. A find stores its
 * condition and values, and a step moves the data set given by Subjects; both then call the
 * descendant's OpenList, which has to read FindFilter and FindValues for the find to take effect.
 * Neither runs while a row is in edit.
 */
#include "component/window/SubjectListForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "component/window/SourceStep.h"

#include <QPushButton>
#include <QVBoxLayout>

TSubjectListForm::TSubjectListForm(QWidget* owner, const char* name, const QString& findCaption)
    : TKXAppPopForm(owner)
{
    setObjectName(name);
    KX3DLabel1 = new TKX3DLabel(ClientArea);
    KX3DLabel1->setObjectName("KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    KX3DLabel1->setFixedWidth(775);
    KX3DLabel2 = new TKX3DLabel(ClientArea);
    KX3DLabel2->setObjectName("KX3DLabel2");
    KX3DLabel2->SetAlignment(Qt::AlignHCenter);
    KX3DLabel2->SetCaption("查找条件：");
    // The cast relies on the base constructor having given ClientArea a QVBoxLayout that holds the
    // grid. Position 0 puts the title above the grid; the find line is appended below it.
    auto* layout = static_cast<QVBoxLayout*>(ClientArea->layout());
    layout->insertWidget(0, KX3DLabel1);
    layout->addWidget(KX3DLabel2);
    button1_first = AddButton("button1_first", "首条", 0, [this] { Step(0); });
    button1_prior = AddButton("button1_prior", "前条", 0, [this] { Step(1); });
    button1_next = AddButton("button1_next", "下条", 0, [this] { Step(2); });
    button1_last = AddButton("button1_last", "末条", 0, [this] { Step(3); });
    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = findCaption;
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";
}

void TSubjectListForm::SetListColumns(const TFieldsDataArray& fields)
{
    // The query, the grid and the find dialog get the same field list, so that a column shown can
    // also be searched.
    Query->SetFieldsData(fields);
    DBGrid->SetFieldsData(fields);
    FindFormDialog->SetFieldsData(fields);
    FindFormDialog->TakeSessionSettings();
}

QString TSubjectListForm::TextOf(TDataSet* source, const char* field) const
{
    // A missing, closed or empty source gives an empty text, so fieldByName is reached only where
    // there is a record to read.
    return source && source->isActive() && !source->isEmpty() ? source->fieldByName(field).asString() : QString();
}

void TSubjectListForm::button_findClick()
{
    if (Query->isEditing())
        return;
    TFindOutcome outcome;
    // Leaving the dialog without a find keeps the earlier condition, its values and the rows as
    // they are.
    if (!FindFormDialog->ExecuteInto(outcome))
        return;
    // The condition and its values belong together and must be replaced together, before OpenList
    // uses them.
    FindFilter = outcome.condition;
    FindValues = outcome.values;
    KX3DLabel2->SetCaption(outcome.caption);
    OpenList();
}

void TSubjectListForm::Step(int move)
{
    if (Query->isEditing())
        return;
    StepSourceAndReload(Subjects(), move, [this] { OpenList(); });
}
