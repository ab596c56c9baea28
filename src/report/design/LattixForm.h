#pragma once
// The template designer: a page-sized table on a scroll box with the table and cell commands in
// menus and tool bars, the printable fields of the calling window, and its own preview and print.
// A template lives in one home at a time: a catalogue row with its body, a file, or a stream its
// opener holds; Save writes it there and Save As moves it. Closing with changes asks first, and a save that does not happen
// keeps the window open.

#include "component/kind/DesignedColumns.h"
#include "report/ReportCatalogue.h"
#include "report/design/ReportControl.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>
#include <utility>

class QAction;
class QComboBox;
class QFontComboBox;
class QListWidget;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class TDataSet;

inline constexpr const char* kNoTemplateCaption = "[无报表]";

class TLattixForm : public QDialog {
    Q_OBJECT
public:
    explicit TLattixForm(QWidget* owner = nullptr);

    // --- set by the window that opens it ---
    TPrintFieldsArray GFIELDS;
    QList<std::pair<QString, TDataSet*>> DataSets;  // for the designer's own preview and print
    TDataSet* GMAIN_DATASET = nullptr;
    QString GCOMPANY_NAME;
    QString GPRINT_INDEX;
    QString GPRINT_TYPE;  // "M" or "MD"
    TPrintTemplateStore Store;
    QString GPRINT_ID;
    QString GPRINT_NAME;
    bool CanEditTemplates = false;  // the calling window's edit right: retitling, deleting templates
    std::function<QDateTime()> Now;  // the clock of new template ids; none: the workstation's

    // Loads the template GPRINT_ID from the store; false after the store's message.
    bool LoadTemplateById();
    bool OpenTemplateFile(const QString& fileName);
    // The template in `stream`, which stays the opener's and takes what Save writes.
    bool OpenTemplateStream(QByteArray* stream);

    // Each returns whether closing may go on.
    bool Save();
    bool SaveAs();
    // Closes the window after the question on unsaved changes; false when it stays open.
    bool CloseDesigner();

    bool FileMode = false;
    bool StreamMode = false;
    bool CatalogueMode = false;
    QString TemplateFileName;
    QByteArray* TemplateStream = nullptr;
    bool Saved = true;
    int ZoomPercent = 100;

    TReportControl* ReportControl1;
    QMenuBar* MenuBar;
    QAction *Open1, *Close1, *Save1, *SaveAs1, *Margin1, *Exit1;
    QAction *NewTable1, *InsertLine1, *AddLine1, *DeleteLine1, *InsertCell1, *AddCell1, *DeleteCell1;
    QAction *Combine1, *VSplit1, *Split1, *Border1, *Diagonal1, *Font1, *Color1;
    QAction *Preview1, *Print1, *ZoomFit1, *ZoomIn1, *ZoomOut1, *FillPicture1, *ClearPicture1;
    QFontComboBox* fontbox;
    QComboBox* fontsize;
    QToolButton *bold, *italic, *underline;
    QToolButton *left1, *center1, *right1, *top1, *medium1, *bottom1;
    QComboBox* CellDispFormt;
    QComboBox* Lsum;
    QListWidget* MasterListBox;
    QListWidget* DetailListBox;
    QPushButton* MasterInsert;
    QPushButton* DetailInsert;

    void FitZoom();
    void ApplyZoom(int percent);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void buildMenus();
    void buildToolBars(class QVBoxLayout* layout);
    class QWidget* buildFieldPanel();
    QAction* command(const char* name, const QString& text, std::function<void()> run);
    // Runs a table command that changes the template; the editor is closed first.
    void change(const std::function<bool()> command);
    void changed();
    void selectionChanged();
    // Without a selected cell: the box, titled "警告" for a warning, and false.
    bool needSelection(const char* text, bool warning = false);

    void newTable();
    void closeTemplate();
    void openTemplate();
    void borders();
    void diagonals();
    void colours();
    void font();
    void vsplit();
    void margins();
    void applyToolbarFont();
    void applyAlignment();
    void insertField(QListWidget* list, const char* open, const char* close);
    void insertVariable(const QString& item);
    void fillPicture();
    void clearPicture();
    void runReport(bool preview);

    bool saveToCatalogue();
    bool saveAsToCatalogue();
    bool saveAsToFile();
    bool writeFile(const QString& fileName, bool checkUnchanged);
    bool loadBody(const QByteArray& stream);
    // Asks whether to save unsaved changes; false when the user cancels or the save fails.
    bool settleChanges();
    // After the catalogue editor: the held template takes its row's new title, or leaves the
    // catalogue when its row was deleted.
    void followCatalogue();
    void forgetDeletedTemplate();
    QByteArray body();

    QScrollArea* m_scroll;
    bool m_updatingToolbar = false;
    // The bodies as read from or written to each home, so that a save never overwrites another
    // workstation's change unseen.
    std::optional<QByteArray> m_catalogueBody;
    std::optional<QByteArray> m_fileBody;
    bool m_rowMadeHere = false;            // the catalogue row came from a Save As in this window
};
