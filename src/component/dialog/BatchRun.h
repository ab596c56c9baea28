#pragma once
// A loop over many records under the progress window: one bar, a stop button that ends the loop
// between two records, and a list of the records that could not be done with the reason, shown at
// the end. Each step does its record whole or not at all, so a stop or a failure leaves no record
// half done.

#include <QString>
#include <QStringList>
#include <functional>

class TKXThread;

struct BatchStep {
    // Ended: the record failed and the loop ends after it.
    enum Result { Done, Skipped, Failed, Ended };
    Result result = Done;
    QString record;  // what the failure is about, for the list
    QString reason;

    static BatchStep Skip() { return {Skipped, {}, {}}; }
    static BatchStep Fail(const QString& record, const QString& reason) { return {Failed, record, reason}; }
    static BatchStep End(const QString& record, const QString& reason) { return {Ended, record, reason}; }
};

struct BatchReport {
    int done = 0;
    int skipped = 0;
    QStringList failures;  // "record\nreason" for each failed step
    bool stopped = false;
    bool ended = false;  // a step ended the loop
};

struct BatchRun {
    QString caption;  // "正在审核....."
    bool allowStop = true;
    int count = 0;
    // The window is kept alive and the stop button read before every this many records; cheap
    // records of a long run need not pay for it each time.
    int eventsEvery = 1;
    // Does step `index`; returns how it went. Database errors it lets through are taken as
    // failures of that record; a refusal of the user (EUserRefused) ends the loop there.
    std::function<BatchStep(int index)> step;
    // The record named in a failure that `step` let through as an exception.
    std::function<QString(int index)> recordName;
};

BatchReport RunBatch(TKXThread& progress, const BatchRun& run);

// Shows the failures of a batch in the message window, which can save them as a text file;
// nothing when there are none.
void ShowBatchFailures(const BatchReport& report);
