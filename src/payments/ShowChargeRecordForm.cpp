/*
 * Builds a read-only window for one stored record and leaves the choice of record to the subclass.
 * On showing, the room becomes the title and the subclass's OpenCharge fills Query, from which the
 * fields are fed. The button passes control to the subclass's ShowLines. RoomSource and LineSource
 * have to be set before the window is shown.
 */
#include "foundation/WidgetOff.h"
#include "payments/ShowChargeRecordForm.h"

#include "component/edit/KX3DLabel.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

TShowChargeRecordForm::TShowChargeRecordForm(QWidget* owner, const char* name, const char* caption,
                                             const ShownFields& fields)
    : TKXAppPopShowForm(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(760, 420);
    DS->AutoEdit = false;
    auto* layout = new QVBoxLayout(ClientArea);
    TitleLabel = new TKX3DLabel(ClientArea);
    TitleLabel->setObjectName("TitleLabel");
    TitleLabel->SetAlignment(Qt::AlignHCenter);
    TitleLabel->setFixedWidth(730);
    layout->addWidget(TitleLabel);
    FieldGrid = new QGridLayout;
    PlaceReadOnlyFields(ClientArea, *FieldGrid, DS, fields, 3);
    layout->addLayout(FieldGrid);
    layout->addStretch();
    button_Pay = AddButton("button_Pay", "收费明细", 0, [this] {
        if (!HoldsRecord())
            return;
        // Stays in scope until ShowLines returns, so the button is covered for as long as the
        // lines are being shown.
        const TWidgetOff off(button_Pay);
        ShowLines();
    });
}

// A null, closed or empty source gives an empty string, so titles and parameters can be built
// without testing the pointer first.
QString TShowChargeRecordForm::SourceText(TDataSet* source, const char* field) const
{
    return source && source->isActive() && !source->isEmpty() ? source->fieldByName(field).asString() : QString();
}

bool TShowChargeRecordForm::HoldsRecord() const { return Query->GetActive() && !Query->isEmpty(); }

void TShowChargeRecordForm::FormShow()
{
    TKXAppPopShowForm::FormShow();
    TitleLabel->SetCaption(SourceText(RoomSource, "ROOM_ADD") + SourceText(RoomSource, "ROOM_ID"));
    OpenCharge();
}
