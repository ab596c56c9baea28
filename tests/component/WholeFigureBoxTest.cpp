// A box too narrow for the figure it holds draws "###" with the figure in its tooltip while the
// user is not in it, never its last digits; a text of digits and an entered box show their text.
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXEdit.h"
#include "component/edit/WholeFigureBox.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr const char* kFigure = "1234567890123.45";

class WholeFigureBoxTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE KX_TEST_TABLE (TEST_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, CHARGE_MONEY NUMERIC(18,2), "
             "ROOM_ID VARCHAR(20))");
        exec("INSERT INTO KX_TEST_TABLE VALUES ('R1', 1234567890123.45, '12345678901234567890')");
        query = new TKXQuery(&window);
        query->setSql("SELECT * FROM KX_TEST_TABLE");
        source = new TKXDataSource(&window);
        source->SetDataSet(query);
        auto* layout = new QVBoxLayout(&window);
        amount = new TKXDBEdit;
        combo = new TKXDBComboEdit;
        digits = new TKXDBEdit;
        for (auto [box, field] : {std::pair<QLineEdit*, const char*>{amount, "CHARGE_MONEY"}, {combo, "CHARGE_MONEY"},
                                  {digits, "ROOM_ID"}}) {
            if (auto* edit = dynamic_cast<TKXDBEdit*>(box)) {
                edit->SetDataSource(source);
                edit->SetDataField(field);
            } else {
                combo->SetDataSource(source);
                combo->SetDataField(field);
            }
            box->setFixedWidth(70);
            layout->addWidget(box);
        }
        other = new QLineEdit;
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        query->OpenData();
        QApplication::processEvents();
    }

    // The box as drawn, beside the same box drawing "###" as a text of its own.
    static bool DrawsMarks(QLineEdit& box)
    {
        const QImage drawn = box.grab().toImage();
        const QString text = box.text();
        box.blockSignals(true);
        box.setText("###");
        const QImage marks = box.grab().toImage();
        box.setText(text);
        box.blockSignals(false);
        return drawn == marks;
    }

    static QString Tooltip(QLineEdit& box)
    {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QWidget window;
    TKXQuery* query = nullptr;
    TKXDataSource* source = nullptr;
    TKXDBEdit* amount = nullptr;
    TKXDBComboEdit* combo = nullptr;
    TKXDBEdit* digits = nullptr;
    QLineEdit* other = nullptr;
};

TEST_P(WholeFigureBoxTest, AFigureTooWideForItsBoxIsDrawnAsMarksWithItsTooltipAndWholeOnEntering)
{
    for (QLineEdit* box : {static_cast<QLineEdit*>(amount), static_cast<QLineEdit*>(combo)}) {
        SCOPED_TRACE(box->metaObject()->className());
        ASSERT_EQ(box->text(), kFigure);
        EXPECT_TRUE(ShowsCutFigureMarks(*box));
        EXPECT_TRUE(DrawsMarks(*box));
        EXPECT_EQ(Tooltip(*box), kFigure);
        // Entered, the box shows its text to edit; left, the marks again.
        box->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(ShowsCutFigureMarks(*box));
        EXPECT_FALSE(DrawsMarks(*box));
        EXPECT_EQ(box->text(), kFigure);
        other->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(ShowsCutFigureMarks(*box));
        // Wide enough, it is drawn as it is.
        box->setFixedWidth(300);
        QApplication::processEvents();
        EXPECT_FALSE(ShowsCutFigureMarks(*box));
        EXPECT_FALSE(DrawsMarks(*box));
    }
    // A text of digits is no figure: it scrolls as texts do.
    EXPECT_FALSE(ShowsCutFigureMarks(*digits));
    EXPECT_FALSE(DrawsMarks(*digits));
}

TEST(WholeFigureBox, AnUnboundBoxHoldsFiguresByItsEditType)
{
    for (const TEditTypes type : {etFloat, etInteger, etString, etPhone}) {
        SCOPED_TRACE(int(type));
        TKXEdit box;
        box.SetEditType(type);
        box.setFixedWidth(70);
        box.setText(type == etInteger ? "123456789012345" : kFigure);
        EXPECT_EQ(ShowsCutFigureMarks(box), IsNumberKind(type));
    }
}

TENEMO_ON_EVERY_ENGINE(WholeFigureBoxTest);

}  // namespace
