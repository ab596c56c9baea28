#pragma once
// Coded tree ids: each level adds three characters to its parent's id, so an id prefix selects a
// subtree. The root "G001" has no row of its own.

#include <QString>
#include <QVariantList>

// A condition ready to follow WHERE or AND, with the values its placeholders take, in order.
struct SqlCondition {
    QString text;
    QVariantList values;
    bool isEmpty() const { return text.isEmpty(); }
};

inline constexpr const char* kTreeRootId = "G001";

SqlCondition RoomTypeLevelFilter(const QString& id, int level, const QString& alias = {});
SqlCondition ChargeTypeLevelFilter(const QString& id, int level, const QString& alias = {});
SqlCondition MoneyTypeLevelFilter(const QString& id, int level, const QString& alias = {});
SqlCondition CompanyLevelFilter(const QString& id, int level, const QString& alias = {});

SqlCondition RoomTypeSubtreeFilter(const QString& id, const QString& alias = {});
SqlCondition MoneyTypeSubtreeFilter(const QString& id, const QString& alias = {});

// The node's full name from its first-level ancestor down; `path` is left as passed in when the
// id has no row.
void RoomTypeNamePath(const QString& id, QString& path);
void CompanyNamePath(const QString& id, QString& path);
void ChargeTypeNamePath(const QString& id, QString& path);
void MoneyTypeNamePath(const QString& id, QString& path);

// A text that sorts project nodes in tree order: each level's ORDER_ID as three digits.
void RoomTypeOrderKey(const QString& id, QString& key);
