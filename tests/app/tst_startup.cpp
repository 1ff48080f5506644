/*
 * Runs the application's start-up through startHalvex and looks at the top-level widgets from
 * inside the callback that startHalvex calls for each wait. The callback records the duration and
 * does not sleep. While the wait is under way, the splash must be visible, exposed and drawn as
 * checkSplashPicture expects, and no TfrmMain may exist yet. Once startHalvex returns, exactly one
 * wait of 2000 ms must have been asked for, the application's name, desktop file name and icon
 * must be set, the main form shown, the error form hidden and the splash destroyed.
 */
#include "app/SplashForm.h"
#include "app/StartUp.h"
#include "ui/input/ErrorForm.h"
#include "ui/window/MainForm.h"

#include <QTest>
#include <QWindow>

namespace {

// The splash as the user sees it: the 302 x 149 picture centred in a lowered
// bevel three pixels wide, with the face's colour between the two.
void checkSplashPicture(TfrmSplash &splash)
{
    const QImage picture = splash.picture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(302, 149));
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Each side has six pixels around the picture, three of bevel and three of face colour: 302 +
    // 2 × 6 = 314 and 149 + 2 × 6 = 161, so the picture starts at (6, 6).
    QCOMPARE(shown.size(), QSize(314, 161));
    QCOMPARE(shown.copy(6, 6, 302, 149), picture);
    const QPalette &palette = splash.palette();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(shown.pixel(i, 80), palette.color(QPalette::Dark).rgb());         // left edge, lowered
        QCOMPARE(shown.pixel(157, i), palette.color(QPalette::Dark).rgb());        // top edge
        QCOMPARE(shown.pixel(313 - i, 80), palette.color(QPalette::Light).rgb());  // right edge
        QCOMPARE(shown.pixel(157, 160 - i), palette.color(QPalette::Light).rgb()); // bottom edge
    }
    // x = 4 falls between the bevel at 0 to 2 and the picture, which starts at 6, so it must show
    // the face colour.
    QCOMPARE(shown.pixel(4, 80), palette.color(QPalette::Window).rgb());
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void sequence();
};

void TestStartUp::sequence()
{
    QList<std::chrono::milliseconds> waits;
    bool splashShownDuringWait = false;
    bool mainExistedDuringWait = true;
    const HalvexWindows windows = startHalvex([&](std::chrono::milliseconds duration) {
        waits << duration;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *splash = qobject_cast<TfrmSplash *>(widget)) {
                // Both flags are overwritten on each call, so only the last wait decides them; the
                // check that exactly one wait happened makes that wait the only one.
                splashShownDuringWait = splash->isVisible() && splash->windowHandle()->isExposed();
                checkSplashPicture(*splash);
            }
        }
        mainExistedDuringWait =
            !QApplication::topLevelWidgets().isEmpty()
            && std::any_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                           [](QWidget *w) { return qobject_cast<TfrmMain *>(w) != nullptr; });
    });

    QCOMPARE(waits, QList<std::chrono::milliseconds>{std::chrono::milliseconds(2000)});
    QVERIFY(splashShownDuringWait);
    QVERIFY(!mainExistedDuringWait);
    QCOMPARE(QGuiApplication::applicationName(), QString("Halvex"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("org.ostrevane.Halvex"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(windows.main->isVisible());
    QVERIFY(windows.error->isHidden());
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TfrmSplash *>(widget)); // the splash is gone
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
