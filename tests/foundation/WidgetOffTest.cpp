// The widget kept off for a scope: enabled again after it, also when the scope ends in an error;
// a widget deleted meanwhile is not touched (the sanitized build sees a use after free).
#include "foundation/WidgetOff.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

TEST(WidgetOffTest, TheWidgetIsOffForTheScopeAndOnAfterIt)
{
    QPushButton button;
    {
        const TWidgetOff off(&button);
        EXPECT_FALSE(button.isEnabled());
    }
    EXPECT_TRUE(button.isEnabled());
    try {
        const TWidgetOff off(&button);
        throw std::runtime_error("refused");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(button.isEnabled()) << "on again after an error";

    auto gone = std::make_unique<QPushButton>();
    const TWidgetOff off(gone.get());
    gone.reset();
}
