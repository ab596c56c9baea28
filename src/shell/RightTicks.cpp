/*
 * Holds the state of the six right boxes for one user, group and program and passes changes on to
 * TKXChild. Load must succeed before SetTicked has any effect; SelectAll and Invert go through
 * SetTicked box by box, so the couplings and the immediate write apply to them too.
 */
#include "shell/RightTicks.h"

#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"
#include "framework/KXChild.h"

namespace {
struct BoxInfo {
    const char* column;
    const char* caption;
};
// Indexed by TRightBox, and in the same order as the columns of the SELECT in Load, which reads
// its flags by box number. A change of order must be made in both places.
constexpr BoxInfo kBoxes[kRightBoxCount] = {
    {"ADD_RIGHT", " 编辑"},    {"BROWSE_RIGHT", " 浏览"},   {"PRINT_RIGHT", " 打印"},
    {"VERIFY_RIGHT", " 审核"}, {"CURRENCY_RIGHT", " 管理"}, {"EDIT_RIGHT", " 收款"},
};
// The order in which "全选" and "反选" go through the boxes.
constexpr TRightBox kBulkOrder[] = {CB1, CB3, CB4, CB2, CB5, CB6};

// Translates a box into its position in kRightColumns, the index that GetRightValue and
// SetRightValue are given; -1 if no column matches.
int rightIndex(TRightBox box)
{
    for (int i = 0; i < kRightColumnCount; ++i)
        if (QString(kRightColumns[i]) == kBoxes[box].column)
            return i;
    return -1;
}

bool needsBrowse(TRightBox box) { return box == CB1 || box == CB3 || box == CB4; }
}  // namespace

const char* TRightTicks::Column(TRightBox box) { return kBoxes[box].column; }
const char* TRightTicks::Caption(TRightBox box) { return kBoxes[box].caption; }

void TRightTicks::Clear()
{
    m_loaded = false;
    m_enabled.fill(true);
    m_ticked.fill(false);
}

bool TRightTicks::Load(const QString& userId, const QString& composeId, const QString& programId)
{
    Clear();
    m_userId = TrimBlanks(userId);
    m_composeId = TrimBlanks(composeId);
    m_programId = TrimBlanks(programId);
    for (const auto& [id, refusal] : {std::pair{m_userId, "用户编号为空"}, {m_composeId, "程序组编号为空"},
                                      {m_programId, "程序编号为空"}}) {
        if (id.isEmpty()) {
            ShowInfoBox(refusal);
            return false;
        }
    }
    auto flags = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT ADD_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, CURRENCY_RIGHT, EDIT_RIGHT "
                                 "FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?",
                                 {m_composeId.toInt(), m_programId.toInt()});
    // A program that is not found still counts as loaded, but with every box disabled and
    // unticked.
    const bool found = flags->isActive() && flags->isValid();
    for (int box = 0; box < kRightBoxCount; ++box) {
        m_enabled[box] = found && flags->value(box).toString() == "是";
        if (!m_enabled[box])
            continue;
        QString value;
        m_rights.GetRightValue(m_userId, m_composeId, m_programId, rightIndex(TRightBox(box)), value);
        m_ticked[box] = value == "是";
    }
    m_loaded = true;
    return true;
}

void TRightTicks::SetTicked(TRightBox box, bool ticked)
{
    if (!m_loaded)
        return;
    // The refused untick becomes a tick, so '是' is written again for browse.
    if (box == CB2 && !ticked && (m_ticked[CB1] || m_ticked[CB3] || m_ticked[CB4]))
        ticked = true;
    // The state changes before write(), which takes the value to store from m_ticked.
    m_ticked[box] = ticked;
    write(box);
    if (ticked && needsBrowse(box)) {
        m_ticked[CB2] = true;
        write(CB2);
    }
}

void TRightTicks::SelectAll()
{
    for (TRightBox box : kBulkOrder)
        SetTicked(box, m_enabled[box]);
}

void TRightTicks::Invert()
{
    for (TRightBox box : kBulkOrder)
        if (m_enabled[box])
            SetTicked(box, !m_ticked[box]);
}

void TRightTicks::write(TRightBox box)
{
    m_rights.SetRightValue(m_userId, m_composeId, m_programId, rightIndex(box), m_ticked[box] ? "是" : "否");
}
