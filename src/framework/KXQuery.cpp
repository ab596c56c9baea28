/*
 * Surrounds a dataset's open, add, edit and cancel with the work its window needs. The first
 * OpenData moves the window's handlers aside and puts the query's own hooks in their place, which
 * run their checks and then call those handlers. NotCheck and QuietEdit reduce the checks and
 * colouring of an edit until CancelRecord resets them, and m_opening mutes the scroll handler
 * while the query itself moves the cursor. On opening, the stored column layout is merged into the
 * field descriptions, which then set how the fields are displayed.
 */
#include "framework/KXQuery.h"
#include "foundation/SessionUser.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Refusal.h"
#include "framework/FieldDataLink.h"
#include "framework/FormControls.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

TKXQuery::TKXQuery(QWidget* owner) : QObject(owner), m_owner(owner), m_inner(std::make_unique<TDataSet>())
{
    m_inner->updateObject = &m_innerStatements;
    captionOf = [this](const QString& field) { return CaptionWithoutLabel(field); };
    m_inner->captionOf = captionOf;  // the re-read save writes through it
}

QString TKXQuery::CaptionWithoutLabel(const QString& fieldName) const
{
    // A caption from the field descriptions wins. An empty one is passed over, so the search goes
    // on to the labels on screen.
    if (m_fieldsData)
        for (const TFieldsData& d : *m_fieldsData)
            if (!d.Caption.isEmpty() && d.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
                return d.Caption;
    // The label beside an edit of this field of this query, in the window being worked in first.
    const auto boundHere = [&](const QWidget* control) {
        if (control->property("dataField").toString().compare(fieldName, Qt::CaseInsensitive) != 0)
            return false;
        // The field name alone is not enough, since another query's edit may show a field of the
        // same name; the control's link must lead to this dataset.
        const auto* link = control->findChild<TFieldDataLink*>();
        return link && link->DataSource() && link->DataSource()->DataSet() == static_cast<const TDataSet*>(this);
    };
    // The list may hold nulls and the same window more than once. Nulls are skipped and repeats
    // only cost time, as the first label with text ends the search.
    QWidgetList windows{QApplication::activeModalWidget(), QApplication::activeWindow(), m_owner};
    windows += QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (!window)
            continue;
        for (const QWidget* control : window->findChildren<QWidget*>())
            if (boundHere(control))
                if (const QString text = LabelBeside(control); !text.isEmpty())
                    return text;
    }
    return {};
}

TKXQuery::~TKXQuery() = default;

void TKXQuery::SetTableName(const QString& name)
{
    // Setting the same name again leaves a select that was changed meanwhile untouched. During
    // loading only the name is stored and the SQL stays as it is.
    if (name == m_tableName)
        return;
    m_tableName = name;
    if (!ComponentLoading)
        setSql("SELECT  *  FROM  " + name);
}

void TKXQuery::SetStatusEditValue(const QString& status)
{
    if (!m_statusEditValues)
        m_statusEditValues.emplace();
    m_statusEditValues->append(status);
}

void TKXQuery::SetStatusEditEndValue(const QString& status)
{
    if (!m_statusEditEndValues)
        m_statusEditEndValues.emplace();
    m_statusEditEndValues->append(status);
}

QString TKXQuery::FieldText(int index) { return field(index).asString(); }

// --- hooks ----------------------------------------------------------------------------------

void TKXQuery::DetachWindowHandlers()
{
    m_formBeforeInsert = m_formBeforeEdit = m_formAfterOpen = m_formBeforePost = m_formAfterScroll = nullptr;
    m_formUpdateError = nullptr;
    // Once the hooks are installed these slots hold the query's own functions, which must stay;
    // the window's handlers are then in the members cleared above. Before that, the slots hold the
    // window's handlers themselves.
    if (!m_hooksInstalled) {
        beforeInsert = beforeEdit = afterOpen = beforePost = afterScroll = nullptr;
        onUpdateError = nullptr;
    }
    fieldControlLookup = nullptr;
}

void TKXQuery::InstallHooks()
{
    // This may run only once, which OpenData ensures through the flag. A second run would store
    // the query's own hooks as the window's handlers, and HookBeforeInsert would then call itself
    // without end. A handler assigned to a public slot after this replaces the hook instead of
    // being called by it.
    m_hooksInstalled = true;
    m_formBeforeInsert = std::move(beforeInsert);
    m_formBeforeEdit = std::move(beforeEdit);
    m_formAfterOpen = std::move(afterOpen);
    m_formBeforePost = std::move(beforePost);
    m_formAfterScroll = std::move(afterScroll);
    m_formUpdateError = std::move(onUpdateError);
    beforeInsert = [this](TDataSet&) { HookBeforeInsert(); };
    beforeEdit = [this](TDataSet&) { HookBeforeEdit(); };
    afterOpen = [this](TDataSet& sender) {
        if (m_formAfterOpen)
            m_formAfterOpen(sender);
    };
    beforePost = [this](TDataSet&) { HookBeforePost(); };
    afterScroll = [this](TDataSet&) { HookAfterScroll(); };
    onUpdateError = [this](TDataSet&, const EDatabaseError& error, UpdateKind kind, UpdateAction& action) {
        HookUpdateError(error, kind, action);
    };
}

