#pragma once
// Small workbooks that unpack into far more than they show, each with the refusal it must get, or
// none where it must be read. Shared by the memory test and the peak benchmark, so that both read
// the same shapes.

#include <QList>
#include <QString>
#include <functional>

struct HostileWorkbook {
    QString label;
    std::function<void(const QString& file)> write;
    // Empty: the workbook must be read.
    QString refusal;
};

const QList<HostileWorkbook>& HostileWorkbooks();
