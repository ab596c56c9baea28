#pragma once
// The one place where exceptions nobody caught are shown to the user: database errors become one
// of the fixed sentences (or a technical box), conversion errors advice on the date format, the
// silent abort nothing.

#include <QApplication>
#include <QString>
#include <exception>

enum class DatabaseErrorKind {
    DuplicateKey,
    ReferencedRow,
    OpenFailed,
    RowChanged,
    ValueTooLarge,
    TablesOpen,
    // The server ended the connection: the program says so and ends (RequestTermination), since
    // every window's data may be stale and nothing can be saved any more.
    LostConnection,
    Busy,  // SQLite: another program or workstation is writing
    ReadOnly,     // a database file or folder that may not be written
    ReadOnlyServer,  // a server that takes no writes (a standby, a read-only session or role)
    NoWriteRight,  // a server role that may only read
    DiskFull,
    Other
};

// Classifies a SQLite extended result code, a PostgreSQL SQLSTATE or one of the program's own codes.
DatabaseErrorKind ClassifyDatabaseError(const QString& nativeCode);

// The kind of an error of the main connection: a lost connection is known by the connection's
// state too, since Qt reports statements on it with an empty error.
DatabaseErrorKind ClassifyMainConnectionError(const QString& nativeCode);

// The fixed sentence of a kind; empty for Other.
QString DatabaseErrorText(DatabaseErrorKind kind);

inline constexpr const char* kDatabaseOperationError = "数据库操作错误";

// Shows the exception as the user should see it. Never throws.
void ReportException(QObject* sender, std::exception_ptr error);

// The application object: an exception that leaves an event handler is reported, not fatal. It
// carries the program's version.
class TenemoApplication : public QApplication {
public:
    TenemoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
