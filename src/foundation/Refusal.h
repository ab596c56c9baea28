#pragma once
// Refusals of an action reach the clerk only once no transaction is open on the connection, since
// no box stands while a transaction or named lock is held: inside one a refusal is thrown as
// ERefused, rolls the transaction back as it unwinds and is said after.

#include "foundation/Errors.h"

#include <QString>
#include <functional>

// Inside a transaction on `connectionName` throws ERefused with `text`; outside shows `text` and
// returns, for a caller that goes on from there. `focus`, when given, puts the focus on the field
// refused: after the box, which takes the focus to its window, or before the throw, where it stays
// while the refusal is said after the rollback (ShowRefusal).
void SayRefusal(const QString& connectionName, const QString& text, const std::function<void()>& focus = {});

// As SayRefusal, then abandons the action silently (EAbort).
[[noreturn]] void Refuse(const QString& connectionName, const QString& text,
                         const std::function<void()>& focus = {});

// Shows a refusal found under a transaction that has rolled back since, leaving the focus where
// the refusal put it.
void ShowRefusal(const QString& text);

// For the owner of a transaction that `refusal` has just rolled back: with no transaction left
// open on the connection it is said and the action abandoned (EAbort), as a refusal outside one
// is; under an enclosing transaction it goes on as ERefused.
[[noreturn]] void SayRefusalAfterRollback(const ERefused& refusal, const QString& connectionName);
