// The yardstick: a bare Qt window (a QMainWindow with one label), up to its
// first frame painted.

#include "ProbeReport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    const ReportWhenPainted report([](const QWidget &) { return true; });
    window.show();
    return QApplication::exec();
}
