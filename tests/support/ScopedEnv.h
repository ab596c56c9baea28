#pragma once
// Sets an environment variable for the life of the object and puts back what was there; a null
// value unsets it.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A home folder of the test's own, with no user folders configured: its documents folder is
// HOME/Documents.
struct ScopedHome {
    explicit ScopedHome(const QString& home)
        : home("HOME", home.toUtf8()), config("XDG_CONFIG_HOME", (home + "/.config").toUtf8())
    {
    }
    ScopedEnv home;
    ScopedEnv config;
};
