// The first run's default templates as the program makes them: with every subsystem's printed
// columns registered, each template lists data columns, and those of the windows whose columns
// the report folder names itself are columns those windows print.
#include "FirstRunColumns.h"
#include "payments/BillColumns.h"
#include "payments/POSPayForm.h"
#include "payments/PayColumns.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "report/DefaultTemplates.h"
#include "report/ReportStreamReader.h"
#include "report/ReportTemplate.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace {

QStringList captionsOf(const TFieldsDataArray& fields)
{
    QStringList captions;
    for (const TFieldsData& field : *fields)
        captions << field.Caption;
    return captions;
}

QStringList captionsOf(const TPrintFieldsArray& fields, bool detailOnly)
{
    QStringList captions;
    for (const TPrintFields& field : fields)
        if (!detailOnly || field.Detail)
            captions << field.Caption;
    return captions;
}

struct UsedIndex {
    const char* index;
    // The captions the window offers its templates; none where another routine registers them.
    std::function<QStringList()> printable;
};

// Every print index through which a window of the program prints and that has default templates.
const UsedIndex kUsed[] = {
    {"ClientOughtMoneyForm", {}},
    {"ClientPayMoneyForm", [] { return captionsOf(BillHeadPrintFields(), false); }},
    {"EmployeeFormMaster", {}},
    {"RoomForm", {}},
    {"SelectClientOughtChargeItem", {}},
    {"SumClientOughtMoney", {}},
    {"SelectRoomChargeItemEdit", {}},
    {"SelectClientPayMoneyOught", [] { return captionsOf(BillLineListColumns(false, false)); }},
    {"SumClientPayChargeItem", [] { return captionsOf(LineStatisticsColumns()); }},
    {"SumClientPayMoneyBill", [] { return captionsOf(BillStatisticsColumns()); }},
    // Printed by the bill viewer and by the bill-line list, each with its own line columns.
    {"SelectClientPayMoneyDetail",
     [] {
         QStringList both = captionsOf(BillPrintFields(), true);
         const QStringList viewer = captionsOf(BillViewerLineColumns());
         both.erase(std::remove_if(both.begin(), both.end(), [&](const QString& c) { return !viewer.contains(c); }),
                    both.end());
         return both;
     }},
    {"RoomSumForm", {}},
    {"MoneyIntoOutForm", {}},
    {"EditIntoOutMoneyForm", {}},
    {"IntoOutMoneyAccountForm", {}},
    {"MoneyIntoOutQueryForm", {}},
    {"ClientDemandForm", {}},
    {"ClientDemandQueryForm", {}},
    {"ClientTruckForm", {}},
    {"ClientTruckQueryForm", {}},
    {"QueryClientFamilyForm", {}},
    {"SelectClientDetailForm", {}},
};

class FirstRunTemplates : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterFirstRunTemplateColumns(); }
};

// The detail line of a list, or the lines of a card, hold data cells besides the serial number.
int dataCells(const TDefaultTemplate& entry)
{
    TReportTemplate model;
    if (ReadReportTemplate(DefaultTemplateBody(entry), 0, model) != TReportReadStatus::Read)
        return -1;
    int cells = 0;
    for (const auto& line : model.Lines)
        for (const auto& cell : line->Cells) {
            const QString text = cell->Text();
            if ((text.startsWith('[') && text.endsWith(']')) || (text.startsWith('{') && text.endsWith('}')) ||
                text.startsWith("#D.") || text.startsWith("@M."))
                ++cells;
        }
    return cells;
}

TEST_F(FirstRunTemplates, EveryIndexTheProgramPrintsThroughListsDataColumns)
{
    for (const UsedIndex& used : kUsed) {
        int templates = 0;
        for (const TDefaultTemplate& entry : DefaultTemplates()) {
            if (entry.Index != used.index)
                continue;
            ++templates;
            if (entry.Body)
                continue;  // a receipt: below
            const QStringList columns = DefaultTemplateColumns(entry);
            EXPECT_FALSE(columns.isEmpty()) << used.index << " " << entry.Name.toStdString();
            EXPECT_EQ(dataCells(entry), columns.size()) << used.index << " " << entry.Name.toStdString();
            if (!used.printable)
                continue;
            const QStringList printable = used.printable();
            for (const QString& caption : columns)
                EXPECT_TRUE(printable.contains(caption))
                    << used.index << ": " << caption.toStdString() << " is not a column the window prints";
        }
        EXPECT_GT(templates, 0) << used.index << " has no default template";
    }
}

TEST_F(FirstRunTemplates, NoDefaultTemplateListsOnlyTheSerialNumber)
{
    for (const TDefaultTemplate& entry : DefaultTemplates())
        EXPECT_GT(dataCells(entry), 0) << entry.Index.toStdString() << " " << entry.Name.toStdString();
}

QStringList namesOf(const TFieldsDataArray& fields)
{
    QStringList names;
    for (const TFieldsData& field : *fields)
        names << field.FieldName;
    return names;
}

// The fields a receipt names, as "M.COLUMN" and "D.COLUMN".
QStringList receiptFields(const TDefaultTemplate& entry)
{
    TReportTemplate model;
    EXPECT_EQ(ReadReportTemplate(DefaultTemplateBody(entry), 0, model), TReportReadStatus::Read);
    QStringList fields;
    for (const auto& line : model.Lines)
        for (const auto& cell : line->Cells)
            if (cell->Text().startsWith('#') || cell->Text().startsWith('@'))
                fields << cell->Text().mid(1);
    return fields;
}

TEST_F(FirstRunTemplates, ReceiptsNameOnlyFieldsTheWindowsThatPrintThemRead)
{
    // A bill prints from the bill editor and the cash desk (the lines of the bill editor) and from
    // the bill viewer (its own lines), and the cash desk has a receipt of its own; a room's bills
    // from the bills of one room.
    const QStringList editorLines = namesOf(BillLineColumns()), viewerLines = namesOf(BillViewerLineColumns());
    const QStringList heads = namesOf(BillHeadColumns()), roomBills = namesOf(RoomBillHeadColumns());
    int receipts = 0;
    for (const TDefaultTemplate& entry : DefaultTemplates()) {
        if (!entry.Body)
            continue;
        ++receipts;
        const QStringList fields = receiptFields(entry);
        EXPECT_GE(fields.size(), 8) << entry.Index.toStdString();
        for (const QString& field : fields) {
            const QString column = field.section('.', 1);
            bool read = false;
            if (entry.Index == "SelectClientPayMoneyDetail")
                read = field.startsWith("D.") ? editorLines.contains(column) && viewerLines.contains(column)
                                              : heads.contains(column);
            else if (entry.Index == kPOSPayPrintIndex)  // the status change's lines of the bill it settles
                read = field.startsWith("D.") ? editorLines.contains(column) : heads.contains(column);
            else if (entry.Index == "SelectClientPayMoneyBill")
                read = field.startsWith("D.") ? roomBills.contains(column) : IsKnownColumn("KX_ROOM_TABLE", column);
            EXPECT_TRUE(read) << entry.Index.toStdString() << " names " << field.toStdString();
        }
    }
    EXPECT_EQ(receipts, 3);
}

}  // namespace
