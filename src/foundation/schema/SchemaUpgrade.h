#pragma once
// Upgrades of a stored schema: an ordered list of steps, each from version N to N + 1, that bring
// a database written by an earlier build to the catalogue's version without losing a row. When a
// release changes the catalogue it raises kSchemaVersion and adds the step here that makes the
// same change on an existing database.

#include "foundation/schema/SchemaScript.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace schema {

struct UpgradeStep {
    int from = 0;   // leads from this version to the next
    QString title;  // what the step changes, named when it fails
    std::function<void(QSqlDatabase& db)> apply;  // throws EDatabaseError
};

// This build's steps in order, from version 1 up to ProgramSchemaVersion().
QList<UpgradeStep> UpgradeSteps();

// The version this build writes and expects: kSchemaVersion, or where replaced steps lead.
int ProgramSchemaVersion();

// Puts other steps in place of the build's (tests run the upgrade on versions of their own);
// nullopt brings back the build's own. Throws std::logic_error when they do not follow each other.
void ReplaceUpgradeSteps(std::optional<QList<UpgradeStep>> steps);

// Runs one statement of a step; throws EDatabaseError.
void ExecUpgradeStatement(QSqlDatabase& db, const QString& sql);

}  // namespace schema

// A step that did not complete; the upgrade was rolled back.
class EUpgradeFailed : public std::exception {
public:
    EUpgradeFailed(int from, QString title, QString reason)
        : m_from(from), m_title(std::move(title)), m_reason(std::move(reason)), m_what(m_reason.toStdString())
    {
    }
    int from() const { return m_from; }
    const QString& title() const { return m_title; }
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    int m_from;
    QString m_title;
    QString m_reason;
    std::string m_what;
};

// Runs every step from `storedVersion` to ProgramSchemaVersion() on the open connection, checks
// that every catalogue table is there and writes the new version row, all in one transaction.
// Progress counts the steps. On a failure nothing stays changed and EUpgradeFailed is thrown.
void UpgradeSchema(const QString& connectionName, int storedVersion, const SchemaProgress& progress = {});
