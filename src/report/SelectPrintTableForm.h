#pragma once
// The print dialog every module window prints through: the templates of the window's print index
// by title, print and preview of the chosen one through the report engine, delete (with its body),
// and, for a window whose user may edit, column widths dragged in the preview written back into
// the template and the preview's "修改模板" when the engine allows it, the export of the window's data to Excel, and the shared
// whole-page option.

#include "component/export/KXExcel.h"
#include "report/ReportCatalogue.h"
#include "report/ReportRunTime.h"

#include <QDialog>
#include <QList>
#include <optional>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TDataSet;

inline constexpr int kPrintTemplateListLimit = 8;
inline constexpr const char* kTooManyTemplates = "不能超过8个报表";

class TSelectPrintTableForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectPrintTableForm(QWidget* owner = nullptr);

    // --- set by the calling window before it shows the dialog ---
    QString GPRINT_INDEX;
    int GPRINT_KIND = 1;  // 1 a one-data-set template ("M"), 2 master and detail ("MD")
    TPrintFieldsArray GFIELDS_M;
    TPrintFieldsArray GFIELDS_MD;
    // The data sets the templates read, under their names ("M", "D").
    QList<std::pair<QString, TDataSet*>> DataSets;
    TPrintTemplateStore Store;  // its table, and the folder it also reads from
    TDataSet* GMAIN_DATASET = nullptr;  // back on its record after a print or preview
    bool CanEditTemplates = false;      // the calling window's edit right: adding, changing, deleting
    TExcelFieldArray GEXCEL_FIELDS;
    TExcelFieldArray GEXCEL_TITLES;
    TExcelFieldArray GEXCEL_SUMS;
    bool GEXCEL_ID = false;
    TKXExcel* KXExcel;

    // Lists the templates; showing the dialog runs it too.
    void ListTemplates();
    QStringList TemplateTitles() const;
    bool SelectTemplate(const QString& title);

    QGroupBox* RadioGroup;
    QPushButton* Button_Print;
    QPushButton* Button_Pre;
    QPushButton* button_Add;
    QPushButton* button_Edit;
    QPushButton* Button_Delete;
    QPushButton* Button_Excel;
    QPushButton* Button_Close;
    QCheckBox* CheckBox1;
    TReportRunTime ReportRunTime1;

    void Button_PrintClick();
    void Button_PreClick();
    void Button_DeleteClick();
    void button_AddClick();
    void button_EditClick();
    void Button_ExcelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The chosen template's catalogue row; after its own refusal message, none.
    const TPrintTemplateEntry* chosen(const char* noRows, const char* noChoice);
    bool loadTemplate(const TPrintTemplateEntry& entry);
    void run(const TPrintTemplateEntry& entry, bool preview);
    // Opens the designer for a new template (no entry) or for the entry's, then lists again; owned
    // by the preview when one opens it. False when the entry's template could not be loaded.
    bool design(const TPrintTemplateEntry* entry, QWidget* preview = nullptr);

    QButtonGroup* m_choices;
    QList<QRadioButton*> m_items;
    QList<TPrintTemplateEntry> m_entries;
    // The body of the template loaded last, as read: a preview's write-back goes only over it.
    std::optional<QByteArray> m_loadedBody;
};
