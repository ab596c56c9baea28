// Windows that no other test opens, each shown on the smallest screen and checked for cut
// captions and controls outside their place.
#include "charges/SelectChargeItemCalculateExpForm.h"
#include "component/print/SetPrintForm.h"
#include "foundation/SetServerLinkForm.h"
#include "framework/ShowForm.h"
#include "report/design/CellDialogs.h"
#include "shell/AboutForm.h"
#include "support/WindowGeometry.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Holds a factory rather than a widget, so each window is created only when its turn in the loop
// comes.
struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

template <typename Form>
Window window(const char* name)
{
    return {name, [] { return std::make_unique<Form>(); }};
}

TEST(UnscriptedWindows, FitTheSmallestScreen)
{
    const Window windows[] = {
        window<TAboutForm>("AboutForm"),
        window<TSelectChargeItemCalculateExpForm>("SelectChargeItemCalculateExpForm"),
        window<TSetPrintForm>("SetPrintForm"),
        window<TSetServerLinkForm>("SetServerLinkForm"),
        window<TShowForm>("ShowForm"),
        window<TColorForm>("ColorForm"),
    };
    for (const Window& entry : windows) {
        // Names the window in a failure message, since all of them go through the same checks.
        SCOPED_TRACE(entry.name);
        const std::unique_ptr<QWidget> shown = entry.make();
        shown->show();
        // Lets pending show and layout events run, so the geometry is measured on the window as
        // laid out.
        QApplication::processEvents();
        // The table's name must equal the object name the form gives itself.
        EXPECT_EQ(shown->objectName(), entry.name);
        // An empty list means no faults; otherwise the failure prints the faults found.
        EXPECT_EQ(WindowGeometryFaults(*shown, kSmallestScreen), QStringList());
        shown->hide();
    }
}

}  // namespace
