#pragma once
// The printed user list: number, name, state, note and registration date of the users shown, 38
// rows a page, previewed with its export to a workbook.

#include "component/print/ListReport.h"

class QWidget;
class TDataSet;
class TPrevForm;

TListReport UserListReport(TDataSet& users);
TPrevForm* PreviewUserList(TDataSet& users, QWidget* owner);
