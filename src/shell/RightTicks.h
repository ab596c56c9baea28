#pragma once
// The six right boxes of the rights page without their widgets: which boxes apply to a program,
// which are ticked for a user, and each change written at once with the boxes' couplings. The
// edit, print and audit rights need the browse right, so ticking one of them ticks browse, and
// browse cannot be unticked while one of them stays ticked.

#include <QString>
#include <array>

class TKXChild;

// Box order of the page's names CB1 to CB6.
enum TRightBox { CB1, CB2, CB3, CB4, CB5, CB6 };
inline constexpr int kRightBoxCount = 6;

class TRightTicks {
public:
    explicit TRightTicks(const TKXChild& rights) : m_rights(rights) {}

    // The column of SYS_RIGHT_TABLE (and applicability flag of SYS_PROGRAM_TABLE) a box stands for.
    static const char* Column(TRightBox box);
    static const char* Caption(TRightBox box);

    // Shows the boxes of a user, group and program. An empty id is refused with its text
    // ("用户编号为空", ...), and the boxes stay unticked and not loaded.
    bool Load(const QString& userId, const QString& composeId, const QString& programId);
    void Clear();

    bool Loaded() const { return m_loaded; }
    bool Enabled(TRightBox box) const { return m_enabled[box]; }
    bool Ticked(TRightBox box) const { return m_ticked[box]; }

    // A click that leaves the box ticked or not; written at once, with the couplings.
    void SetTicked(TRightBox box, bool ticked);
    // Every applicable right '是', every other one '否'.
    void SelectAll();
    // Every applicable box toggled.
    void Invert();

private:
    void write(TRightBox box);

    const TKXChild& m_rights;
    QString m_userId;
    QString m_composeId;
    QString m_programId;
    std::array<bool, kRightBoxCount> m_enabled{};
    std::array<bool, kRightBoxCount> m_ticked{};
    bool m_loaded = false;
};
