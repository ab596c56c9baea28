#include "component/find/FindFormBase.h"

#include "component/dialog/DateForm.h"
#include "component/dialog/WindowKeyFilter.h"
#include "component/edit/GbkByteLimit.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SqlHelpers.h"
#include "foundation/ValueCheck.h"
#include "framework/FormControls.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlDatabase>
#include <algorithm>

namespace {

constexpr const char* kImeProperty = "imeName";

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* edit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

SqlEngine engineOfProgramDatabase()
{
    const QSqlDatabase db = QSqlDatabase::database(kMainDatabaseName, false);
    return db.isValid() && db.driverName() == "QPSQL" ? SqlEngine::PostgreSQL : SqlEngine::SQLite;
}

void setTextColour(QLineEdit* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

}  // namespace

void SetControlsImeName(QWidget* form, const QString& imeName)
{
    for (QWidget* control : form->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QAbstractItemView*>(control))
            control->setProperty(kImeProperty, imeName);
}

FindFormBase::FindFormBase(QWidget* parent, bool simpleDialog) : QDialog(parent), m_simple(simpleDialog)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont("宋体", 9));

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    TextEdit = edit("TextEdit", this);
    DateEdit = edit("DateEdit", this);
    DateEditButton = DateEdit->addAction(QIcon(), QLineEdit::TrailingPosition);
    DateEditButton->setObjectName("DateEditButton");
    DateEditButton->setText("...");
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName("ComboBox3");
    ComboBox3->setEditable(true);
    YearEdit = edit("YearEdit", this);
    LimitTypedLength(YearEdit, 4);
    YearEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), YearEdit));
    MonthEdit = edit("MonthEdit", this);
    LimitTypedLength(MonthEdit, 2);
    MonthEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), MonthEdit));
    Label1 = label("查找字段", "Label1", this);
    Label2 = label("查找关系", "Label2", this);
    Label3 = label("查找值", "Label3", this);
    Label5 = label("查找年份", "Label5", this);
    Label6 = label("查找月份", "Label6", this);
    SureButton = button("确认[F3]", "SureButton", this);
    AllDataButton = button("全部数据", "AllDataButton", this);
    CloseButton = button("关闭[F12]", "CloseButton", this);

    auto* values = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{TextEdit, DateEdit, ComboBox3, Label5, YearEdit, Label6, MonthEdit})
        values->addWidget(w);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("FindGrid");
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ComboBox2, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addLayout(values, 2, 1);
    showValueBox(TextEdit);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { FieldChange(); });
    connect(DateEditButton, &QAction::triggered, this, &FindFormBase::DateEditButtonClick);
    connect(TextEdit, &QLineEdit::textChanged, this, &FindFormBase::TextEditChange);
    connect(SureButton, &QPushButton::clicked, this, [this] { SureButtonClick(); });
    connect(AllDataButton, &QPushButton::clicked, this, [this] { AllDataButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    new WindowKeyFilter(this, [this](QKeyEvent* event) { return FormKeyDown(event); });
}

void FindFormBase::setFields(TFieldsDataArray fields)
{
    m_fields = std::move(fields);
    m_reload = true;
}

void FindFormBase::applySettings(const FindWindowSettings& settings)
{
    m_settings = settings;
    m_sqlType = settings.SqlType;
    const auto colour = [](TColor c) { return ColourFromTColor(c).name(); };
    QString sheet;
    if (settings.ColorNotOnFocus || settings.Color)
        sheet += QString("QLineEdit, QComboBox { background: %1; }")
                     .arg(colour(settings.ColorNotOnFocus ? settings.ColorNotOnFocus : settings.Color));
    if (settings.ColorOnFocus)
        sheet += QString("QLineEdit:focus, QComboBox:focus { background: %1; }").arg(colour(settings.ColorOnFocus));
    for (QWidget* box : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, TextEdit, DateEdit, ComboBox3, YearEdit,
                                                         MonthEdit})
        box->setStyleSheet(sheet);
    SetControlsImeName(this, settings.ImeName);
    setWindowTitle(settings.Caption + "查找窗口");
    AllDataButton->setVisible(!settings.TableName.isEmpty());
}

void FindFormBase::selectFieldEntry(int index)
{
    if (index < 0 || index >= ComboBox1->count())
        return;
    ComboBox1->setCurrentIndex(index);
    clearValueBoxes();
}

void FindFormBase::selectRelationEntry(int index)
{
    if (index >= 0 && index < ComboBox2->count())
        ComboBox2->setCurrentIndex(index);
}

void FindFormBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void FindFormBase::FormShow()
{
    if (m_reload) {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        ComboBox2->clear();
        m_entryRecords.clear();
        clearValueBoxes();
        if (m_fields)
            for (int i = 0; i < static_cast<int>(m_fields->size()); ++i) {
                const TFieldsData& field = m_fields->at(static_cast<size_t>(i));
                if (!IsFindField(field))
                    continue;
                ComboBox1->addItem(FindFieldEntry(field));
                m_entryRecords << i;
            }
        ComboBox1->setCurrentIndex(-1);
        resetRelations();
        ComboBox2->setCurrentIndex(-1);
        m_kind.clear();
        m_reload = false;
    }
    ComboBox1->setFocus();
}

