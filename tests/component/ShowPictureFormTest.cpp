/*
 * Checks the picture viewer from its arithmetic up to its modal window: fitting, JPEG decoding,
 * drawing, dragging, refusal of bad data and loading from a database row. Generated two-colour
 * pictures go in as encoded bytes, and the results are read back as geometry and grabbed pixels.
 * The viewer tests set the picture kind before loading, since the kind decides how the bytes are
 * read. The query test that opens the viewer queues its dialog script before the call, which
 * returns only once the modal window has been answered.
 */
#include "PictureFixtures.h"
#include "component/picture/JpegImage.h"
#include "component/picture/PictureFit.h"
#include "component/picture/ShowPictureForm.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QSize kPanel(790, 543);

struct FitCase {
    QSize picture;
    QRect placed;
};

TEST(FitPicture, ScalesWidthFirstAndCentresWithHalvesToEven)
{
    // Centring uses the full width of 790 but only 513 of the height, 30 less than the panel. The
    // second case halves 1580 to 790 and 600 to 300, so y is (513 - 300) / 2 = 106.5, again 106.
    // In the third the width already fits, so the height sets the scale: 1200 to 513 turns 600
    // into 256.5, hence 256, and x is (790 - 256) / 2 = 267.
    const FitCase cases[] = {
        {{400, 300}, {195, 106, 400, 300}},   // unscaled; 106.5 rounds to 106
        {{1580, 600}, {0, 106, 790, 300}},    // width first
        {{600, 1200}, {267, 0, 256, 513}},    // 256.5 rounds to 256
        {{790, 513}, {0, 0, 790, 513}},       // fits exactly
        {{780, 400}, {5, 56, 780, 400}},      // fits, though wider than the panel less 30
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        EXPECT_EQ(FitPicture(c.picture, kPanel), c.placed);
    }
}

TEST(DecodeJpeg, DecodesAndRefusesDamagedData)
{
    const QByteArray jpeg = EncodeJpeg(TwoColourPicture());
    const QImage image = DecodeJpeg(jpeg);
    ASSERT_EQ(image.size(), QSize(400, 300));
    EXPECT_GT(image.pixelColor(50, 150).red(), 230);
    EXPECT_GT(image.pixelColor(350, 150).blue(), 230);

    // Half a picture must come back null, not as an image with its lower part missing, which a
    // tolerant decoder could return.
    EXPECT_TRUE(DecodeJpeg(jpeg.left(jpeg.size() / 2)).isNull());
    EXPECT_TRUE(DecodeJpeg(jpeg.left(20)).isNull());
    EXPECT_TRUE(DecodeJpeg("not a picture at all").isNull());
    EXPECT_TRUE(DecodeJpeg(EncodeBmp(TwoColourPicture())).isNull());
    EXPECT_TRUE(DecodeJpeg(QByteArray()).isNull());
}

// The viewer as the user sees it, in a panel of 790 x 543.
class PictureViewer : public ::testing::Test {
protected:
    void show(const QString& kind, const QByteArray& blob)
    {
        form.setPictureKind(kind);
        // An ASSERT in a helper leaves only the helper, so the calling test goes on after a
        // failure here. The events are processed to let the layout settle, because the tests'
        // fixed coordinates hold only for a panel of exactly kPanel.
        ASSERT_TRUE(form.loadPicture(blob));
        form.resize(kPanel);
        form.show();
        QApplication::processEvents();
        ASSERT_EQ(form.panel()->size(), kPanel);
    }
    QColor shown(int x, int y) { return form.panel()->grab().toImage().pixelColor(x, y); }
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        QWidget* label = form.findChild<QLabel*>("Label1");
        // Qt's convention: on a release the button is named but no longer held, and on a move it
        // is held but not named.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, label->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }

    TShowPictureForm form;
};

