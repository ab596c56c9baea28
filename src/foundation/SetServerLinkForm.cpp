/*
 * Asks for the database engine, server, user and password, and offers them to the caller through
 * accessors; it stores nothing and opens no connection itself. Choosing an engine runs
 * ComboEngineChange, which swaps the server text, switches the login fields on or off, rewrites
 * the notes and refits the window. Since the notes wrap, the minimum height is worked out anew
 * when the texts or the width change.
 */
#include "foundation/SetServerLinkForm.h"

#include "foundation/ConnectionSettings.h"
#include "foundation/DataModule.h"
#include "foundation/SessionAppearance.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Settings.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A PostgreSQL server on this computer, the usual start for a first installation.
constexpr const char* kDefaultPostgresServer = "localhost";

// The number is the row in the engine list and the slot in m_servers alike, so the two list items
// must keep this order.
int engineIndex(DatabaseEngine engine) { return engine == DatabaseEngine::PostgreSQL ? 1 : 0; }

// TColor keeps red in its lowest byte while the style sheet wants red first: 0x00FF8000 gives
// #0080ff. Padding to two digits keeps a small byte from shortening the name.
QString colourName(TColor bgr)
{
    return QString("#%1%2%3")
        .arg(bgr & 0xFF, 2, 16, QChar('0'))
        .arg((bgr >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((bgr >> 16) & 0xFF, 2, 16, QChar('0'));
}

QLineEdit* makeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The session colours are read once here, so a later change shows only in edits built
    // afterwards.
    edit->setStyleSheet(QString("QLineEdit { background: %1; } QLineEdit:focus { background: %2; }")
                            .arg(colourName(GEditColor), colourName(GFocusColor)));
    return edit;
}

QLabel* makeNote(QWidget* parent, const QString& text, bool red = false)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (red)
        label->setStyleSheet("color: red;");
    return label;
}

constexpr int kMinimumWidth = 420;

}  // namespace

TSetServerLinkForm::TSetServerLinkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetServerLinkForm");
    setWindowTitle("服务器数据库联结参数设置窗口");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont("宋体", 9));
    setMinimumSize(kMinimumWidth, 309);

    m_engine = new QComboBox(this);
    m_engine->setObjectName("ComboEngine");
    m_engine->addItem("单机 (SQLite 数据库文件)");
    m_engine->addItem("网络 (PostgreSQL 数据库服务器)");
    m_server = makeEdit(this, "KXEdit1");
    m_user = makeEdit(this, "KXEdit3");
    m_password = makeEdit(this, "KXEdit2");
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText("不修改请留空");

    auto* form = new QFormLayout;
    form->addRow("数据库类型", m_engine);
    form->addRow("服务器名称", m_server);
    form->addRow("数据库用户名称", m_user);
    form->addRow("用户口令", m_password);

    m_serverHelp = makeNote(this, QString());
    // An administrator who prepares the server beforehand needs the database's name and owner.
    m_databaseHelp = makeNote(this, QString());
    m_databaseHelp->setObjectName("DatabaseHelp");
    m_databaseHelp->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("Button_ok");
    ok->setDefault(true);
    auto* close = new QPushButton("关闭", this);
    close->setObjectName("Button_Close");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_serverHelp);
    layout->addWidget(m_databaseHelp);
    layout->addWidget(makeNote(this, "数据库用户名称---PostgreSQL 数据库的登录用户名。"));
    layout->addWidget(makeNote(this, "用户口令---PostgreSQL 数据库用户口令，保存在本机的 PostgreSQL 口令文件里。"));
    layout->addWidget(makeNote(this, "其它客户端电脑的参数设置完全相同"));
    layout->addWidget(makeNote(this, "单机版使用内置的 SQLite 数据库文件，不需要安装数据库软件。", true));
    layout->addWidget(makeNote(this, "网络版软件需要安装 PostgreSQL 数据库服务器，多台电脑共用一个数据库。", true));
    const QString web = ReadRegString(kWebAddressValue);
    if (!web.isEmpty()) {
        // Escaping keeps a quote or angle bracket in the setting from breaking the link's markup.
        auto* link = makeNote(this, QString("我们网站是：<a href=\"%1\">%1</a>").arg(web.toHtmlEscaped()), true);
        link->setObjectName("WebLabel1");
        link->setOpenExternalLinks(true);
        layout->addWidget(link);
    }
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &TSetServerLinkForm::Button_okClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_servers[0] = DefaultSqliteFolder();
    m_servers[1] = kDefaultPostgresServer;
    m_server->setText(m_servers[0]);
    connect(m_engine, &QComboBox::currentIndexChanged, this, &TSetServerLinkForm::ComboEngineChange);
    // Called by hand, since the list chose its first row before the signal was connected and the
    // two help notes are still empty.
    ComboEngineChange();
}