const TFieldsData* FindFormBase::chosenField() const
{
    const int entry = ComboBox1->currentIndex();
    if (!m_fields || entry < 0 || entry >= m_entryRecords.size())
        return nullptr;
    return &m_fields->at(static_cast<size_t>(m_entryRecords.at(entry)));
}

QString FindFormBase::relationCaption() const { return ComboBox2->currentText(); }

void FindFormBase::clearValueBoxes()
{
    const QSignalBlocker block(TextEdit);
    TextEdit->clear();
    DateEdit->clear();
    ComboBox3->clearEditText();
    YearEdit->clear();
    MonthEdit->clear();
}

void FindFormBase::resetRelations()
{
    if (ComboBox2->count() == 0)
        for (const TFindConnectTypeName& relation : FindRelations())
            ComboBox2->addItem(relation.Caption);
    else if (ComboBox2->findText(kLikeCaption) < 0)
        ComboBox2->insertItem(0, kLikeCaption);
    ComboBox2->setEnabled(true);
}

void FindFormBase::removeLike()
{
    const int like = ComboBox2->findText(kLikeCaption);
    if (like >= 0)
        ComboBox2->removeItem(like);
}

void FindFormBase::fixRelationToEqual(bool fixed)
{
    if (fixed)
        ComboBox2->setCurrentIndex(ComboBox2->findText(kEqualCaption));
    ComboBox2->setEnabled(!fixed);
}

void FindFormBase::showValueBox(QWidget* box)
{
    for (QWidget* w : std::initializer_list<QWidget*>{TextEdit, DateEdit, ComboBox3})
        w->setVisible(w == box);
    const bool yearMonth = box == YearEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, YearEdit, Label6, MonthEdit})
        w->setVisible(yearMonth);
}

void FindFormBase::FieldChange()
{
    clearValueBoxes();
    TextEdit->setValidator(nullptr);
    resetRelations();
    DateEdit->setReadOnly(false);
    setTextColour(DateEdit, palette().color(QPalette::Text));
    Label3->setStyleSheet({});

    const TFieldsData* field = chosenField();
    if (!field)
        return;
    const QString kind = FindKindOf(*field);
    static const QStringList simpleKinds{"T", "LS", "Y", "D", "DLS", "B", "BLS", "S", "DS", "DSF", "DT", "BS", "ES",
                                         "ELS", "BF"};
    if (m_simple && !simpleKinds.contains(kind))
        return;  // the single-condition window leaves such fields alone
    m_kind = kind;
    m_pickerField = field->FieldName;
    m_pickedId.clear();
    m_pickedValues.clear();
    m_pickedValue.clear();

    const FindRelationBox relations = RelationBoxFor(*field);
    if (!relations.unchanged) {
        if (!relations.withLike)
            removeLike();
        if (relations.fixedToEqual)
            fixRelationToEqual(true);
        else if (relations.presetEqual)
            ComboBox2->setCurrentIndex(ComboBox2->findText(kEqualCaption));
    }

    m_picker = Picker::None;
    if (kind == "T" || kind == "LS" || kind == "LT") {
        showValueBox(TextEdit);
        if (field->FieldType.trimmed().toUpper() == "N")
            TextEdit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(R"([+-]?[0-9]*\.?[0-9]*)"), TextEdit));
    } else if (kind == "Y") {
        showValueBox(YearEdit);
    } else if (kind == "D" || kind == "DLS") {
        showValueBox(DateEdit);
        m_picker = Picker::Date;
    } else if (kind == "B" || kind == "BLS") {
        showValueBox(ComboBox3);
        ComboBox3->clear();
        for (const QString& part : field->SecondName.split(';'))
            if (!part.isEmpty())
                ComboBox3->addItem(part);
        ComboBox3->setCurrentIndex(-1);
    } else if (kind == "S") {
        showValueBox(ComboBox3);
        ComboBox3->clear();
        if (m_settings.SelectSQL) {
            QString name = field->FieldName;
            m_settings.SelectSQL(name, ComboBox3);
        }
        ComboBox3->setCurrentIndex(-1);
    } else if (kind == "MAX") {
        m_picker = Picker::Popup;
    } else if (RaisesPopup(kind, m_simple)) {
        showValueBox(DateEdit);
        m_picker = Picker::Popup;
        if (kind == "ES" || kind == "ELS")
            setTextColour(DateEdit, Qt::red);
        if (kind == "ESB" || kind == "BS" || kind == "LBS" || kind == "BF") {
            DateEdit->setReadOnly(true);
            setTextColour(DateEdit, Qt::blue);
        }
    }
}