TEST_F(PictureViewer, ShowsJpegAndBmpCentred)
{
    for (const auto& [kind, blob] : {std::pair{QString(".JPG"), EncodeJpeg(TwoColourPicture())},
                                     std::pair{QString(".BMP"), EncodeBmp(TwoColourPicture())}}) {
        SCOPED_TRACE(kind.toStdString());
        show(kind, blob);
        EXPECT_EQ(form.image()->geometry(), QRect(195, 106, 400, 300));
        // Grabbed pixels are in panel coordinates, so the picture's corner (195, 106) is added to
        // each point inside it. The point (100, 60) below lies left of and above that corner, on
        // the background.
        const QColor left = shown(195 + 50, 106 + 150);
        const QColor right = shown(195 + 350, 106 + 150);
        EXPECT_TRUE(left.red() > 200 && left.blue() < 60) << left.name().toStdString();
        EXPECT_TRUE(right.blue() > 200 && right.red() < 60) << right.name().toStdString();
        EXPECT_EQ(shown(100, 60), QColor(Qt::white));
    }
}

TEST_F(PictureViewer, UnknownKindShowsAnEmptyWhiteWindow)
{
    // The load still succeeds, as show() asserts: an unknown kind is no error, it just yields no
    // picture. The point (395, 256) is the centre of where the 400 x 300 picture would lie, 195 +
    // 200 and 106 + 150.
    show(".PNG", EncodeBmp(TwoColourPicture()));
    EXPECT_FALSE(form.image()->isVisible());
    EXPECT_EQ(shown(395, 256), QColor(Qt::white));
}

TEST_F(PictureViewer, LeftButtonDragsThePictureOthersDoNot)
{
    show(".BMP", EncodeBmp(TwoColourPicture()));
    mouse(QEvent::MouseButtonPress, Qt::RightButton, {300, 200});
    mouse(QEvent::MouseMove, Qt::RightButton, {320, 230});
    EXPECT_EQ(form.image()->pos(), QPoint(195, 106));
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, {320, 230});

    mouse(QEvent::MouseButtonPress, Qt::LeftButton, {300, 200});
    mouse(QEvent::MouseMove, Qt::LeftButton, {320, 230});
    // The picture moves by the pointer's travel, 20 right and 30 down from (195, 106).
    EXPECT_EQ(form.image()->pos(), QPoint(215, 136));
    mouse(QEvent::MouseMove, Qt::LeftButton, {5, 5});  // off the picture: it does not follow
    EXPECT_EQ(form.image()->pos(), QPoint(215, 136));
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {320, 230});
    mouse(QEvent::MouseMove, Qt::NoButton, {340, 250});
    EXPECT_EQ(form.image()->pos(), QPoint(215, 136));
}

