#pragma once
// What tells one record kind's documents or pictures apart: tables, columns, key prefix, captions
// and messages. The attachment windows and routines are written once and given one of these.
// Attachments belong to many subsystems (rooms, households, employees, repairs, ...), so this
// machinery lives here, below all of them.

#include <QString>

enum class TAttachmentAction { Export, ViewInShell, ViewInViewer };

struct TAttachmentChoice {
    QString option1;
    TAttachmentAction action1 = TAttachmentAction::Export;
    QString option2;
    TAttachmentAction action2 = TAttachmentAction::ViewInShell;
};

struct AttachmentSpec {
    bool pictures = false;  // BMP or JPEG files only

    // Tables and columns.
    QString headerTable;   // KX_<KIND>_MASTER_FILE_TABLE
    QString bodyTable;     // KX_<KIND>_DETAIL_FILE_TABLE
    QString ownerTable;    // the record they belong to, held while one is written under it
    QString ownerColumn;   // in the header table, the owner's table and the owner's data set
    QString idColumn;      // FILE_RECORD_ID
    QString titleColumn;   // FILE_TITLE_NAME
    QString orderColumn;   // FILE_ORDER
    bool listedByTitle = false;  // the list ignores the order column (a viewer's)
    QString bodyColumn;    // FILE_SAVE_NAME
    QString idPrefix;      // record ids: prefix + "yymmddhhnnss"

    // Windows.
    QString listFormName;  // layout key of the list's grid
    QString layoutTable;
    QString editFormName;
    QString listCaption;
    QString editCaption;
    QString titleCaption;  // "文件名称" or "图片名称"
    QString browseButtonCaption;
    TAttachmentChoice listChoice;
    TAttachmentChoice editChoice;
    QString viewerCaption;

    // Messages.
    QString noRecordsText;         // edit on an empty list
    QString deleteSubject;         // + "删除过程发生错误"
    QString replaceQuestionHead;   // + "\"" + title + "\"" + tail
    QString replaceQuestionTail;
    QString fileRequiredText;      // choosing gave no file name
    QString saveTitleRequiredText; // saving without a title
    QString saveFailedText;
    QString nothingStoredText;
    QString storedAtText;          // + the exported file's path
    QString takeOutFailedText;
    QString ownerGoneText;         // saving under an owner another user deleted
};

inline constexpr const char* kPictureFormatText = "图片格式必须是: BMP 、JPG 或 JPEG 格式";
inline constexpr const char* kAttachmentChoiceCaption = "操作选择窗口";

// The pattern's values for a kind whose tables are KX_<tableWord>_..., owned by the rows of
// `ownerTable` through ownerColumn; `recordWord` goes into the captions and messages ("没有" +
// word + "电子文档资料"). The kind's own differences are set on the result.
AttachmentSpec DocumentAttachmentSpec(const QString& tableWord, const QString& ownerTable, const QString& ownerColumn,
                                      const QString& idPrefix, const QString& recordWord);
AttachmentSpec PictureAttachmentSpec(const QString& tableWord, const QString& ownerTable, const QString& ownerColumn,
                                     const QString& idPrefix, const QString& recordWord);
