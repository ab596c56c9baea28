#pragma once
// Picks one node of the property-project tree at any level, the root included; the first level
// lists only the projects the user may see unless AllProjects.

#include "component/pick/SelectRegionForm.h"

class TSelectRoomTypeForm : public TSelectRegionForm {
    Q_OBJECT
public:
    explicit TSelectRoomTypeForm(QWidget* parent = nullptr);

    // The chosen node after OK; the root gives "G001" and its caption.
    const QString& NodeId() const { return RegionId; }
    const QString& NodeName() const { return RegionName; }
};
