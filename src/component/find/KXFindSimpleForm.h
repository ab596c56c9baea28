#pragma once
// The window of the single-condition find dialog: one field, relation and value, confirmed at once.

#include "component/find/FindFormBase.h"

class TKXFindSimpleForm : public FindFormBase {
    Q_OBJECT
public:
    explicit TKXFindSimpleForm(QWidget* parent = nullptr);

    const QString& condition() const { return m_condition; }
    bool fieldBoxEmpty() const;

protected:
    void SureButtonClick() override;
    void AllDataButtonClick() override;

private:
    QString m_condition;
};
