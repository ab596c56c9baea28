#pragma once
// A change of a few fields of the current record that is no user's edit (a record moved to
// another node): no edit stamps, no field or duplicate checks. A change that is not saved is
// cancelled, so the record never stays in edit.

#include <QList>
#include <QString>
#include <utility>

class TKXQuery;

void SaveQuietChange(TKXQuery& query, const QList<std::pair<QString, QString>>& values);
