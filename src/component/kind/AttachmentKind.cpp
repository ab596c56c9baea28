#include "component/kind/AttachmentKind.h"

namespace {

void fillTables(AttachmentSpec& spec, const QString& tableWord, const QString& what, const QString& ownerTable,
                const QString& ownerColumn, const QString& idPrefix)
{
    spec.ownerTable = ownerTable;
    spec.headerTable = QString("KX_%1_MASTER_%2_TABLE").arg(tableWord, what);
    spec.bodyTable = QString("KX_%1_DETAIL_%2_TABLE").arg(tableWord, what);
    spec.ownerColumn = ownerColumn;
    spec.idColumn = what + "_RECORD_ID";
    spec.titleColumn = what + "_TITLE_NAME";
    spec.orderColumn = what + "_ORDER";
    spec.bodyColumn = what + "_SAVE_NAME";
    spec.idPrefix = idPrefix;
}

}  // namespace

AttachmentSpec DocumentAttachmentSpec(const QString& tableWord, const QString& ownerTable, const QString& ownerColumn,
                                      const QString& idPrefix, const QString& recordWord)
{
    AttachmentSpec spec;
    fillTables(spec, tableWord, "FILE", ownerTable, ownerColumn, idPrefix);
    spec.listCaption = recordWord + "电子文档保存浏览窗口";
    spec.editCaption = recordWord + "电子文档保存窗口";
    spec.titleCaption = "文件名称";
    spec.browseButtonCaption = "浏览电子文档";
    spec.listChoice = {"导出电子文档", TAttachmentAction::Export, "浏览电子文档", TAttachmentAction::ViewInShell};
    spec.editChoice = spec.listChoice;
    spec.noRecordsText = "没有" + recordWord + "电子文档资料";
    spec.deleteSubject = "该电子文档资料";
    spec.replaceQuestionHead = "以前保存的电子文档";
    spec.replaceQuestionTail = "将被新选的电子文档替换，是否继续";
    spec.fileRequiredText = "必须选择要保存的电子文档";
    spec.saveTitleRequiredText = "必须选择要保存的电子文档";
    spec.saveFailedText = "电子文档保存过程发生错误";
    spec.nothingStoredText = "没有保存的电子文档";
    spec.storedAtText = "电子文档存放在：";
    spec.takeOutFailedText = "电子文档取出过程发生错误";
    spec.ownerGoneText = "该" + recordWord + "已被其它用户删除，不能保存电子文档";
    return spec;
}

AttachmentSpec PictureAttachmentSpec(const QString& tableWord, const QString& ownerTable, const QString& ownerColumn,
                                     const QString& idPrefix, const QString& recordWord)
{
    AttachmentSpec spec;
    spec.pictures = true;
    fillTables(spec, tableWord, "PICTURE", ownerTable, ownerColumn, idPrefix);
    spec.listCaption = recordWord + "图片保存浏览窗口";
    spec.editCaption = recordWord + "图片保存窗口";
    spec.titleCaption = "图片名称";
    spec.browseButtonCaption = "浏览图片";
    spec.listChoice = {"浏览图片", TAttachmentAction::ViewInViewer, "导出图片", TAttachmentAction::Export};
    spec.editChoice = {"导出图片", TAttachmentAction::Export, "浏览图片", TAttachmentAction::ViewInShell};
    spec.viewerCaption = "物业图片显示窗口";
    spec.noRecordsText = "没有" + recordWord + "图片资料";
    spec.deleteSubject = "该图片资料";
    spec.replaceQuestionHead = "以前保存的图片";
    spec.replaceQuestionTail = "将被新选的图片替换，是否继续";
    spec.fileRequiredText = "必须选择要保存的图片";
    spec.saveTitleRequiredText = "必须选择要保存的图片文件";
    spec.saveFailedText = "图片文件保存过程发生错误";
    spec.nothingStoredText = "没有保存的图片";
    spec.storedAtText = "图片存放在：";
    spec.takeOutFailedText = "图片取出过程发生错误";
    spec.ownerGoneText = "该" + recordWord + "已被其它用户删除，不能保存图片";
    return spec;
}
