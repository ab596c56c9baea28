#pragma once
// The option window behind the choice routines: a radio group of options above a button bar. The
// answer is the 1-based number of the chosen option, 0 when the window was closed without one.

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

class SelectItemBaseForm : public QDialog {
    Q_OBJECT
public:
    void setOptions(const QStringList& options);
    void selectOption(int index);  // 0-based; out of range selects nothing
    int selectedIndex() const;     // -1 when none
    int answer() const { return m_answer; }
    // The radio group's designed height, and the window's (the sort dialog makes both taller).
    void setDesignedHeights(int windowHeight, int groupHeight);

    // The options in order, with the one at `selected` (from 0) chosen.
    void setOptions(const QStringList& options, int selected)
    {
        setOptions(options);
        selectOption(selected);
    }

    QGroupBox* RadioGroup;
    QPushButton* Button_ok;
    QPushButton* Button_Close = nullptr;  // none on the window where the user must choose

protected:
    SelectItemBaseForm(QWidget* parent, bool withCloseButton);
    void showEvent(QShowEvent* event) override;

private:
    void Button_okClick();
    void Button_CloseClick();

    QVBoxLayout* m_options;
    QButtonGroup* m_buttons;
    int m_windowHeight = 190;  // designed: 190 and 145
    int m_groupHeight = 145;
    int m_answer = 0;
};
