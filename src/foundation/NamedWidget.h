#pragma once
// Builds a window's controls under the object names that its stored layouts, its tests and the
// picture maker find them by: `KXTreeView = named(new TKXTreeView(panel), "KXTreeView");`.

#include <QObject>

template <class T>
T* named(T* object, const char* name)
{
    object->setObjectName(name);
    return object;
}
