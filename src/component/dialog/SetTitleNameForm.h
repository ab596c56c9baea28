#pragma once
// The module-title editor: the caller sets the one title field it edits; on save the program rows
// of the module are renamed, the session titles follow, and the main window's texts are refreshed
// through the hook the shell installs. The title's box holds the bytes its store keeps, and a title
// that does not fit is refused by its caption before anything is written.

#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;
class TKXEdit;

// Refreshes the main window's menu items and panel labels from the session titles.
using TitleCaptionsRefresh = std::function<void()>;
TitleCaptionsRefresh SetTitleCaptionsRefresh(TitleCaptionsRefresh refresh);
// Runs the installed refresh, if any: after a module was renamed elsewhere.
void RefreshTitleCaptions();

class TSetTitleNameForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetTitleNameForm(QWidget* parent = nullptr);

    TKXEdit* KXEdit1;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

    QString DemandTitleText;
    QString TruckTitleText;
    QString SecurityTitleText;
    QString ParkingSpaceTitleText;
    QString EdificeWordText;
    QString ProjectTitleText;

    void Button_okClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Stores the trimmed, non-empty title; false keeps the dialog open on the title.
    virtual bool SaveTitle(const QString& title);
    // The GBK bytes the title may have where it is stored; 0 for no limit.
    virtual int TitleBytes() const;

private:
    void FormShow();
};