void TKXQuery::HookBeforeInsert()
{
    // The master check also applies to NotCheck and QuietEdit inserts; only the focus move is left
    // out for them.
    CheckMasterForInsert();
    if (!NotCheck && !QuietEdit)
        FocusActiveControl();
    if (m_formBeforeInsert)
        m_formBeforeInsert(*this);
}

void TKXQuery::HookBeforeEdit()
{
    // EditRecord does the same before it calls edit(); here it also covers an edit() called
    // directly. CancelRecord turns the colouring back on.
    if (KXDS && (NotCheck || QuietEdit))
        KXDS->setActiveColor(false);
    if (!NotCheck && !QuietEdit) {
        CheckStatusForEdit();
        FocusActiveControl();
    }
    KeepCheckOldValues();
    if (m_formBeforeEdit)
        m_formBeforeEdit(*this);
}

void TKXQuery::HookBeforePost()
{
    if (m_formBeforePost && !m_suppressFormBeforePost)
        m_formBeforePost(*this);
}

void TKXQuery::HookAfterScroll()
{
    // Moves made while opening or summing footers are not passed on; OpenData makes one call of
    // its own when it has finished.
    if (m_formAfterScroll && !m_opening)
        m_formAfterScroll(*this);
}

void TKXQuery::HookUpdateError(const EDatabaseError& error, UpdateKind kind, UpdateAction& action)
{
    if (m_formUpdateError)
        m_formUpdateError(*this, error, kind, action);
    // A refused delete leaves nothing to edit: the cursor is on another record by now.
    if (kind == UpdateKind::Delete || isEmpty() || isEditing())
        return;
    const bool notCheck = NotCheck;
    // The user should go on with the values that were refused, so NotEdit makes EditRecord skip
    // the edit stamps this time.
    NotEdit = true;
    m_restoringEdit = true;
    try {
        EditRecord();
    } catch (...) {
        m_restoringEdit = false;
        NotEdit = false;
        NotCheck = notCheck;
        throw;
    }
    m_restoringEdit = false;
    NotCheck = notCheck;
}

// --- controls -------------------------------------------------------------------------------

void TKXQuery::FocusActiveControl()
{
    if (ActiveControl.isEmpty() || NotCheck)
        return;
    // Controls tagged 5 are refused because TKXDataSource normally disables them while a record is
    // being edited.
    if (QWidget* control = FindFormControl(m_owner, ActiveControl, [](QWidget* w) { return ControlTag(w) != 5; }))
        control->setFocus();
}

void TKXQuery::ColorActiveControl()
{
    if (ActiveControl.isEmpty() || NotCheck)
        return;
    if (QWidget* control = FindFormControl(m_owner, ActiveControl, TakesFocusColour))
        SetControlColour(control, ColourFromTColor(ColorOnFocus));
}

void TKXQuery::SetControlsEnabled(bool enabled)
{
    // Tag 1 exempts a grid from this switching, just as it does in TKXDataSource.
    if (DBGride && DBGride->gridTag() != 1)
        DBGride->setGridEnabled(enabled);
    if (DBNGride && DBNGride->gridTag() != 1)
        DBNGride->setGridEnabled(enabled);
}

void TKXQuery::UpdateGridsEnabled() { SetControlsEnabled(!isEditing()); }

void TKXQuery::RecalculateFooters(bool disableControls)
{
    if (!DBNGride || isEditing() || !DBNGride->footerSumsActive())
        return;
    // Working out the sums may move the cursor, so its place is kept and taken up again if the
    // bookmark is still valid. Nothing is done during an edit.
    const TBookmark mark = bookmark();
    if (disableControls)
        SetControlsEnabled(false);
    m_opening = true;
    try {
        DBNGride->recalculateFooterSums();
        if (bookmarkValid(mark))
            gotoBookmark(mark);
    } catch (...) {
        m_opening = false;
        throw;
    }
    m_opening = false;
    if (disableControls)
        SetControlsEnabled(true);
}

// --- open and close -------------------------------------------------------------------------