void FindFormBase::DateEditButtonClick()
{
    if (m_picker == Picker::Date) {
        pickDate();
        return;
    }
    if (m_picker != Picker::Popup)
        return;
    if (m_settings.PopupCondition) {
        QString value = DateEdit->text();
        SqlCondition condition;
        if (m_settings.PopupCondition(value, condition, m_pickerField)) {
            DateEdit->setText(value);
            m_pickedId = condition.text;
            m_pickedValues = condition.values;
            m_pickedValue = value;
            return;
        }
    }
    if (!m_settings.PopupWindow)
        return;
    m_pickedValues.clear();
    QString value = DateEdit->text();
    QString id;
    QString fieldName = m_pickerField;
    m_settings.PopupWindow(value, id, fieldName);
    if (id.isEmpty())
        return;
    DateEdit->setText(value);
    m_pickedId = id;
    m_pickedValue = value;
}

void FindFormBase::pickDate()
{
    TDateForm form;
    form.setWindowTitle("日期选择窗口");
    form.findChild<QPushButton*>("button_ok")->setText("确认[F3]");
    form.findChild<QPushButton*>("button_close")->setText("关闭[F12]");
    if (m_simple)
        form.setFont(LanguageFont(m_settings.Language));
    if (m_settings.Color)
        SetControlColour(form.Calendar(), ColourFromTColor(m_settings.Color));
    // The calendar opens on the typed day, in whichever form it was typed.
    const QDateTime typed = ReadDateText(DateEdit->text());
    if (typed.isValid())
        form.setDate(typed.date());
    if (RunModal(form) == QDialog::Accepted)
        DateEdit->setText(form.date().toString("yyyy-MM-dd"));
}

void FindFormBase::TextEditChange()
{
    if (m_cleaning)
        return;
    // Only a card reading is rewritten: trimming every keystroke would swallow the blank between words.
    const QString text = TextEdit->text();
    static const QString marks = QStringLiteral(";?；？");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return marks.contains(c); }))
        return;
    const QString cleaned = CleanCardReading(text, m_simple);
    if (cleaned == text)
        return;
    m_cleaning = true;
    TextEdit->setText(cleaned);
    m_cleaning = false;
}

FindConditionResult FindFormBase::buildChosenCondition()
{
    if (ComboBox1->currentText().isEmpty() || !chosenField()) {
        ShowInfoBox("必须有一个查找字段");
        focusBox(FindFocus::FieldBox);
        return {};
    }
    if (ComboBox2->currentText().isEmpty()) {
        ShowInfoBox("必须有一个查找关系");
        focusBox(FindFocus::RelationBox);
        return {};
    }
    FindConditionRequest request;
    request.field = chosenField();
    request.relationCaption = relationCaption();
    if (!TextEdit->isHidden())
        request.text = TextEdit->text();
    else if (!ComboBox3->isHidden())
        request.text = ComboBox3->currentText();
    else
        request.text = DateEdit->text();
    request.year = YearEdit->text();
    request.month = MonthEdit->text();
    request.pickedId = m_pickedId;
    request.pickedValues = m_pickedValues;
    request.pickedValue = m_pickedValue;
    request.sqlType = m_sqlType;
    request.engine = engineOfProgramDatabase();
    request.simpleDialog = m_simple;
    FindConditionResult result = BuildFindCondition(request);
    if (!result.ok) {
        if (!result.message.isEmpty()) {
            ShowInfoBox(result.message);
            focusBox(result.focus);
        }
        return result;
    }
    if (FindKindOf(*request.field) == "BF") {
        m_pickedId = result.pickedId;
        fixRelationToEqual(result.relationFixed);
    }
    return result;
}

void FindFormBase::focusBox(FindFocus focus)
{
    switch (focus) {
    case FindFocus::FieldBox:
        ComboBox1->setFocus();
        break;
    case FindFocus::RelationBox:
        ComboBox2->setFocus();
        break;
    case FindFocus::YearBox:
        YearEdit->setFocus();
        break;
    case FindFocus::MonthBox:
        MonthEdit->setFocus();
        break;
    case FindFocus::ValueBox:
        for (QWidget* box : std::initializer_list<QWidget*>{TextEdit, DateEdit, ComboBox3})
            if (!box->isHidden())
                box->setFocus();
        break;
    case FindFocus::None:
        break;
    }
}

bool FindFormBase::FormKeyDown(QKeyEvent* event)
{
    if (extraKey(event))
        return true;
    const int key = event->key();
    if (key == Qt::Key_F3) {
        SureButtonClick();  // even while the button is disabled
        return true;
    }
    if (key == Qt::Key_F12) {
        reject();
        return true;
    }
    QWidget* focused = focusWidget();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (focused == DateEdit && enter) {
        if (!DateEdit->isHidden() && m_picker != Picker::None)
            DateEditButtonClick();
        return true;
    }
    const bool valueList = focused == ComboBox3 || (ComboBox3->lineEdit() && focused == ComboBox3->lineEdit());
    const bool stepping = focused == ComboBox1 || focused == ComboBox2 || focused == TextEdit || focused == YearEdit ||
                          focused == MonthEdit;
    if (enter && (stepping || valueList)) {
        focusNextChild();
        return true;
    }
    // Right and Left step through the boxes of the single-condition window and the value list.
    if ((m_simple && stepping) || valueList) {
        if (key == Qt::Key_Right) {
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Left) {
            focusPreviousChild();
            return true;
        }
    }
    return false;
}