void TSetServerLinkForm::setValues(DatabaseEngine engine, const QString& server, const QString& user)
{
    // Goes first because a change of row runs ComboEngineChange at once, which saves the shown
    // text for the old engine and brings up the remembered one. The lines below then replace that
    // text, and the final call finds no engine change and only refreshes the rest.
    m_engine->setCurrentIndex(engineIndex(engine));
    m_servers[engineIndex(engine)] = server;
    m_shownEngine = engineIndex(engine);
    m_server->setText(server);
    m_user->setText(user);
    m_password->clear();
    ComboEngineChange();
}

DatabaseEngine TSetServerLinkForm::engine() const
{
    return m_engine->currentIndex() == 1 ? DatabaseEngine::PostgreSQL : DatabaseEngine::SQLite;
}

QString TSetServerLinkForm::serverName() const { return m_server->text().trimmed(); }
QString TSetServerLinkForm::userName() const { return m_user->text().trimmed(); }
// Not trimmed, unlike the names, since spaces may belong to a password.
QString TSetServerLinkForm::password() const { return m_password->text(); }

void TSetServerLinkForm::ComboEngineChange()
{
    const int chosen = engineIndex(engine());
    // Each engine keeps its own server text: after a host is typed for PostgreSQL, switching to
    // SQLite brings back the folder, and switching again brings back the host.
    if (chosen != m_shownEngine) {
        m_servers[m_shownEngine] = m_server->text();
        m_server->setText(m_servers[chosen]);
        m_shownEngine = chosen;
    }
    const bool server = engine() == DatabaseEngine::PostgreSQL;
    m_user->setEnabled(server);
    m_password->setEnabled(server);
    m_serverHelp->setText(server ? "服务器名称---安装 PostgreSQL 数据库的电脑名称或IP地址，可加 :端口号。"
                                 : "服务器名称---存放 SQLite 数据库文件的文件夹。");
    const QString name = kProgramDatabaseName;
    m_databaseHelp->setText(
        server ? QString("数据库名称---%1，第一次连接时由程序建立；管理员也可以事先建立，数据库用户须是它的所有者："
                         "CREATE DATABASE \"%1\" OWNER 数据库用户名称 ENCODING 'UTF8' TEMPLATE template0")
                     .arg(name)
               : QString("数据库文件---文件夹中的 %1.db，第一次启动时由程序建立。").arg(name));
    fitToContents();
}

void TSetServerLinkForm::fitToContents()
{
    QLayout* box = layout();
    if (!box)
        return;
    // The note texts may just have changed, so the cached size hints are dropped before measuring.
    box->invalidate();
    box->activate();
    // Wrapped notes need more height the narrower they are: the height follows the width in use.
    const int width = isVisible() ? this->width() : std::max(minimumWidth(), box->totalSizeHint().width());
    const int height = box->hasHeightForWidth() ? box->totalHeightForWidth(width) : box->totalSizeHint().height();
    setMinimumHeight(std::max(309, height));
    // A visible window keeps its width and gets no shorter here: with 380 needed, one 350 high
    // grows to 380 and one 500 high stays. A hidden one takes the minimum height.
    resize(width, std::max(isVisible() ? this->height() : 0, minimumHeight()));
}

void TSetServerLinkForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A narrower window wraps the notes onto more lines.
    if (QLayout* box = layout(); box && box->hasHeightForWidth()) {
        const int height = std::max(309, box->totalHeightForWidth(event->size().width()));
        // Raising the minimum can itself resize the window and lead back here; with the width
        // unchanged the heights then match and nothing more is set.
        if (height != minimumHeight())
            setMinimumHeight(height);
    }
}

void TSetServerLinkForm::Button_okClick()
{
    // The name comes trimmed, so one made of spaces alone is refused too. SQLite needs nothing
    // else, and an empty password is let through for either engine.
    if (serverName().isEmpty()) {
        ShowInfoBox("必须输入服务器名称");
        m_server->setFocus();
        return;
    }
    if (engine() == DatabaseEngine::PostgreSQL && userName().isEmpty()) {
        ShowInfoBox("必须输入数据库用户名称");
        m_user->setFocus();
        return;
    }
    accept();
}

void TSetServerLinkForm::keyPressEvent(QKeyEvent* event)
{
    // Enter moves to the next input box, as in every dialog of the program.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(focusWidget())) {
        // Returning here keeps the key from QDialog, which would press the default button and
        // close the window after the first field.
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}
