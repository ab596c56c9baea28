#pragma once
// The kind of value an edit takes, and the event a window's Enter handling raises in it.

#include <functional>

enum TEditTypes : unsigned char { etString, etInteger, etFloat, etDate, etTime, etPhone };

// The handler sets the value true when it has dealt with the Enter key.
using TSelectEvent = std::function<void(bool& Value)>;

inline bool IsTextKind(TEditTypes type) { return type == etString || type == etTime || type == etPhone; }
inline bool IsNumberKind(TEditTypes type) { return type == etInteger || type == etFloat; }
