#pragma once
// The template catalogue: one row of SYS_PRINT_NAME_TABLE per template of a print index, with its
// body in a template table or, for a window that also reads templates from the report folder, in a
// file of that folder named by the template's id. Table names, ids and file paths are checked before they reach SQL or the disk.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

inline constexpr const char* kTemplateFileMissing = "没有找到报表模版文件";
inline constexpr const char* kTemplateRowMissing = "数据库里没有找到报表模版文件";
inline constexpr const char* kTemplateSaveError = "报表模板保存过程发生错误";
inline constexpr const char* kTemplateDeleteError = "报表模板删除过程发生错误";
inline constexpr const char* kTemplateTitleError = "报表模板标题保存过程发生错误";
inline constexpr const char* kTemplateIdTaken = "报表模板记录编号重复";
inline constexpr const char* kTemplateDeletedElsewhere = "报表模板已被其它用户删除,不能保存";
inline constexpr const char* kTemplateChangedElsewhere =
    "报表模板已被其它用户修改,请重新打开该报表模板,查看其它用户修改后的模板";

struct TPrintTemplateEntry {
    QString Index;
    QString Name;
    QString Type;  // "M" one data set, "MD" master and detail
    QString Id;
};

// Where a window keeps its template bodies. A body is read from the table's row, else from the
// folder's file; a new one goes to the table whenever there is one, and a changed one stays where
// it was read from.
struct TPrintTemplateStore {
    QString Table;
    QString Folder;
};

// A template table is a SYS_PRINT_<X>_TABLE name of letters and underscores other than the catalogue.
bool IsTemplateTableName(const QString& table);
// Ids name files too: letters, digits, "-" and "_", at most 16 characters.
bool IsTemplateId(const QString& id);
// The body file of an id, inside the folder; empty when the id or folder is not fit for it.
QString TemplateFilePath(const QString& folder, const QString& id);
// The file the body of an id is read from; empty when it is read from the table or there is none.
QString TemplateBodyFile(const TPrintTemplateStore& store, const QString& id);

// The print index's templates, "M" before "MD", then by title.
QList<TPrintTemplateEntry> ListPrintTemplates(const QString& printIndex);

// The body of an id, after the store's own message when it is missing or cannot be read.
std::optional<QByteArray> ReadTemplateBody(const TPrintTemplateStore& store, const QString& id);

// Adds a catalogue row and its body in one transaction (the file after the rows are in); false
// after a message, with nothing written. Under a caller's transaction the refusal is thrown as
// ERefused instead, for the caller to say once it has rolled back.
bool AddPrintTemplate(const TPrintTemplateStore& store, const TPrintTemplateEntry& entry, const QByteArray& body);

// Deletes a catalogue row and what the schema declares under it (its body rows) in one transaction,
// as every owner's delete does; the body file goes once the rows are gone (a missing file is no
// error). False after a message, with the row kept.
bool DeletePrintTemplate(const TPrintTemplateStore& store, const TPrintTemplateEntry& entry);

// The id of a template made in the designer: "BX" and the time as yymmddhhmmss.
QString NewTemplateId(const QDateTime& now);
bool IsTemplateIdCatalogued(const QString& id);

// Writes the body of an id over the one this workstation read (`readBefore`), or as a new body
// when none was read, holding its catalogue row meanwhile. A body that another workstation changed
// or made meanwhile is not overwritten; one whose catalogue row is gone is refused with
// `deletedMessage`. False after a message.
bool SaveTemplateBody(const TPrintTemplateStore& store, const QString& id, const QByteArray& body,
                      const std::optional<QByteArray>& readBefore,
                      const QString& deletedMessage = kTemplateDeletedElsewhere);

// Gives the catalogue row of the index and id a new title, when it still has the old one; the body
// stays. A title the index already has, or a row another workstation retitled or deleted meanwhile,
// is refused with the message; false, nothing changed.
bool RenamePrintTemplate(const TPrintTemplateEntry& entry, const QString& newTitle);

// Gives the catalogue row of the index and id a new title, when it still has the old one, and
// writes its body over the one read, in one transaction. False after a message, nothing changed.
bool RetitlePrintTemplate(const TPrintTemplateStore& store, const TPrintTemplateEntry& entry, const QString& newTitle,
                          const QByteArray& body, const std::optional<QByteArray>& readBefore);
