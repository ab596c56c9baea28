#pragma once
// The preferred input method. The desktop switches input methods; the program only keeps the name
// the user prefers, so the list offers the stored preference and blank entries to clear it.

#include <QDialog>

class QComboBox;

class TSelectImesForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectImesForm(QWidget* parent = nullptr);

    QComboBox* KXComboBox1() const { return m_list; }

private:
    QComboBox* m_list;
};
