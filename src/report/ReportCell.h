#pragma once
// One cell of a report template line: its place and width, borders, diagonals, colours, alignment,
// GBK text and number format, font record and picture, and the links of a vertical merge (an owner
// cell covers the cells it owns in the lines below it).

#include "report/ReportLogFont.h"
#include "report/ReportRect.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct TReportFigureSpan;

class TReportLine;

// Texts of templates and pages are at most this many GBK bytes.
inline constexpr int kReportTextLimit = 3000;

// Cut to the limit, never inside a two-byte character.
QByteArray LimitReportText(const QByteArray& gbk);
// Whether a text can be kept in a template as it is: every character has a GBK code.
bool IsGbkText(const QString& text);
inline constexpr const char* kTextNotStorable = "报表模板不能保存该字符,请输入其它文字";

// Diagonal bits.
enum : int {
    kDiagonalTopLeftToBottomRight = 0x001,
    kDiagonalTopLeftToRightMiddle = 0x002,
    kDiagonalTopLeftToBottomMiddle = 0x004,
    kDiagonalTopRightToBottomLeft = 0x100,
    kDiagonalTopRightToLeftMiddle = 0x200,
    kDiagonalTopRightToBottomMiddle = 0x400,
};

class TReportCell {
public:
    TReportCell() = default;
    explicit TReportCell(TReportLine* line) : OwnerLine(line) {}
    TReportCell(const TReportCell&) = delete;
    TReportCell& operator=(const TReportCell&) = delete;

    int TextMargin = 5;
    TReportLine* OwnerLine = nullptr;
    TReportCell* OwnerCell = nullptr;
    std::vector<TReportCell*> OwnedCells;  // not owned: they belong to their own lines
    int CellIndex = -1;
    int CellLeft = 0;
    int CellWidth = 0;
    TReportRect CellRect;
    TReportRect TextRect;
    int MinHeight = 0;
    int RequiredHeight = 0;
    int MergedTextHeight = 0;
    bool LeftLine = true;
    int LeftLineWidth = 1;
    bool TopLine = true;
    int TopLineWidth = 1;
    bool RightLine = true;
    int RightLineWidth = 1;
    bool BottomLine = true;
    int BottomLineWidth = 1;
    int Diagonal = 0;
    int TextColor = 0;         // as stored: RGB with red in the low byte, or a system colour
    int BackColor = 0xFFFFFF;  // white is not painted
    int HorzAlign = 0;         // 0 left, 1 centre, 2 right
    int VertAlign = 1;         // 0 top, 1 centre, 2 bottom
    QByteArray CellText;       // GBK bytes
    QByteArray DisplayFormat;  // GBK bytes: "0", "0.00", "0,.00", "大写金额" ...
    QByteArray Picture;        // a whole BMP file, empty for none
    bool HasPicture = false;
    TLogFont LogFont = TLogFont::Default();
    // Filled from a field that holds no number: its text is a text even where it reads as a
    // figure (a record number, a code), so it wraps and is never drawn as "###". Templates do not
    // keep it; a page's stream does (TReportRunTime::SavePage).
    bool TextField = false;
    // Where the figure of a filled number or sum stands in the text, the label and unit the
    // template writes around it on either side; -1 for none. A page's stream keeps it too.
    int FigureAt = -1;
    int FigureLength = 0;
    // The text a template cell writes before and after its field or function ("金额:", "元"),
    // printed around the value it gives. Only the engine's template and pages hold them.
    QString TextBefore;
    QString TextAfter;

    QString Text() const;
    QString Format() const;
    bool IsOwner() const { return !OwnedCells.empty(); }

    void SetCellLeft(int left);
    void SetCellWidth(int width);
    void SetCellText(const QString& text);
    void SetCellTextBytes(const QByteArray& gbk);
    void SetLogFont(const TLogFont& font);
    void SetLeftLine(bool shown);
    void SetLeftLineWidth(int width);
    void SetTopLine(bool shown);
    void SetTopLineWidth(int width);
    void SetRightLine(bool shown);
    void SetRightLineWidth(int width);
    void SetBottomLine(bool shown);
    void SetBottomLineWidth(int width);
    void SetTextColor(int colour) { TextColor = colour; }
    void SetBackColor(int colour) { BackColor = colour; }
    void SetDisplayFormat(const QString& format);

    int RequiredCellHeight() const;
    int CellTop() const;
    int CellHeight() const;

    void AddOwnedCell(TReportCell* cell);
    void RemoveOwnedCell(TReportCell* cell);
    void ClearOwnedCells();
    int OwnedCellCount() const { return static_cast<int>(OwnedCells.size()); }

    // Takes the source's format (not its text, format picture, picture or merged height); an owned
    // source makes this cell join the same merge, before the source when `insert` is true.
    void CopyCell(const TReportCell& source, bool insert);

    void CalcMinHeight();
    void CalcCellRect();
    // The height the cell needs for a text of its own (not for a merge), in its font and width.
    int HeightForText(const QString& text) const;
    // Where the figure of the text stands when the cell holds one (its whole text, or the span it
    // was filled with): the figure is drawn whole or as "###", never broken.
    std::optional<TReportFigureSpan> FigureSpan(const QString& text) const;
    // Sets the text with the figure it holds, if any.
    void SetFigureText(const QString& text, std::optional<TReportFigureSpan> figure);

private:
    int baseHeight() const { return TopLineWidth + 18 + BottomLineWidth; }
    template <typename T>
    void setBorder(T& field, T value);
};
