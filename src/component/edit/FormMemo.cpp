/*
 * Keeps one window that is pointed at a field of a dataset's current record and shows it as text
 * or as a picture. Both ways of showing bind first, which writes changed text back to the field
 * bound before, and only then load the new value. The dataset is held by plain pointer, so unbind
 * must come before it is destroyed; unbind discards text not yet committed.
 */
#include "component/edit/FormMemo.h"

#include "framework/ErrorReport.h"
#include "framework/dataset/DataSet.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {
QPointer<TFormMemo> gMemo;
}

TFormMemo& TFormMemo::Instance()
{
    // The QPointer turns null when the window is deleted, so a later call makes a new one.
    if (!gMemo)
        gMemo = new TFormMemo();
    return *gMemo;
}

bool TFormMemo::Exists() { return !gMemo.isNull(); }

TFormMemo::TFormMemo() : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName("FormMemo");
    setWindowTitle("Memofield");
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName("DBMemo1");
    m_image = new QLabel(this);
    m_image->setObjectName("DBImage1");
    m_image->setScaledContents(true);
    m_image->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_memo);
    layout->addWidget(m_image);
    resize(461, 161);
}

void TFormMemo::bind(TDataSet& dataSet, int field, const QString& caption)
{
    // Text typed for the field shown so far stays in the record.
    if (!boundTo(&dataSet, field))
        commitPending();
    m_dataSet = &dataSet;
    m_field = field;
    setWindowTitle(caption);
}

void TFormMemo::showMemo(TDataSet& dataSet, int field, const QString& caption, const QFont& font, bool editable)
{
    // Must come before setPlainText, since the commit inside it still reads the old text from the
    // memo.
    bind(dataSet, field, caption);
    m_image->hide();
    m_image->clear();
    m_memo->setFont(font);
    m_memo->setPlainText(dataSet.field(field).asString());
    m_memo->document()->setModified(false);
    m_memo->setReadOnly(!editable);
    m_memo->setEnabled(editable);
    m_memo->show();
    showCentred();
}

void TFormMemo::showImage(TDataSet& dataSet, int field, const QString& caption)
{
    bind(dataSet, field, caption);
    // Hidden only after bind, because commitPending skips a memo that is not visible.
    m_memo->hide();
    QPixmap picture;
    picture.loadFromData(dataSet.field(field).asBlob());
    m_image->setPixmap(picture);
    m_image->show();
    showCentred();
}

void TFormMemo::showCentred()
{
    // Centred when it first appears; afterwards it stays where the user put it.
    if (!isVisible())
        move(screen()->availableGeometry().center() - rect().center());
    show();
}

void TFormMemo::commitPending()
{
    if (!m_dataSet || m_field < 0 || !m_memo->isVisible() || !m_memo->document()->isModified())
        return;
    // Cleared before the write, so the same text is not written a second time, even when the write
    // fails.
    m_memo->document()->setModified(false);
    try {
        if (!m_dataSet->isEditing())
            m_dataSet->edit();
        m_dataSet->field(m_field).setAsString(m_memo->toPlainText());
    } catch (...) {
        ReportException(this, std::current_exception());
    }
}

void TFormMemo::unbind()
{
    m_dataSet = nullptr;
    m_field = -1;
    m_memo->clear();
    m_image->clear();
    hide();
}
