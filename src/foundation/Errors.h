#pragma once
// Errors are exceptions. EAbort stops an action silently (its message was already shown);
// EDatabaseError carries what the engine said, to be translated for the user in one place.

#include <QSqlError>
#include <QString>
#include <exception>
#include <string>

class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "aborted"; }
};

// Codes the program raises itself, beside the engines' own. The width check uses the SQLSTATE a
// server gives for an over-long value, so both reach the same translation.
inline constexpr const char* kValueTooLargeCode = "22001";
inline constexpr const char* kRowChangedCode = "tenemo:row-changed";
// A bound text holding a NUL character, refused before the statement: PostgreSQL's SQLSTATE for a
// character the encoding cannot take, so both engines answer alike.
inline constexpr const char* kNulCharacterCode = "22021";

// A refusal found inside a transaction, said once the transaction has rolled back, since no box
// is shown while a lock is held: its text is the sentence the user sees.
inline constexpr const char* kRefusedCode = "tenemo:refused";

// SQLite's "database is locked": another connection holds a write lock past the busy timeout
// (SQLITE_BUSY and its extended codes).
// PostgreSQL's SQLSTATE for a statement a deadlock chose to end.
inline constexpr const char* kDeadlockCode = "40P01";
inline bool IsDatabaseBusyCode(const QString& code)
{
    // SQLite busy and locked; PostgreSQL's deadlock, which chose this workstation's statement
    return code == "5" || code == "261" || code == "517" || code == "773" || code == kDeadlockCode;
}
inline constexpr const char* kDatabaseBusyText =
    "数据库正被其他程序或其他工作站写入，本次操作没有完成，请稍后再试";

// A text that does not convert to the value it must hold (a date typed wrongly, say).
class EConvertError : public std::exception {
public:
    explicit EConvertError(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

// A call the object's state does not allow (a second component where only one may be).
class EInvalidOperation : public std::exception {
public:
    explicit EInvalidOperation(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

class EDatabaseError : public std::exception {
public:
    EDatabaseError(QString nativeCode, QString engineText, QString statement = {})
        : m_code(std::move(nativeCode)), m_text(std::move(engineText)), m_statement(std::move(statement)),
          m_what(m_text.toStdString())
    {
    }
    // A connection failure that the driver reports without a code gets the SQLSTATE class of
    // connection failures, so it is told apart from other errors.
    explicit EDatabaseError(const QSqlError& error, QString statement = {})
        : EDatabaseError(error.nativeErrorCode().isEmpty() && error.type() == QSqlError::ConnectionError
                             ? QStringLiteral("08006")
                             : error.nativeErrorCode(),
                         error.text(), std::move(statement))
    {
    }

    // SQLite's extended result code or PostgreSQL's SQLSTATE, as the driver reports it.
    const QString& nativeCode() const { return m_code; }
    const QString& engineText() const { return m_text; }
    const QString& statement() const { return m_statement; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_code;
    QString m_text;
    QString m_statement;
    std::string m_what;
};

class ERefused : public EDatabaseError {
public:
    explicit ERefused(const QString& message) : EDatabaseError(kRefusedCode, message) {}
};
