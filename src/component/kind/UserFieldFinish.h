#pragma once
// The tidy pass of the editor and the card, after every definition was placed: empty slots lose
// their labels, typed and picked texts widen over empty neighbours, and the note moves up under
// the last row in use.

#include "component/kind/KindDescription.h"
#include "component/kind/LayoutPlan.h"

#include <QMap>
#include <QString>

// `slotControls` names, per slot, the text control the typed-text or pick-list rule left there.
void FinishUserFieldLayout(const KindSpec& kind, LayoutPlan& layout, const QMap<int, QString>& slotControls);
