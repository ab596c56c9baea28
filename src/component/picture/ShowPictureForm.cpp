/*
 * Fetches a picture blob, decodes it by the file name's suffix and shows it in a modal window.
 * ShowPictureFromQuery runs the steps in order: the kind is set before loadPicture, which chooses
 * the decoder by it. Image1 displays the picture, while the transparent Label1 covers the whole
 * panel and takes the mouse events through eventFilter to drag Image1. Showing or resizing the
 * window fits the picture afresh.
 */
#include "component/picture/ShowPictureForm.h"

#include "component/picture/JpegImage.h"
#include "component/picture/PictureFit.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

TShowPictureForm::TShowPictureForm(QWidget* parent)
    : QDialog(parent), m_panel(new QFrame(this)), Image1(new QLabel(m_panel)), Label1(new QLabel(m_panel))
{
    setObjectName("ShowPictureForm");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    m_panel->setObjectName("Panel1");
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel->setAutoFillBackground(true);
    QPalette white = m_panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_panel->setPalette(white);
    Image1->setObjectName("Image1");
    // The pixmap keeps its full size; the label scales it to whatever rectangle fitPicture sets.
    Image1->setScaledContents(true);
    Label1->setObjectName("Label1");
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    // Move events are needed without a pressed button too, to switch the cursor over the picture.
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);
    Label1->raise();
    m_panel->installEventFilter(this);
    resize(800, 600);  // the size when it is not maximised
}

QByteArray TShowPictureForm::openPictureQuery(const QString& sql, const SqlParams& params)
{
    auto QyImage = OpenSelectQuery(kMainDatabaseName, sql, params);
    if (!QyImage->isValid())
        return {};
    return QyImage->value("PICTURE_SAVE_NAME").toByteArray();
}

bool TShowPictureForm::loadPicture(const QByteArray& blob)
{
    m_picture = QImage();
    m_tooLarge = false;
    if (m_kind == ".BMP") {
        QBuffer buffer;
        buffer.setData(blob);
        // Asks for the dimensions first, so that an oversized picture is refused before its pixels
        // are decoded. Unreadable data gives a size of -1 by -1, whose product 1 passes the limit,
        // and then fails as a null image below.
        const QSize size = QImageReader(&buffer, "BMP").size();
        m_tooLarge = static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels;
        if (!m_tooLarge)
            m_picture = QImage::fromData(blob, "BMP");
    } else if (m_kind == ".JPG" || m_kind == ".JPEG") {
        m_picture = DecodeJpeg(blob, &m_tooLarge);
    } else
        return true;  // a kind the viewer does not show: an empty window
    if (m_picture.isNull())
        return false;
    Image1->setPixmap(QPixmap::fromImage(m_picture));
    fitPicture();
    return true;
}

void TShowPictureForm::fitPicture()
{
    // Label1 starts at the panel's origin, so mouse positions in it compare directly with Image1's
    // geometry.
    Label1->setGeometry(m_panel->rect());
    if (m_picture.isNull() || m_panel->width() <= 0 || m_panel->height() <= 0) {
        Image1->hide();
        return;
    }
    Image1->setGeometry(FitPicture(m_picture.size(), m_panel->size()));
    Image1->show();
}

void TShowPictureForm::FormShow()
{
    raise();
    activateWindow();
    fitPicture();
}

void TShowPictureForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

bool TShowPictureForm::overImage(QPoint position) const
{
    // Both edges are inclusive, one pixel more than QRect counts: at left 20 and width 760, x from
    // 20 to 780 is accepted.
    const QRect r = Image1->geometry();
    return Image1->isVisible() && position.x() >= r.left() && position.x() <= r.left() + r.width() &&
           position.y() >= r.top() && position.y() <= r.top() + r.height();
}

void TShowPictureForm::Label1MouseDown(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !overImage(event->position().toPoint()))
        return;
    m_pressPosition = event->position().toPoint();
    m_imageAtPress = Image1->pos();
    m_dragging = true;
}

void TShowPictureForm::Label1MouseMove(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!overImage(at)) {
        Label1->unsetCursor();
        return;
    }
    Label1->setCursor(Qt::PointingHandCursor);
    // The new place is reckoned from the press, not the last move, so no error builds up: image at
    // (20, 0), pressed at (100, 100), pointer now at (130, 90) gives (50, -10).
    if (m_dragging)
        Image1->move(m_imageAtPress + at - m_pressPosition);
}

void TShowPictureForm::Label1MouseUp() { m_dragging = false; }

bool TShowPictureForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel && event->type() == QEvent::Resize) {
        // The fit puts the picture back in the centre, so the positions stored at the press no
        // longer hold.
        m_dragging = false;
        fitPicture();
    }
    if (watched == Label1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            Label1MouseDown(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            Label1MouseMove(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            Label1MouseUp();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowPictureFromQuery(const QString& caption, const QString& fileName, const QString& sql,
                          const SqlParams& params)
{
    TShowPictureForm form(QApplication::activeWindow());
    form.setWindowTitle(caption);
    const QString suffix = QFileInfo(fileName).suffix();
    // "photo.jpg" gives ".JPG", the form loadPicture compares with; a name without a suffix gives
    // an empty kind, and the window opens without a picture.
    form.setPictureKind(suffix.isEmpty() ? QString() : "." + suffix.toUpper());
    const QByteArray blob = form.openPictureQuery(sql, params);
    if (blob.isEmpty()) {
        ShowInfoBox(kNoPictureText);
        return;
    }
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool loaded = form.loadPicture(blob);
        // Restored before the message box, which would otherwise show under the wait cursor.
        QApplication::restoreOverrideCursor();
        if (!loaded) {
            ShowInfoBox(form.pictureTooLarge() ? kLargePictureText : kBadPictureText);
            return;
        }
    }
    form.setWindowState(Qt::WindowMaximized);
    RunModal(form);  // brought to the front as it shows
}
