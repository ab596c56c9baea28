#pragma once
// The option window with a close button, kept above other windows.

#include "component/pick/SelectItemBaseForm.h"

class TSelectItemQueryForm : public SelectItemBaseForm {
    Q_OBJECT
public:
    explicit TSelectItemQueryForm(QWidget* parent = nullptr);
};

// Shows the options modally under `caption` with the one at `selected` (from 0) chosen; the chosen
// number from 1, 0 when closed.
int ChooseOfItems(const QStringList& options, int selected, const QString& caption);
