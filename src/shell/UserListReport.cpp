/*
 * Describes the printed user list and hands it, with the workbook's columns, to the shared
 * preview.
 */
#include "shell/UserListReport.h"

TListReport UserListReport(TDataSet& users)
{
    TListReport report;
    report.name = "RepUser";
    report.title = "用户列表";
    // Only the address is kept, so the data set must outlive the report.
    report.dataSet = &users;
    report.rowsPerPage = 38;
    report.columns = {
        {"USE_ID", "用户编号", 30},
        {"USE_NAME", "用户姓名", 40},
        {"STOP_RIGHT", "用户状态", 25},
        {"NOTE", "备注", 65},
        {"CREATE_DATE", "注册日期", 30},
    };
    return report;
}

TPrevForm* PreviewUserList(TDataSet& users, QWidget* owner)
{
    // The workbook has its own column list; a column added to the printed report does not appear
    // here by itself.
    const TExcelFieldArray columns{{"USE_ID", "用户编号"},
                                   {"USE_NAME", "用户姓名"},
                                   {"STOP_RIGHT", "用户状态"},
                                   {"NOTE", "备注"},
                                   {"CREATE_DATE", "建档日期"}};
    return PreviewListReport(UserListReport(users), columns, owner);
}
