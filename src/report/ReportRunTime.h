#pragma once
// The report engine without a window: it reads a template, fills it from the data sets and
// variables the caller binds, breaks it into pages and keeps each page as a template stream with
// page numbers and sums resolved.

#include "component/kind/DesignedColumns.h"
#include "report/ReportBindings.h"
#include "report/ReportSums.h"
#include "report/ReportTemplate.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TReportLine;

inline constexpr const char* kNoDataRecordsMessage = "没有数据记录";
inline constexpr const char* kSumErrorMessage = "统计时发生错误，请检查模板设置是否正确";
inline constexpr const char* kStreamFormatMessage = "格式不正确...";
inline constexpr const char* kOpenReportMessage = "打开报表错误";

class TReportRunTime {
public:
    // --- published ---
    const QString& ReportFile() const { return m_reportFile; }
    // Stores the name and, when it is not empty, loads that template file at once.
    void SetReportFile(const QString& fileName);
    const QStringList& SetData() const { return m_setData; }
    // Replaces the binding script and runs every line in register mode.
    void SetSetData(const QStringList& lines);
    bool EnableEdit = false;
    bool EditEpt = false;
    bool AddSpace = false;  // the last page is filled up with blank detail rows

    // --- set by the caller ---
    TPrintFieldsArray PrintFields;
    QString ReportTitle;
    TReportBindings Bindings;
    std::function<QDateTime()> Now;  // the clock of the date and time functions; none: the system's

    void SetVarValue(const QString& name, const QString& value) { Bindings.SetVarValue(name, value); }
    void AddDataSet(const QString& name, TDataSet* dataSet) { Bindings.AddDataSet(name, dataSet); }

    // --- the template and the pages ---
    TReportTemplate Template;  // the template read last, with its page settings
    TReportTemplate Page;      // the page loaded last
    std::vector<QByteArray> PageStreams;
    TReportSums Sums;
    int PrintPageWidth = 0;
    int PrintPageHeight = 0;
    int PageNo = 0;
    int TailLineIndex = 0;
    int SerialNo = 0;
    int FirstSumLineIndex = 0;

    // Each shows its message and keeps the template held before when the stream is not a template;
    // a file that cannot be opened raises EReportError.
    bool LoadReportFile();
    bool LoadReportStream(const QByteArray& stream, qsizetype position = 0);
    // The template read last as it was stored, before its texts were translated: what a designer
    // opened on this engine's template edits.
    const QByteArray& TemplateSource() const { return m_templateSource; }

    // Pass false counts the pages; pass true builds them again and stores each with the count
    // given, and returns the index of the detail line (0 without one). 0 after a sum error.
    int BuildPages(bool pass, int pageCount);
    // Both passes: the page count, 0 when there is no page ("没有数据记录" is shown once). With
    // `showProgress` the progress window names each page of the second pass.
    int BuildReport(bool showProgress = false);

    void AddPage(int pageNo, int pageCount, const std::vector<TReportLine*>& lines);
    QByteArray SavePage(int pageNo, int pageCount, const std::vector<TReportLine*>& lines) const;
    bool LoadPage(int n);  // from 1
    bool LoadPageStream(const QByteArray& stream, qsizetype position = 0);
    void ClearPages() { PageStreams.clear(); }
    int PageCount() const { return static_cast<int>(PageStreams.size()); }

private:
    bool readTemplate(const QByteArray& stream, qsizetype position, const QString& refusal);

    QString m_reportFile;
    QStringList m_setData;
    QByteArray m_templateSource;
    std::function<void(int pageNo)> m_pageBuilt;  // while the progress window shows
};
