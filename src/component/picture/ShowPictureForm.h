#pragma once
// The viewer of one stored picture (BMP or JPEG from a blob column): scaled down to fit the
// window, centred, and dragged with the left mouse button.

#include "foundation/SqlHelpers.h"

#include <QDialog>
#include <QImage>
#include <QPoint>

class QFrame;
class QLabel;

inline constexpr const char* kNoPictureText = "没有图片";
inline constexpr const char* kBadPictureText = "图片已损坏或不是BMP、JPEG格式的图片，不能显示";
inline constexpr const char* kLargePictureText = "图片太大，超过一亿像素，不能显示";

class TShowPictureForm : public QDialog {
    Q_OBJECT
public:
    explicit TShowPictureForm(QWidget* parent = nullptr);

    // ".BMP", ".JPG" or ".JPEG"; any other kind shows nothing.
    void setPictureKind(const QString& kind) { m_kind = kind; }
    const QString& pictureKind() const { return m_kind; }

    // Runs the picture query QyImage; the blob of PICTURE_SAVE_NAME in its first row, empty when
    // none. A failing query throws.
    QByteArray openPictureQuery(const QString& sql, const SqlParams& params = {});

    // Decodes the blob by the picture kind; false when a BMP or JPEG does not decode, and then
    // pictureTooLarge() tells a picture over kMaxPicturePixels from a damaged one.
    bool loadPicture(const QByteArray& blob);
    bool pictureTooLarge() const { return m_tooLarge; }

    const QImage& picture() const { return m_picture; }
    QFrame* panel() const { return m_panel; }
    QLabel* image() const { return Image1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Label1MouseDown(QMouseEvent* event);
    void Label1MouseMove(QMouseEvent* event);
    void Label1MouseUp();
    bool overImage(QPoint position) const;
    void fitPicture();

    QString m_kind;
    QImage m_picture;
    bool m_tooLarge = false;
    QFrame* m_panel;
    QLabel* Image1;
    QLabel* Label1;
    bool m_dragging = false;
    QPoint m_pressPosition;
    QPoint m_imageAtPress;
};

// Shows the stored picture that `sql` selects into PICTURE_SAVE_NAME, or tells that there is none.
void ShowPictureFromQuery(const QString& caption, const QString& fileName, const QString& sql,
                          const SqlParams& params = {});
