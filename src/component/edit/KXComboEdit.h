#pragma once
// The plain combo edits: with a picker button, and with a caption in its place.

#include "component/edit/KXCustomComboEdit.h"

class TKXComboEdit : public TKXCustomComboEdit {
    Q_OBJECT
public:
    explicit TKXComboEdit(QWidget* parent = nullptr) : TKXCustomComboEdit(parent) {}
};

class TKXLComboEdit : public TKXCustomComboEdit {
    Q_OBJECT
public:
    explicit TKXLComboEdit(QWidget* parent = nullptr) : TKXCustomComboEdit(parent, ButtonStyle::Caption) {}
    TKXControlKind controlKind() const override { return TKXControlKind::LComboEdit; }
};
