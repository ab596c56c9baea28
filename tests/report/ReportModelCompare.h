/*
 * Reports each difference between two templates as a test failure, going from the page settings
 * through the lines to the cells. Links between merged cells are pointers into their own model, so
 * each is turned into a line and cell number there before the two sides are compared. Where line,
 * cell or owned-cell counts differ, the function at work returns at once, because its loop uses
 * the first side's count to index both.
 */
#pragma once
// Field-by-field comparison of two templates, merges compared by the places of the cells.

#include "report/ReportTemplate.h"

#include <gtest/gtest.h>

// Searches by address. A null pointer gives {-1, -1}, so two cells without an owner compare as
// equal. A cell of another template gives the same pair, so a model's cells must be looked up in
// that model.
inline std::pair<int, int> PlaceOf(const TReportTemplate& model, const TReportCell* cell)
{
    for (int l = 0; l < model.LineCount(); ++l)
        for (int c = 0; c < model.Line(l)->CellCount(); ++c)
            if (model.Line(l)->Cell(c) == cell)
                return {l, c};
    return {-1, -1};
}

inline void ExpectSameCell(const TReportTemplate& ma, const TReportCell& a, const TReportTemplate& mb,
                           const TReportCell& b)
{
    EXPECT_EQ(a.TextMargin, b.TextMargin);
    EXPECT_EQ(a.CellIndex, b.CellIndex);
    EXPECT_EQ(a.CellLeft, b.CellLeft);
    EXPECT_EQ(a.CellWidth, b.CellWidth);
    EXPECT_EQ(a.CellRect, b.CellRect);
    EXPECT_EQ(a.TextRect, b.TextRect);
    EXPECT_EQ(a.MinHeight, b.MinHeight);
    EXPECT_EQ(a.RequiredHeight, b.RequiredHeight);
    EXPECT_EQ(a.MergedTextHeight, b.MergedTextHeight);
    EXPECT_EQ(a.LeftLine, b.LeftLine);
    EXPECT_EQ(a.LeftLineWidth, b.LeftLineWidth);
    EXPECT_EQ(a.TopLine, b.TopLine);
    EXPECT_EQ(a.TopLineWidth, b.TopLineWidth);
    EXPECT_EQ(a.RightLine, b.RightLine);
    EXPECT_EQ(a.RightLineWidth, b.RightLineWidth);
    EXPECT_EQ(a.BottomLine, b.BottomLine);
    EXPECT_EQ(a.BottomLineWidth, b.BottomLineWidth);
    EXPECT_EQ(a.Diagonal, b.Diagonal);
    EXPECT_EQ(a.TextColor, b.TextColor);
    EXPECT_EQ(a.BackColor, b.BackColor);
    EXPECT_EQ(a.HorzAlign, b.HorzAlign);
    EXPECT_EQ(a.VertAlign, b.VertAlign);
    EXPECT_EQ(a.CellText, b.CellText);
    EXPECT_EQ(a.DisplayFormat, b.DisplayFormat);
    EXPECT_EQ(a.HasPicture, b.HasPicture);
    EXPECT_EQ(a.Picture, b.Picture);
    EXPECT_TRUE(a.LogFont == b.LogFont);
    EXPECT_EQ(PlaceOf(ma, a.OwnerCell), PlaceOf(mb, b.OwnerCell));
    // Leaves only this function; the caller goes on with the next cell. The owned cells are
    // compared in list order, so the same merge built in another order is a difference.
    ASSERT_EQ(a.OwnedCells.size(), b.OwnedCells.size());
    for (size_t i = 0; i < a.OwnedCells.size(); ++i)
        EXPECT_EQ(PlaceOf(ma, a.OwnedCells[i]), PlaceOf(mb, b.OwnedCells[i]));
}

inline void ExpectSameTemplate(const TReportTemplate& a, const TReportTemplate& b)
{
    EXPECT_TRUE(static_cast<const TReportPageSettings&>(a) == static_cast<const TReportPageSettings&>(b));
    ASSERT_EQ(a.LineCount(), b.LineCount());
    for (int l = 0; l < a.LineCount(); ++l) {
        SCOPED_TRACE(testing::Message() << "line " << l);
        const TReportLine& la = *a.Line(l);
        const TReportLine& lb = *b.Line(l);
        EXPECT_EQ(la.LineIndex, lb.LineIndex);
        EXPECT_EQ(la.RequiredHeight, lb.RequiredHeight);
        EXPECT_EQ(la.UserHeight, lb.UserHeight);
        EXPECT_EQ(la.LineTop, lb.LineTop);
        EXPECT_EQ(la.LineRect, lb.LineRect);
        ASSERT_EQ(la.CellCount(), lb.CellCount());
        for (int c = 0; c < la.CellCount(); ++c) {
            SCOPED_TRACE(testing::Message() << "cell " << c);
            ExpectSameCell(a, *la.Cell(c), b, *lb.Cell(c));
        }
    }
}
