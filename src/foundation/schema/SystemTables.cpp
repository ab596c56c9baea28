// Users, rights, program groups, company, options, decimals, workstations, report catalogue.
#include "foundation/schema/TableGroups.h"

namespace schema {

// Each foreign key in this group points to a table listed earlier: SYS_PROGRAM_TABLE to
// SYS_COMPOSE_TABLE, and SYS_RIGHT_TABLE to SYS_USER_TABLE and SYS_PROGRAM_TABLE. Keep that order
// when adding or moving a table, so that a creation running down the list finds the parent in
// place. SYS_USER_REGION_RIGHT_TABLE declares no foreign key; its ties to the user and the project
// rest on its two ownedBy entries alone. kSchemaVersion is seeded into the version table here, and
// UpgradeSchema later replaces that row, so a new database and an upgraded one end with the same
// number.
QList<TableDef> SystemTables()
{
    // Seed values stand in the order of the column list above them, so a new column has to be
    // added to the list and to each row at the same position. A program's first value must be a
    // seeded COMPOSE_ID: the groups are 1, 2, 3, 4, 6 and 7, and a program under 5 would break the
    // foreign key. The rights columns are nullable and many seeds give Null, so code that reads
    // them meets three cases: 是, 否 and null. For example, program (1, 3) has 是 for EDIT_RIGHT,
    // while the other programs have Null there.
    return {
        Table("SYS_USER_TABLE")
            .notNull("USE_ID", Varchar(6))
            .notNull("USE_NAME", UserName)
            .notNull("USE_PASSWORD", PasswordVerifier)
            .notNull("SYS_USER", Flag, Default("否"))
            .notNull("STOP_RIGHT", Varchar(4), Default("有效"))
            .column("NOTE", Varchar(30))
            .audit()
            .key({"USE_ID"}),
        Table("SYS_COMPOSE_TABLE")
            .notNull("COMPOSE_ID", Integer)
            .notNull("COMPOSE_NAME", Varchar(30))
            .key("PK_SYS_COMPOSE", {"COMPOSE_ID"})
            .seed({"COMPOSE_ID", "COMPOSE_NAME"},
                  {{1, "物业收费管理"}, {2, "物业应收费用管理"}, {3, "物业日常管理"}, {4, "单位收支管理"},
                   {6, "基本数据录入编辑"}, {7, "系统管理"}}),
        Table("SYS_PROGRAM_TABLE")
            .notNull("COMPOSE_ID", Integer)
            .notNull("PROGRAM_ID", Integer)
            .notNull("PROGRAM_NAME", Varchar(30))
            .column("ADD_RIGHT", Flag, Default("否"))
            .column("EDIT_RIGHT", Flag, Default("否"))
            .column("DELETE_RIGHT", Flag, Default("否"))
            .column("BROWSE_RIGHT", Flag, Default("否"))
            .column("PRINT_RIGHT", Flag, Default("否"))
            .column("VERIFY_RIGHT", Flag, Default("否"))
            .column("CURRENCY_RIGHT", Flag, Default("否"))
            .key({"COMPOSE_ID", "PROGRAM_ID"})
            .foreignKey("FK_SYS_PROGRAM_TABLE_COMPOSE_ID", {"COMPOSE_ID"}, "SYS_COMPOSE_TABLE", {"COMPOSE_ID"})
            .seed({"COMPOSE_ID", "PROGRAM_ID", "PROGRAM_NAME", "ADD_RIGHT", "EDIT_RIGHT", "DELETE_RIGHT", "BROWSE_RIGHT",
                   "PRINT_RIGHT", "VERIFY_RIGHT", "CURRENCY_RIGHT"},
                {
                 {1, 1, "物业资料录入编辑", "是", Null, Null, "是", "是", "是", "是"},
                 {1, 2, "物业固定计量仪表抄表", "是", Null, Null, "是", "是", "是", "是"},
                 {1, 3, "物业收费单据录入编辑", "是", "是", Null, "是", "是", "是", "是"},
                 {1, 4, "物业收费单据统计查询", "否", Null, Null, "是", "是", "否", "是"},
                 {1, 5, "物业收费明细统计查询", "否", Null, Null, "是", "是", "否", "是"},
                 {1, 6, "物业收费单据台账管理", "否", Null, Null, "是", "是", "否", "是"},
                 {1, 7, "物业状态图表显示", "否", Null, Null, "是", "是", "否", "是"},
                 {1, 8, "物业数据统计报表", "否", Null, Null, "是", "是", "否", "是"},
                 {2, 1, "物业应收费用录入编辑", "是", Null, Null, "是", "是", "是", "是"},
                 {2, 2, "物业应收费用统计查询", "否", Null, Null, "是", "是", "否", "是"},
                 {2, 3, "物业应收费用台账管理", "否", Null, Null, "是", "是", "否", "是"},
                 {3, 0, "家庭成员查询", "是", Null, Null, "是", "是", "是", "是"},
                 {3, 1, "物业报修管理", "是", Null, Null, "是", "是", "是", "是"},
                 {3, 2, "物业投诉管理", "是", Null, Null, "是", "是", "是", "是"},
                 {3, 3, "物业报修统计", "否", Null, Null, "是", "是", "否", "是"},
                 {3, 4, "物业投诉统计", "否", Null, Null, "是", "是", "否", "是"},
                 {3, 5, "保安事务管理", "是", Null, Null, "是", "是", "是", "是"},
                 {3, 6, "停车位管理", "是", Null, Null, "是", "是", "是", "是"},
                 {3, 7, "维修工程管理", "是", Null, Null, "是", "是", "是", "是"},
                 {4, 1, "单位收支数据录入编辑", "是", Null, Null, "是", "是", "是", "是"},
                 {4, 2, "单位收支台账录入编辑", "是", Null, Null, "是", "是", "是", "是"},
                 {4, 3, "单位收支数据统计报表", "否", Null, Null, "是", "是", "否", "是"},
                 {6, 1, "收费类别资料录入编辑", "是", Null, Null, "是", "否", "否", Null},
                 {6, 2, "收费项目资料录入编辑", "是", Null, Null, "是", "否", "否", Null},
                 {6, 3, "物业状态颜色录入编辑", "是", Null, Null, "是", "否", "否", Null},
                 {6, 4, "金额小数位数修改编辑", "是", Null, Null, "是", "否", "否", Null},
                 {6, 5, "单位收支类别录入编辑", "是", Null, Null, "是", "是", "否", Null},
                 {6, 6, "单位部门资料录入编辑", "是", Null, Null, "是", "否", "否", Null},
                 {6, 7, "单位员工资料录入编辑", "是", Null, Null, "是", "否", "否", Null},
                 {7, 1, "数据备份管理", "否", Null, Null, "是", "否", "否", Null},
                 {7, 2, "过时数据删除", "否", Null, Null, "是", "否", "否", Null},
                 {7, 3, "数据库连接参数设置", "否", Null, Null, "是", "否", "否", Null}
                }),
        Table("SYS_RIGHT_TABLE")
            .ownedBy("SYS_USER_TABLE", {"USE_ID"})
            .cascading()
            .notNull("USE_ID", Varchar(6))
            .notNull("COMPOSE_ID", Integer)
            .notNull("PROGRAM_ID", Integer)
            .column("ADD_RIGHT", Flag, Default("否"))
            .column("EDIT_RIGHT", Flag, Default("否"))
            .column("DELETE_RIGHT", Flag, Default("否"))
            .column("BROWSE_RIGHT", Flag, Default("否"))
            .column("PRINT_RIGHT", Flag, Default("否"))
            .column("VERIFY_RIGHT", Flag, Default("否"))
            .column("CURRENCY_RIGHT", Flag, Default("否"))
            .verification()
            .audit()
            .key({"USE_ID", "COMPOSE_ID", "PROGRAM_ID"})
            .foreignKey("FK_SYS_RIGHT_TABLE_USE_ID", {"USE_ID"}, "SYS_USER_TABLE", {"USE_ID"})
            .foreignKey("FK_SYS_RIGHT_TABLE_PROGRAM_ID", {"COMPOSE_ID", "PROGRAM_ID"}, "SYS_PROGRAM_TABLE", {"COMPOSE_ID", "PROGRAM_ID"}),
        Table("SYS_USER_REGION_RIGHT_TABLE")
            .ownedBy("SYS_USER_TABLE", {"USE_ID"})
            .cascading()
            // Rights on a project that is gone would be handed to a new project that gets its id.
            .ownedBy("KX_ROOM_TYPE_TABLE", {"ROOM_TYPE_ID"})
            .cascading()
            .notNull("USE_ID", Varchar(13))
            .notNull("ROOM_TYPE_ID", Varchar(16))
            .column("NOTE", Varchar(40))
            .column("EDIT_NAME", UserName)
            .column("EDIT_DATE", DateTime)
            .column("CREATE_NAME", UserName)
            .column("CREATE_DATE", DateTime, DefaultToday)
            .key({"USE_ID", "ROOM_TYPE_ID"}),
        Table("SYS_COMPANY_TABLE")
            .notNull("COMPANY_ID", Varchar(16))
            .notNull("PRIOR_ID", Varchar(16))
            .notNull("COMPANY_NAME", Varchar(50))
            .column("COMPANY_CARD", Varchar(20))
            .column("COMPANY_ADDRESS", Varchar(60))
            .column("COMPANY_POSTCODE", Varchar(10))
            .column("COMPANY_PHONE", Varchar(40))
            .column("COMPANY_FAX", Varchar(20))
            .column("COMPANY_EMAIL", Varchar(30))
            .column("ACCOUNT_NUMBER", Varchar(26))
            .column("COMPANY_BANK", Varchar(40))
            .column("COMPANY_TAX_NUMBER", Varchar(12))
            .column("COMPANY_PRINCIPAL", Varchar(30))
            .column("ORDER_ID", Integer)
            .column("NOTE", Varchar(40))
            .column("EDIT_DATE", DateTime)
            .column("EDIT_NAME", UserName)
            .column("CREATE_DATE", DateTime)
            .column("CREATE_NAME", UserName)
            .key({"COMPANY_ID", "PRIOR_ID"}),
        Table("SYS_ID_TABLE")
            .notNull("NAME_ID", Varchar(40))
            .column("AUTO_ID", Varchar(40))
            .key({"NAME_ID"}),
        Table("KX_DECIMAL_TABLE")
            .notNull("FORM_NAME", Varchar(60))
            .column("DECIMAL_NUMBER", Integer)
            .column("SET_ABANDON", Varchar(10))
            .column("SELL_TAX", Integer)
            .audit()
            .key({"FORM_NAME"})
            .seed({"FORM_NAME", "DECIMAL_NUMBER", "SET_ABANDON"}, {{"物业收费管理", 2, "四舍五入"}}),
        Table("KX_COMPUTER_ID_TABLE")
            .notNull("COMPUTER_NAME", Varchar(40))
            .notNull("COMPUTER_ID", Integer)
            .key({"COMPUTER_NAME"})
            // Each workstation number is handed out once, also when two computers register at once.
            .uniqueIndex("KX_COMPUTER_ID_TABLE_COMPUTER_ID_INDEX", {"COMPUTER_ID"}),
        Table("SYS_PRINT_NAME_TABLE")
            .notNull("PRINT_INDEX", Varchar(60))
            .notNull("PRINT_NAME", Varchar(80))
            .column("PRINT_TYPE", Varchar(2))
            .column("PRINT_ID", Varchar(16))
            .key({"PRINT_INDEX", "PRINT_NAME"}),
        // Print margins per fixed report, keyed by the report object's name.
        Table("SYS_PRINT_TABLE")
            .notNull("PRINT_NAME", Varchar(60))
            .column("TOP_MARGIN", Numeric(20, 4))
            .column("BUTTOM_MARGIN", Numeric(20, 4))
            .column("LEFT_MARGIN", Numeric(20, 4))
            .column("RIGHT_MARGIN", Numeric(20, 4))
            .key({"PRINT_NAME"}),
        // Looked up by its record key only.
        Table("KX_CLIENT_TABLE")
            .notNull("CLIENT_RECORD_ID", Varchar(16))
            .column("CLIENT_NAME", Varchar(30))
            .audit()
            .key({"CLIENT_RECORD_ID"}),
        // Written last by the creation: a database without its row holds no complete schema.
        Table(kSchemaVersionTable)
            .notNull("SCHEMA_VERSION", Integer)
            .key({"SCHEMA_VERSION"})
            .seed({"SCHEMA_VERSION"}, {{kSchemaVersion}}),
    };
}

}  // namespace schema
