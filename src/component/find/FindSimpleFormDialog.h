#pragma once
// The single-condition find dialog: one condition at a time; its window is freed with it.

#include "component/find/FindFormBase.h"

#include <QObject>
#include <memory>

class TKXFindSimpleForm;

class TFindSimpleFormDialog : public QObject, public FindWindowSettings {
    Q_OBJECT
public:
    explicit TFindSimpleFormDialog(QObject* owner = nullptr);
    ~TFindSimpleFormDialog() override;

    // Keeps the fields; the boxes keep their contents.
    void SetFieldsData(TFieldsDataArray fields);
    bool Execute();
    // The condition of the last confirmation (still there after "全部数据": read GetAllData first).
    void GetCondition(QString& text) const;
    bool GetAllData() const;

    TKXFindSimpleForm& window() const { return *m_window; }

private:
    std::unique_ptr<TKXFindSimpleForm> m_window;
};