void TKXQuery::OpenData()
{
    // Handlers assigned before the first open are taken over here, so a window has to set them
    // before it calls OpenData.
    if (!m_hooksInstalled)
        InstallHooks();
    // The detail query is closed even when this one is already open and the block below is
    // skipped.
    if (QyDetail)
        QyDetail->CloseData();
    if (!isActive()) {
        SetControlsEnabled(false);
        m_opening = true;
        bool opened = false;
        try {
            // This has to come before ApplyFieldDescriptions, which copies the widths and
            // visibility changed here to the fields.
            ApplyStoredLayout();
            if (DBNGride)
                DBNGride->setColWidthChange(false);
            open();
            opened = true;
        } catch (const EDatabaseError&) {
            // Said below, once the controls are back.
        }
        ApplyFieldDescriptions();
        SetControlsEnabled(true);
        if (DBNGride)
            DBNGride->setColWidthChange(true);
        if (opened) {
            // The plain grid is set up only when there is no DBNGride. Marking it as not applied
            // first forces the field settings to be applied anew after each open.
            if (DBGride && !DBNGride) {
                DBGride->markFieldsNotApplied();
                DBGride->applyFieldsData();
            }
            if (DBNGride) {
                DBNGride->markLayoutNotLoaded();
                DBNGride->loadStoredLayout();
            }
        }
        // Cleared before the failure is reported, so the scroll handler is not left muted whatever
        // Refuse does.
        m_opening = false;
        if (!opened)
            Refuse(connectionName, "数据库操作过程发生错误");
    }
    // The hook was muted during the open, so the window is told of the current record here, and
    // also when the query was open already.
    if (m_formAfterScroll)
        m_formAfterScroll(*this);
    ReportRowCount();
}

void TKXQuery::ReportRowCount()
{
    if (recordCount() <= kMaxShownRows)
        return;
    // Without a key field and a table name no count is asked for, and the user gets only the
    // general message.
    if (KEY_FIELD_NAME.isEmpty() || m_tableName.isEmpty()) {
        ShowInfoBox("软件最多显示261632条记录,多出的记录不显示");
        return;
    }
    // The same select and the same values, counted by the server.
    const QVariant count = SelectFirstNumber(connectionName, "SELECT COUNT(*) FROM (" + positionalSql() + ") KX_COUNTED",
                                             boundValues());
    ShowInfoBox("软件最多显示261632条记录，实际有" + QString::number(std::llround(count.toDouble())) + "条记录");
}

void TKXQuery::CloseData()
{
    close();
    if (DBGride)
        DBGride->markFieldsNotApplied();
    if (DBNGride)
        DBNGride->markLayoutNotLoaded();
}

void TKXQuery::ApplyStoredLayout()
{
    if (!DBNGride)
        return;
    TStoredLayout layout = DBNGride->readStoredLayout();
    if (!m_fieldsData || m_fieldsData->empty() || layout.widths.empty())
        return;
    // Names and widths belong together by position, and the shorter list sets the end.
    for (size_t k = 0; k < static_cast<size_t>(layout.names.size()) && k < layout.widths.size(); ++k) {
        for (TFieldsData& d : *m_fieldsData) {
            if (d.FieldName.isEmpty() || d.FieldName != layout.names[static_cast<qsizetype>(k)] || d.DisplayWidth == -1 ||
                layout.widths[k] == TStoredLayout::kNoWidth)
                continue;
            // A stored width of 80 gives 12.8, rounded to 13. A stored 9 gives 1.44, rounded to 1,
            // which is not above 1 and so counts as no width.
            const int w = static_cast<int>(std::lround(layout.widths[k] * 0.16));
            if (w > 1) {
                d.DisplayWidth = w;
            } else if (d.Footer == "@Count" || d.Footer == "@Sum") {
                // A column with a count or sum footer stays visible at width 0; others are hidden
                // and their stored row is deleted.
                d.DisplayWidth = 0;
                d.Visible = true;
            } else {
                d.DisplayWidth = 0;
                d.Visible = false;
                DBNGride->deleteStoredLayoutRow(d.FieldName);
            }
        }
    }
    // Described fields that the stored layout does not name are hidden. One with DisplayWidth -1
    // is shown again by ApplyFieldDescriptions.
    if (!layout.names.isEmpty())
        for (TFieldsData& d : *m_fieldsData)
            if (!layout.names.contains(d.FieldName))
                d.Visible = false;
}

