#pragma once
// The pay modes of the bills: the value list that the bill editor and the cash desk pick from, and
// in which the modes are added, renamed and deleted. The finds keep their own picker of the stored
// modes.

#include <QString>

// On OK `mode` receives the chosen mode. `mayEdit`: the opener's rights let the user change the list.
bool PickListedPayMode(QString& mode, bool mayEdit);
