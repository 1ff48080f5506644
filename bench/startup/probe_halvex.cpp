// Halvex's start-up without the splash wait, up to the main window's first
// frame painted; with HALVEX_PROBE_UNTIL=page, up to the frame that paints the
// page restored from the settings.

#include "ProbeReport.h"
#include "app/StartUp.h"
#include "ui/pages/PageWidget.h"
#include "ui/window/MainForm.h"

#include <QApplication>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const char *until = std::getenv("HALVEX_PROBE_UNTIL");
    const bool untilPage = until && std::strcmp(until, "page") == 0;
    // Made before the windows, so that no frame of the main window goes uncounted.
    const ReportWhenPainted report([untilPage](const QWidget &painted) {
        return qobject_cast<const TfrmMain *>(painted.window())
               && (!untilPage || qobject_cast<const PageWidget *>(&painted));
    });
    const HalvexWindows windows = startHalvex([](std::chrono::milliseconds) {});
    return QApplication::exec();
}
