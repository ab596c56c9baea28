#pragma once
// The household members as a record kind: SYS_CLIENT_FAMILY_FIELD_TABLE over the generic columns of
// KX_CLIENT_FAMILY_TABLE, 21 slots with the name fixed in slot 1 and the note in slot 21, nothing
// widening and the note moving up by its own chain. Its texts carry the module title as it stands.

#include "component/kind/AttachmentKind.h"
#include "component/kind/KindDescription.h"

class TDataSet;

// The description, its title-bearing texts brought up to the session's GFamilyTitle.
const KindSpec& HouseholdKind();

// The members' documents and pictures, owned through FAMILY_RECORD_ID.
AttachmentSpec HouseholdDocumentSpec();
AttachmentSpec HouseholdPictureSpec();
// The attachment lists' title line for the member the data set stands on: the name's caption in
// the design, ":" and the name.
QString HouseholdAttachmentHeader(TDataSet& members);

// The title editor's target in the kind's designer.
inline constexpr const char* kFamilyTitleTarget = "FamilyTitle";