void TKXQuery::ApplyFieldDescriptions()
{
    if (!m_fieldsData || m_fieldsData->empty() || fieldCount() < 2)
        return;
    for (int i = 0; i < fieldCount(); ++i) {
        FieldDisplay& shown = fieldDisplay(i);
        bool described = false;
        for (const TFieldsData& d : *m_fieldsData) {
            // Only the description's name is turned to upper case, so the dataset's field names
            // are expected in upper case. With several matches the last description wins.
            if (d.FieldName.toUpper() != fieldDef(i).name)
                continue;
            described = true;
            // The type supplies a default width only while the field's tag is 0, and a positive
            // DisplayWidth overrides it: a number field gets 13 with DisplayWidth 0 but 20 with
            // DisplayWidth 20.
            if (d.FieldType == "N") {
                if (shown.tag == 0)
                    shown.displayWidth = 13;
                shown.displayFormat = "0.########";
            } else if (d.FieldType == "D" && shown.tag == 0) {
                shown.displayWidth = 10;
            }
            shown.label = d.Caption;
            if (d.DisplayWidth > 0)
                shown.displayWidth = d.DisplayWidth;
            shown.visible = d.Visible;
            if (d.DisplayWidth == -1) {
                shown.visible = true;
                shown.displayWidth = 0;
            }
        }
        // A field that no description names is hidden, so a new column in the select needs a
        // description to appear.
        if (!described)
            shown.visible = false;
    }
}

// --- add, edit, cancel ----------------------------------------------------------------------

void TKXQuery::AddRecord()
{
    if (KXDS && (NotCheck || QuietEdit))
        KXDS->setActiveColor(false);
    append();
    // Keys noted for an earlier record are forgotten before new values are generated, so a cancel
    // releases only those drawn for this one.
    m_drawnKeys.clear();
    ClearCheckOldValues();
    UpdateGridsEnabled();
    if (!GenerateInsertValues()) {
        // Inside a transaction the failure must reach the code that runs it, so it is thrown;
        // otherwise the user is told and the new record stays open.
        if (SqlTransaction::isActive(connectionName))
            throw ERefused("数据插入错误");
        ShowErrorBox("数据插入错误");
    }
}

void TKXQuery::EditRecord()
{
    if (KXDS && (NotCheck || QuietEdit))
        KXDS->setActiveColor(false);
    edit();
    // A NotCheck edit ends here: the grids stay as they are, and no old values, stamps or focus
    // colour are set.
    if (NotCheck)
        return;
    UpdateGridsEnabled();
    // The texts are kept by field index and before the stamps are written, so they show the record
    // as it was before this edit.
    OldValues.clear();
    for (int i = 0; i < fieldCount(); ++i)
        OldValues.append(FieldText(i));
    if (QuietEdit)
        return;
    // NotEdit holds for one edit only: it skips the stamps once and is cleared.
    if (NotEdit) {
        NotEdit = false;
    } else if (m_editData) {
        for (const TEditData& stamp : *m_editData)
            fieldByName(stamp.FieldName).setAsString(stamp.Value);
    }
    ColorActiveControl();
}

void TKXQuery::CancelRecord()
{
    // Drawn keys are given back before cancel(), because afterwards the state no longer tells that
    // this was an insert.
    if (state() == DataSetState::Insert)
        ReleaseDrawnKeys();
    // Cached changes are dropped in two cases: a SqlType other than urStandard without
    // SaveBySelect, or PostOnly together with SaveBySelect. In other combinations the cache is
    // left alone.
    if (cachedUpdates && ((SqlType != urStandard && !SaveBySelect) || (PostOnly && SaveBySelect)))
        cancelUpdates();
    cancel();
    UpdateGridsEnabled();
    if (KXDS)
        KXDS->setActiveColor(true);
    // The footers have to wait until cancel() has ended the edit, since RecalculateFooters does
    // nothing during one. NotCheck is read here, so the flags are reset only afterwards.
    RecalculateFooters(!NotCheck);
    NotCheck = false;
    PostOnly = false;
    QuietEdit = false;
}

void TKXQuery::SetAuditStamps()
{
    TInsertData createName, createDate;
    createName.FieldName = QStringLiteral("CREATE_NAME");
    createName.Kind = QStringLiteral("A");
    // User and date are taken at the time of this call, so it has to be repeated when either
    // changes.
    createName.Value = GCurrentUserName;
    createDate.FieldName = QStringLiteral("CREATE_DATE");
    createDate.Kind = QStringLiteral("A");
    createDate.Value = GServerDate;
    SetInsertData(std::make_shared<std::vector<TInsertData>>(std::vector<TInsertData>{createName, createDate}));
    SetEditData(std::make_shared<std::vector<TEditData>>(std::vector<TEditData>{
        {QStringLiteral("EDIT_NAME"), {}, GCurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, GServerDate}}));
}
