#pragma once
// The descriptor records a window fills for its queries. Each array is shared: the window, the
// query and the grid see the same elements, and the query writes layout values back into them.

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class TDataSet;

struct TFieldsData {
    QString FieldName;
    QString Caption;
    int DisplayWidth = 0;  // 0 keeps the field's own; -1 width 0; -2 hidden in the grid
    bool Financial = false;
    int DigitCount = 0;
    QString FooterField;
    QString Footer;  // "@Sum", "@Count", a fixed text or empty
    QString FooterFormat;
    QString Decimals;
    QString RoundMode;
    QString FieldType;  // "C" text, "N" number, "D" date
    QString SecondName;
    QString Alias;
    QString FindKind;
    QString SubTable;
    QString SubColumn;
    QString SubTestColumn;
    bool Required = false;
    QPointer<QWidget> Control;
    bool Visible = true;
    QString Spare;
};

struct TCheckFieldsData {
    QString FieldName;
    QString Column;
    QString OldValue;
    QString FixedValue;
    QString ValueType;  // "N", "C" or "D"
};

struct TCheckData {
    std::array<TCheckFieldsData, 11> Fields;
    QString Message;
    QString FillFields;
    QString KeyField;
    QString ExtraWhere;
    bool AlwaysCheck = false;
    QPointer<QWidget> Control;
    QString SqlHead;
    bool MustNotExist = false;
    bool SkipWhenEmpty = false;
    bool WarnOnly = false;
    bool NoRegenerate = false;
};

struct TInsertData {
    QString FieldName;
    QString Caption;
    QString Where;  // "?" placeholders take WhereValues in order
    int Length = 0;
    QString Value;
    TDataSet* Source = nullptr;
    QString Kind;
    QString Prefix;
    QVariantList WhereValues;
    // A counter with no value left is refused with this; empty: the caption and "字段需插入的值是空的".
    QString FullMessage;
};

struct TEditData {
    QString FieldName;
    QString Spare;
    QString Value;
};

using TFieldsDataArray = std::shared_ptr<std::vector<TFieldsData>>;
using TCheckDataArray = std::shared_ptr<std::vector<TCheckData>>;
using TInsertDataArray = std::shared_ptr<std::vector<TInsertData>>;
using TEditDataArray = std::shared_ptr<std::vector<TEditData>>;
