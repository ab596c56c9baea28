#pragma once
// The printed department list: the company's name under the title "单位部门资料", the names with
// their phones, with or without a running number column, 35 ruled rows a page; previewed with its
// export to a workbook.

#include "component/print/ListReport.h"

#include <memory>

class QWidget;
class TDataSet;
class TPrevForm;

// `numbered`: the report with the running number column ("打印序号").
TListReport DeptListReport(TDataSet& rows, bool numbered);
// The preview keeps the rows for as long as it is open, so that a later print leaves it as it is.
TPrevForm* PreviewDeptList(std::unique_ptr<TDataSet> rows, bool numbered, QWidget* owner);
