#include "framework/ErrorReport.h"

#include "foundation/ConnectionState.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ProgramTermination.h"
#include "foundation/ProgramVersion.h"
#include "foundation/Refusal.h"
#include "foundation/SqlHelpers.h"
#include "foundation/ValueCheck.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// True once a message for the current exception was shown, so the technical box stays away.
bool gShown = false;

void showErrorTextOnce(const QString& text)
{
    if (!gShown)
        ShowErrorBox(text);
    gShown = false;
}

QString className(const std::exception& e)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? QString::fromUtf8(name.get()) : QString::fromUtf8(typeid(e).name());
}

void reportDatabaseError(const EDatabaseError& e)
{
    const DatabaseErrorKind kind = ClassifyMainConnectionError(e.nativeCode());
    if (kind == DatabaseErrorKind::LostConnection) {
        // Told once: the statements that fail until the program has ended add nothing.
        if (!TerminationRequested())
            ShowErrorBox(DatabaseErrorText(kind));
        // The box ends the program itself when it finds the server gone.
        if (!TerminationRequested())
            RequestTermination();
        return;
    }
    // The sentence of the cause says all; the engine's words add nothing.
    if (kind == DatabaseErrorKind::Busy || kind == DatabaseErrorKind::ReadOnly ||
        kind == DatabaseErrorKind::ReadOnlyServer || kind == DatabaseErrorKind::NoWriteRight ||
        kind == DatabaseErrorKind::DiskFull) {
        ShowInfoBox(DatabaseErrorText(kind));
        return;
    }
    // A refusal found under a transaction leaves the focus on the field it names.
    if (e.nativeCode() == kRefusedCode) {
        ShowRefusal(e.engineText());
        return;
    }
    // A refused value is said in the sentence of its fault, whichever engine or check refused it.
    if (const QString value = ValueErrorText(e.nativeCode(), e.engineText()); !value.isEmpty()) {
        ShowInfoBox(value);
        return;
    }
    gShown = true;
    if (kind == DatabaseErrorKind::Other) {
        ShowInfoBox(kDatabaseOperationError);
        gShown = false;
    } else {
        ShowInfoBox(DatabaseErrorText(kind));
    }
    showErrorTextOnce(QString("EDatabaseError:ErrorCode: (%1)\t%2\r").arg(e.nativeCode(), e.engineText()));
}

void reportConvertError(const EConvertError& e)
{
    const QString& message = e.message();
    if (message.contains("is not a valid date"))
        ShowInfoBox(QString("请按格式YYYY%1MM%1DD 输入日期").arg("-"));
    else if (message.contains("Format '%d' invalid or incompatible with argument"))
        ShowInfoBox("指定的格式与参数类型不匹配!");
    else
        ShowInfoBox(message);
}

}  // namespace

DatabaseErrorKind ClassifyDatabaseError(const QString& code)
{
    if (code == kRowChangedCode)
        return DatabaseErrorKind::RowChanged;
    if (code == kValueTooLargeCode || code == "18")  // PG string overflow, SQLITE_TOOBIG
        return DatabaseErrorKind::ValueTooLarge;
    if (code == "23505" || code == "1555" || code == "2067")  // unique violation, SQLite primary key / unique
        return DatabaseErrorKind::DuplicateKey;
    if (code == "23503" || code == "787")  // foreign key violation
        return DatabaseErrorKind::ReferencedRow;
    // SQLite cannot open / not a database / corrupt; PG unknown database, connection or log-in failure
    if (code == "14" || code == "26" || code == "11" || code == "3D000" || code.startsWith("08") || code == "28P01" ||
        code == "28000")
        return DatabaseErrorKind::OpenFailed;
    if (code == "6" || code == "262" || code == "55006")  // a table or database still in use
        return DatabaseErrorKind::TablesOpen;
    if (code == "57P01" || code == "57P02" || code == "57P03")  // the server ends or refuses the session
        return DatabaseErrorKind::LostConnection;
    if (IsDatabaseBusyCode(code))
        return DatabaseErrorKind::Busy;
    // SQLITE_READONLY and its extended codes
    if (code == "8" || code == "264" || code == "520" || code == "776" || code == "1032" || code == "1288" ||
        code == "1544")
        return DatabaseErrorKind::ReadOnly;
    if (code == "25006")  // read-only SQL transaction: a standby, or a session or role set to read only
        return DatabaseErrorKind::ReadOnlyServer;
    if (code == "42501")  // insufficient privilege
        return DatabaseErrorKind::NoWriteRight;
    if (code == "13" || code == "53100")  // SQLITE_FULL, disk full
        return DatabaseErrorKind::DiskFull;
    return DatabaseErrorKind::Other;
}

DatabaseErrorKind ClassifyMainConnectionError(const QString& code)
{
    const DatabaseErrorKind kind = ClassifyDatabaseError(code);
    // Qt's words for a statement on a closed or broken connection: no code, or the class it is given.
    const bool noEngineCode = code.isEmpty() || code == "08003" || code == "08006";
    if (noEngineCode && QSqlDatabase::contains(kMainDatabaseName) &&
        (ConnectionLost(QSqlDatabase::database(kMainDatabaseName, false)) || MainServerGone()))
        return DatabaseErrorKind::LostConnection;
    return kind;
}

QString DatabaseErrorText(DatabaseErrorKind kind)
{
    switch (kind) {
    case DatabaseErrorKind::ReferencedRow: return "其它的数据库表中存在对该纪录的引用,纪录不能删除";
    case DatabaseErrorKind::OpenFailed: return "数据库打开过程发生错误";
    case DatabaseErrorKind::DuplicateKey: return "数据库主键重复";
    case DatabaseErrorKind::RowChanged: return "数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据";
    case DatabaseErrorKind::ValueTooLarge: return "数据太大,不能保存数据";
    case DatabaseErrorKind::TablesOpen: return "有未关闭的数据表";
    case DatabaseErrorKind::LostConnection: return kConnectionLostText;
    case DatabaseErrorKind::Busy: return kDatabaseBusyText;
    case DatabaseErrorKind::ReadOnly:
        return "数据库文件或其所在的文件夹是只读的，不能写入数据，本次操作没有保存任何数据。\r\n"
               "请让系统管理员给本机用户写入数据库文件及其文件夹的权限";
    case DatabaseErrorKind::ReadOnlyServer:
        return "数据库服务器只允许读取数据，不能写入数据，本次操作没有保存任何数据。\r\n"
               "该服务器可能是备用服务器，或者数据库用户被设置成只读。请让数据库管理员连接可以写入的服务器，"
               "或者取消该用户的只读设置";
    case DatabaseErrorKind::NoWriteRight:
        return "数据库用户没有修改数据的权限，本次操作没有保存任何数据。\r\n"
               "请让数据库管理员给该用户修改本软件数据表的权限";
    case DatabaseErrorKind::DiskFull:
        return "数据库所在的磁盘空间已满，本次操作没有保存任何数据，请清理磁盘空间后再试";
    case DatabaseErrorKind::Other: break;
    }
    return {};
}

void ReportException(QObject*, std::exception_ptr error)
{
    gShown = false;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const EDatabaseError& e) {
        reportDatabaseError(e);
    } catch (const EConvertError& e) {
        reportConvertError(e);
    } catch (const std::exception& e) {
        showErrorTextOnce(className(e) + ":" + QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorTextOnce("未知错误");
    }
}

TenemoApplication::TenemoApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationVersion(ProgramVersion());
}

bool TenemoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(receiver, std::current_exception());
        return false;
    }
}
