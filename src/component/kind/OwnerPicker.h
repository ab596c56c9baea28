#pragma once
// The picker of a record's owner (a room, say), installed by the subsystem that owns the owner's
// table, so that the engine's editor can pick an owner without knowing its window.

#include "component/kind/KindDescription.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

class QWidget;
class TDataSet;

// The chosen owner as record columns and their values, the owner column first.
using OwnerValues = QList<std::pair<QString, QVariant>>;

struct OwnerPickRequest {
    QWidget* parent = nullptr;
    // The user may pick among every project, not only his own.
    bool allProjects = false;
};

// Nullopt when the user chose nothing.
using OwnerPicker = std::function<std::optional<OwnerValues>(const OwnerPickRequest&)>;

// Installs the picker of an owner kind; returns the one it replaces.
OwnerPicker SetOwnerPicker(OwnerKind kind, OwnerPicker picker);
// Empty when none is installed.
OwnerPicker OwnerPickerOf(OwnerKind kind);

// Shows the owner of the records' current record, read-only, stepping through the records; installed
// like the picker.
using OwnerCard = std::function<void(QWidget* parent, TDataSet& records)>;
OwnerCard SetOwnerCard(OwnerKind kind, OwnerCard card);
OwnerCard OwnerCardOf(OwnerKind kind);
