#pragma once
// The field designer of a kind: its slots as buttons beside an unbound, read-only preview of the
// layout. A slot's button reads the slot's row afresh (or proposes the default design's row) and
// opens the slot dialog; only a confirmed dialog changes the design.

#include "component/kind/KindDescription.h"
#include "component/kind/SlotDialogModel.h"
#include "component/kind/UserFieldControls.h"
#include "foundation/SqlHelpers.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class TFieldDesigner : public QDialog {
    Q_OBJECT
public:
    TFieldDesigner(const KindSpec& kind, QWidget* parent = nullptr, QString databaseName = kMainDatabaseName);

    QWidget* Panel3;  // the slots and their previews
    QWidget* Panel1;  // the button bar
    QLabel* HintLabel;
    // "修改标题", only for a kind with a title target.
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button_Close;
    UserFieldWidgets Preview;

    // Set only by a confirmed slot dialog or a saved title.
    bool DesignChanged = false;

    void FormShow();
    void SpeedButtonClick(int slot);
    // Renames the module in the title editor, then closes the designer.
    void BitBtn1Click();
    // The values the slot's dialog opens with.
    SlotDialogInput InputFor(int slot) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString caption() const;
    void layOut();
    void takeResult(int slot, const SlotDialogResult& result);

    const KindSpec& m_kind;
    QString m_databaseName;
    QList<UserFieldDefinition> m_rows;
    bool m_shown = false;
};

// Opens the kind's designer for a system user; others are refused with "只有系统管理员才能设置".
// True when the design changed.
bool RunFieldDesigner(const KindSpec& kind, QWidget* parent = nullptr);
