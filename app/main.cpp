// Program entry: wires the subsystems together and starts.
#include "foundation/Globals.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("物业管理系统");
    QApplication::setFont(QFont("宋体", 9));
    InitSessionGlobals();

    QMainWindow window;
    window.setWindowTitle(GCompanyName + "物业管理系统");
    window.setCentralWidget(new QLabel(GStatusBarText));
    window.statusBar()->showMessage(GStatusBarText);
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
