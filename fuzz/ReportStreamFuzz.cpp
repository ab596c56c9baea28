// Any bytes given to the template stream reader: it must refuse or read them without reading or
// writing out of bounds, without hanging and without unbounded allocation, and what it reads must
// be written as a stream it reads again.
#include "FixedTextMeasure.h"
#include "report/ReportStreamReader.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplate.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Layout measures texts; the fixed measure needs no fonts or screen.
    SetReportTextMeasure(std::make_shared<TFixedTextMeasure>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bool attached : {true, false}) {
        TReportTemplate model;
        if (ReadReportTemplate(bytes, 0, model, attached) != TReportReadStatus::Read)
            continue;
        const QByteArray written = WriteReportStream(model, model.LineList());
        TReportTemplate again;
        if (ReadReportTemplate(written, 0, again, attached) != TReportReadStatus::Read)
            std::abort();
    }
    // Reading from a position inside the bytes.
    if (size > 3) {
        TReportTemplate model;
        ReadReportTemplate(bytes, 3, model);
    }
    return 0;
}
