#pragma once
// The small always-on-top window that shows a grid's memo or picture field in full. One window
// serves every grid; it is made on first use and kept.

#include <QDialog>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class TDataSet;

class TFormMemo : public QDialog {
public:
    static TFormMemo& Instance();
    static bool Exists();

    // Shows the field of the dataset's current record; the memo is editable only when asked.
    void showMemo(TDataSet& dataSet, int field, const QString& caption, const QFont& font, bool editable);
    void showImage(TDataSet& dataSet, int field, const QString& caption);
    // Copies a memo text the user changed into the record (putting it into edit first).
    void commitPending();
    void unbind();
    bool boundTo(const TDataSet* dataSet, int field) const { return m_dataSet == dataSet && m_field == field; }
    const TDataSet* boundDataSet() const { return m_dataSet; }

    QPlainTextEdit* memo() const { return m_memo; }
    QLabel* image() const { return m_image; }

private:
    TFormMemo();
    void bind(TDataSet& dataSet, int field, const QString& caption);
    void showCentred();

    QPlainTextEdit* m_memo;
    QLabel* m_image;
    TDataSet* m_dataSet = nullptr;
    int m_field = -1;
};