TEST(PictureViewerBlob, DamagedOrForeignBlobsAreRefused)
{
    TShowPictureForm form;
    const QByteArray jpeg = EncodeJpeg(TwoColourPicture());
    struct Case {
        const char* kind;
        QByteArray blob;
    };
    // The kind is not corrected from the content: JPEG data under .BMP is refused. The last case
    // ends at 40 bytes, inside the 54 bytes of headers a bitmap starts with.
    const Case cases[] = {{".JPG", jpeg.left(jpeg.size() - 200)},
                          {".JPEG", "GIF89a..."},
                          {".BMP", jpeg},
                          {".BMP", EncodeBmp(TwoColourPicture()).left(40)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        form.setPictureKind(c.kind);
        EXPECT_FALSE(form.loadPicture(c.blob));
    }
}

// A sound picture whose header claims a side of 10001 pixels: over a hundred million in all.
QByteArray claimingHugeSize(const QByteArray& picture, const char* kind)
{
    QByteArray huge = picture;
    // JPEG stores numbers high byte first and BMP low byte first: 10001 is 0x2711, written as 27
    // 11 here and as 11 27 00 00 by put32le.
    const auto put16 = [&](qsizetype at, int v) {
        huge[at] = static_cast<char>(v >> 8);
        huge[at + 1] = static_cast<char>(v & 0xFF);
    };
    const auto put32le = [&](qsizetype at, int v) {
        for (int i = 0; i < 4; ++i)
            huge[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    if (QByteArray(kind) == "BMP") {
        put32le(18, 10001);
        put32le(22, 10001);
    } else {
        // FF C0 opens a baseline frame header; two bytes of marker, two of length and one of
        // precision come before the height, hence + 5. The picture must be a baseline JPEG, since
        // other frame types use other markers.
        const qsizetype frame = huge.indexOf(QByteArray("\xFF\xC0", 2));
        put16(frame + 5, 10001);  // height, then width
        put16(frame + 7, 10001);
    }
    return huge;
}

TEST(PictureViewerBlob, APictureOverTheGuardIsSaidTooLargeNotDamaged)
{
    TShowPictureForm form;
    const QImage small = TwoColourPicture();
    const struct {
        const char* kind;
        QByteArray blob;
        bool loads;
        bool tooLarge;
    } cases[] = {
        {".JPG", claimingHugeSize(EncodeJpeg(small), "JPEG"), false, true},
        {".BMP", claimingHugeSize(EncodeBmp(small), "BMP"), false, true},
        {".JPG", EncodeJpeg(small), true, false},
        {".JPG", EncodeJpeg(small).left(100), false, false},
    };
    // One form runs through all the cases, so the flag set by the first two must be cleared by the
    // later loads, the failing one included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        form.setPictureKind(c.kind);
        EXPECT_EQ(form.loadPicture(c.blob), c.loads);
        EXPECT_EQ(form.pictureTooLarge(), c.tooLarge);
    }
}

class ShowPictureFromQueryTest : public SchemaDatabaseTest {
protected:
    void store(const QString& id, const QByteArray& blob)
    {
        exec("INSERT INTO KX_ROOM_DETAIL_PICTURE_TABLE (PICTURE_RECORD_ID, PICTURE_SAVE_NAME) VALUES (?, ?)", {id, blob});
    }
    static constexpr const char* kSelect =
        "SELECT PICTURE_RECORD_ID, PICTURE_SAVE_NAME FROM KX_ROOM_DETAIL_PICTURE_TABLE WHERE PICTURE_RECORD_ID = ?";
};

TEST_P(ShowPictureFromQueryTest, ShowsTheStoredPictureModally)
{
    store("P1", EncodeJpeg(TwoColourPicture()));
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    QColor centreLeft;
    QString title;
    bool maximised = false;
    dialogs.then([&](QDialog& dialog) {
        auto& form = static_cast<TShowPictureForm&>(dialog);
        dialog.show();
        // Maximising takes effect through the event loop, so the measurements wait, two seconds at
        // most, until the panel has grown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.panel()->width() > 400; }, 2000));
        title = dialog.windowTitle();
        maximised = dialog.windowState() & Qt::WindowMaximized;
        const QRect placed = form.image()->geometry();
        // A quarter across and half way down falls in the red half at whatever scale the screen
        // gives the picture.
        centreLeft = form.panel()->grab().toImage().pixelColor(placed.left() + placed.width() / 4, placed.center().y());
        return static_cast<int>(QDialog::Accepted);
    });
    ShowPictureFromQuery("房间图片", "门口.jpg", kSelect, {"P1"});
    EXPECT_EQ(dialogs.opened(), 1);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(title, "房间图片");
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(centreLeft.red() > 200 && centreLeft.blue() < 60) << centreLeft.name().toStdString();
}

TEST_P(ShowPictureFromQueryTest, MissingOrDamagedPicturesGiveAMessageInstead)
{
    const QByteArray jpeg = EncodeJpeg(TwoColourPicture());
    store("CUT", jpeg.left(jpeg.size() / 3));
    store("EMPTY", QByteArray());
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    // No row at all and a row with an empty picture give the same message, while damaged and
    // oversized pictures each have their own.
    ShowPictureFromQuery("图片", "a.JPG", kSelect, {"NONE"});
    EXPECT_EQ(boxes->last().text, kNoPictureText);
    ShowPictureFromQuery("图片", "a.JPG", kSelect, {"EMPTY"});
    EXPECT_EQ(boxes->last().text, kNoPictureText);
    ShowPictureFromQuery("图片", "a.jpeg", kSelect, {"CUT"});
    EXPECT_EQ(boxes->last().text, kBadPictureText);
    store("HUGE", claimingHugeSize(jpeg, "JPEG"));
    ShowPictureFromQuery("图片", "a.jpg", kSelect, {"HUGE"});
    EXPECT_EQ(boxes->last().text, kLargePictureText);
    EXPECT_EQ(boxes->boxes.size(), 4u);
    EXPECT_EQ(dialogs.opened(), 0);
}

TENEMO_ON_EVERY_ENGINE(ShowPictureFromQueryTest);

}  // namespace
