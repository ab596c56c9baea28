/*
 * Checks the text form in which status colours are stored. Writing gives one text per value and
 * reading must turn it back into the same value, while reading also takes forms that are never
 * written. A TColor keeps blue in its high byte and red in its low one, so the step to QColor
 * swaps them.
 */
#include "rooms/StatusColourText.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusColourText, NamedColoursAreWrittenByNameOthersAsEightHexDigits)
{
    const struct {
        TColor colour;
        const char* text;
    } cases[] = {
        {0x0000FF, "clRed"},      {0x000000, "clBlack"},   {0xFFFFFF, "clWhite"},   {0xC0C0C0, "clSilver"},
        {0x808080, "clGray"},     {0xF0CAA6, "clSkyBlue"}, {0xA4A0A0, "clMedGray"}, {0xF0FFE1, "$00F0FFE1"},
        {0x000001, "$00000001"},  {0x0000FE, "$000000FE"}, {0xABCDEF, "$00ABCDEF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorToString(c.colour), c.text);
        EXPECT_EQ(StringToColor(c.text), c.colour) << c.text;
    }
}

TEST(StatusColourText, ReadsTheOtherFormsAndRefusesWhatNamesNoColour)
{
    EXPECT_EQ(StringToColor("clred"), 0x0000FFu);
    EXPECT_EQ(StringToColor("clLtGray"), 0xC0C0C0u);  // a second name of a value is read, never written
    EXPECT_EQ(StringToColor("$ff"), 0x0000FFu);
    EXPECT_EQ(StringToColor(" $00F0FFE1 "), 0xF0FFE1u);
    EXPECT_EQ(StringToColor("255"), 0x0000FFu);
    // Refused among others are nine digits, a top byte other than zero and a negative number.
    for (const char* text : {"", "  ", "$", "$00F0FFE1F", "$FF000005", "clNone", "red", "#FF0000", "-1", "$G0"})
        EXPECT_EQ(StringToColor(text), std::nullopt) << text;
}

TEST(StatusColourText, MeetsQtColoursInBlueGreenRedOrder)
{
    // Red 225 is E1, green 255 is FF and blue 240 is F0, which reads F0FFE1 from the high byte
    // down.
    EXPECT_EQ(TColorFromColour(QColor(225, 255, 240)), 0xF0FFE1u);
    EXPECT_EQ(StatusColourOf("$00F0FFE1"), QColor(225, 255, 240));
    EXPECT_EQ(StatusColourOf("clBlue"), QColor(0, 0, 255));
    EXPECT_EQ(StatusColourOf(""), std::nullopt);
    EXPECT_EQ(ColorToString(TColorFromColour(QColor(Qt::red))), "clRed");
}

}  // namespace
