/*
 * Turns a data set of department rows into a list report definition and opens its preview, handing
 * the rows over to the preview window.
 */
#include "employees/DeptListReport.h"

#include "component/print/PrevForm.h"
#include "foundation/SessionWorkstation.h"
#include "framework/dataset/DataSet.h"

namespace {
class THeldRows : public QObject {
public:
    THeldRows(std::unique_ptr<TDataSet> rows, QObject* parent) : QObject(parent), rows(std::move(rows)) {}
    std::unique_ptr<TDataSet> rows;
};
}  // namespace

TListReport DeptListReport(TDataSet& rows, bool numbered)
{
    TListReport report;
    report.name = numbered ? "RepDeptOrder" : "RepDept";
    report.title = "单位部门资料";
    report.subtitle = GCompanyName;
    report.dataSet = &rows;
    report.rowsPerPage = 35;
    report.fillPages = true;
    if (numbered)
        report.columns.append({QString(), "序号", 15, Qt::AlignCenter, true});
    // The name column gives up the 15 that the number column takes, so both layouts are equally
    // wide: 15 + 115 + 60 = 190 and 130 + 60 = 190.
    report.columns.append({"COMPANY_NAME", "名称", numbered ? 115.0 : 130.0});
    report.columns.append({"COMPANY_PHONE", "联系电话", 60});
    return report;
}

TPrevForm* PreviewDeptList(std::unique_ptr<TDataSet> rows, bool numbered, QWidget* owner)
{
    const TExcelFieldArray columns{{"COMPANY_NAME", "部门名称"}, {"COMPANY_PHONE", "电话"}, {"NOTE", "备注"}};
    TPrevForm* preview = PreviewListReport(DeptListReport(*rows, numbered), columns, owner);
    // The report holds a bare pointer to the rows. Moving the unique_ptr leaves the data set at
    // its address, and the preview, as the holder's parent, deletes both when it goes.
    new THeldRows(std::move(rows), preview);
    preview->ExcelID = numbered;
    return preview;
}
