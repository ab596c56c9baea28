#pragma once
// The catalogue editor of the designer: the templates of one print index and type, one of which
// the designer opens; with the calling window's edit right a template gets a new title (its body
// stays) or is deleted with its body. A change that another workstation made meanwhile is refused.

#include "report/ReportCatalogue.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;
class QPushButton;

inline constexpr const char* kUnsavedCatalogueEdit = "必须保存或取消新增、修改的数据";

class TSavePrintTableEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TSavePrintTableEditForm(QWidget* parent = nullptr);

    // --- set by the designer before it shows the editor ---
    QString GPRINT_INDEX;
    QString GPRINT_TYPE;
    TPrintTemplateStore Store;
    bool CanEditTemplates = false;  // the calling window's edit right: retitling and deleting

    // Lists the templates again, keeping the row of `id` current when it is still there.
    void ListTemplates(const QString& id = {});
    // The current row; none without rows.
    const TPrintTemplateEntry* Chosen() const;
    bool Editing() const { return m_editing; }

    QLineEdit* KXDBEdit1;
    QListWidget* DBGrid;
    QPushButton* button_Ok;
    QPushButton* button_close;
    QPushButton* button_edit;
    QPushButton* button_delete;
    QPushButton* button_save;
    QPushButton* button_cancel;

    void button_OkClick();
    void button_editClick();
    void button_saveClick();
    void button_cancelClick();
    void button_deleteClick();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void showCurrent();
    void setEditing(bool on);

    QList<TPrintTemplateEntry> m_entries;
    bool m_editing = false;
};
