#pragma once
// The page-margin dialog of a fixed report: top and left are typed, bottom and right follow so
// that the two sums stay as they were.

#include <QDialog>

class TKXEdit;
class QLineEdit;
class QPushButton;

class TSetPrintForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetPrintForm(QWidget* parent = nullptr);

    void setMargins(double top, double bottom, double left, double right, int vertSum, int horzSum);

    // The four whole numbers confirmed with "确定".
    double TopMargin = 0;
    double BottomMargin = 0;
    double LeftMargin = 0;
    double RightMargin = 0;
    int VertMarginSum = 0;
    int HorzMarginSum = 0;

    TKXEdit* KXEdit1;  // 上边距
    TKXEdit* KXEdit2;  // 下边距, follows the top
    TKXEdit* KXEdit3;  // 左边距
    TKXEdit* KXEdit4;  // 右边距, follows the left
    QPushButton* Button_ok;
    QPushButton* Button_Close;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KXEdit1Change();
    void KXEdit3Change();
    void follow(QLineEdit* typed, QLineEdit* follower, int sum);
    void Button_okClick();
};
