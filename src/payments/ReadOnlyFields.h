#pragma once
// The viewers' fields: a caption and a read-only edit bound to a column of a data source, placed
// in rows of `perRow` pairs.

#include <QList>
#include <QString>
#include <utility>

class QGridLayout;
class QWidget;
class TDataSource;
class TKXDBEdit;

using ShownFields = QList<std::pair<QString, QString>>;  // caption, column

QList<TKXDBEdit*> PlaceReadOnlyFields(QWidget* parent, QGridLayout& grid, TDataSource* source,
                                      const ShownFields& fields, int perRow);
