#pragma once
// The multi-condition find dialog of the list windows. It owns its find window, created once;
// conditions added stay listed from one call to the next until fields are handed over again.

#include "component/find/FindFormBase.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <memory>

class TKXFindForm;

// What a confirmed find hands its window: the conditions joined in one pair of parentheses (empty
// for all data), the values bound to them, and the readable text after "查找条件：".
struct TFindOutcome {
    QString condition;
    QVariantList values;
    QString caption;
};

class TFindFormDialog : public QObject, public FindWindowSettings {
    Q_OBJECT
public:
    explicit TFindFormDialog(QObject* owner = nullptr);
    ~TFindFormDialog() override;

    void SetFieldsData(TFieldsDataArray fields);
    // The session's edit colours and find type, as every list window's find dialog takes them.
    void TakeSessionSettings();
    bool Execute();
    // Entry 0 has no joiner; later entries start with " and " or " or ". The window joins them in
    // order inside one pair of parentheses.
    const QStringList& GetConditions() const;
    // The values bound to the conditions' "?", in the order they are joined.
    QVariantList GetConditionValues() const;
    void GetConditionText(QString& text) const;
    bool GetAllData() const;
    // Runs the dialog; false when it was cancelled, `outcome` then untouched.
    bool ExecuteInto(TFindOutcome& outcome);

    TKXFindForm& window() const { return *m_window; }

private:
    std::unique_ptr<TKXFindForm> m_window;
};
