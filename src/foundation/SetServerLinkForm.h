#pragma once
// The server-link dialog "服务器数据库联结参数设置窗口": the engine, the server (a PostgreSQL host,
// or the folder of the SQLite database file) and, for PostgreSQL, the login. A stored password is
// never shown back; an empty password field means "unchanged". Choosing the other engine shows
// that engine's server: what was typed for it before, else its default.

#include "foundation/ConnectionSettings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TSetServerLinkForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetServerLinkForm(QWidget* parent = nullptr);

    void setValues(DatabaseEngine engine, const QString& server, const QString& user);
    DatabaseEngine engine() const;
    QString serverName() const;
    QString userName() const;
    QString password() const;

public slots:
    void Button_okClick();
    void ComboEngineChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Tall enough for every box and the whole of every note at the window's width.
    void fitToContents();

    QComboBox* m_engine;
    QLineEdit* m_server;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLabel* m_databaseHelp = nullptr;
    QLabel* m_serverHelp;
    // The server text of each engine (SQLite, PostgreSQL), kept while the other one is chosen.
    QString m_servers[2];
    int m_shownEngine = 0;
};
