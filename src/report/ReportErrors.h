#pragma once
// The report's own errors: a template file that cannot be opened or written, and a page build that
// cannot go on. The print and preview operations report them to the user.

#include <QString>
#include <exception>
#include <string>

class EReportError : public std::exception {
public:
    explicit EReportError(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};
