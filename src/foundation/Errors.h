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

class EDatabaseError : public std::exception {
public:
    EDatabaseError(QString nativeCode, QString engineText, QString statement = {})
        : m_code(std::move(nativeCode)), m_text(std::move(engineText)), m_statement(std::move(statement)),
          m_what(m_text.toStdString())
    {
    }
    explicit EDatabaseError(const QSqlError& error, QString statement = {})
        : EDatabaseError(error.nativeErrorCode(), error.text(), std::move(statement))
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
