// A seeded monkey: thousands of random clicks, pointer moves and keys on the
// main window, across every page, with every dialog answered by recorders.
// After each step the window must still hold together: one side-bar arrow, the
// page shown the one page item chosen, one unit and one language ticked, the
// fields holding only what typing can form, the result fields read-only, at most
// one answer box ticked, the gauge within 0 to 100, and the status line showing
// the hint under the pointer. A failure names its seed and step;
// HALVEX_MONKEY_SEED and HALVEX_MONKEY_EVENTS repeat or lengthen a run.

#include "language/Language.h"
#include "language/OwnTexts.h"
#include "report/dialogs/ReportRunner.h"
#include "tests/support/WindowFixture.h"
#include "ui/pages/TeacherPage.h"
#include "ui/window/SideBarTable.h"
#include "ui/window/WindowSession.h"
#include "widgets/CylinderGauge.h"
#include "widgets/Hints.h"
#include "widgets/IndexedAction.h"
#include "widgets/NumericSpinField.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>
#include <QWindow>

#include <optional>
#include <random>
#include <string_view>

namespace {

struct SilentRunner final : ReportRunner {
    void run(const Report &) override {}
};

const int kKeys[] = {Qt::Key_0,  Qt::Key_3,     Qt::Key_5,     Qt::Key_7,      Qt::Key_9,         Qt::Key_Period,
                     Qt::Key_A,  Qt::Key_Minus, Qt::Key_E,     Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Return,
                     Qt::Key_Up, Qt::Key_Down,  Qt::Key_Space, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m_fixture.forgetSettings(); }
    void randomUse_data();
    void randomUse();
    void pointerUnderAnOpenPopup();

private:
    // What must hold after every step; empty when it all does.
    QString brokenInvariant() const;
    QString expectedStatus(QPoint inWindow) const;
    // The long hint of the widget or of its nearest ancestor that has one.
    QString hintAround(const QWidget *widget) const;
    // What Analyze says of an answer to a case already scored, which stays until the pointer enters another control.
    bool isAlreadyScoredNotice(const QString &status) const;
    // Moves the pointer to a point of the window; what is wrong with the status line then, if anything.
    QString statusAfterMove(QPoint inWindow, const QString &keyboardHint) const;

    WindowFixture m_fixture;
};

void TestMonkey::randomUse_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");

    const int events =
        qEnvironmentVariableIsSet("HALVEX_MONKEY_EVENTS") ? qEnvironmentVariableIntValue("HALVEX_MONKEY_EVENTS") : 1000;
    if (qEnvironmentVariableIsSet("HALVEX_MONKEY_SEED")) {
        QTest::newRow("seed from the environment")
            << quint32(qEnvironmentVariableIntValue("HALVEX_MONKEY_SEED")) << events;
        return;
    }
    // Among them seeds that once reached a file dialog no one answered.
    for (const quint32 seed : {1u, 2u, 3u, 12u, 14u, 16u, 24u, 101u, 202u})
        QTest::addRow("seed %u", seed) << seed << events;
}

QString TestMonkey::expectedStatus(QPoint inWindow) const
{
    return hintAround(m_fixture.window->childAt(inWindow));
}

QString TestMonkey::hintAround(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString hint = hintLongPart(hintOf(w));
        if (!hint.isEmpty() || w == m_fixture.window.get())
            return hint;
    }
    return {};
}

bool TestMonkey::isAlreadyScoredNotice(const QString &status) const
{
    const std::optional<WindowSession::Assessment> &assessment = m_fixture.window->session().assessment();
    if (!assessment || !assessment->verdict || assessment->verdict->counted)
        return false;
    // Said in the language in force then: the language may have changed since.
    for (const std::string_view language : {halvex::kLanguageEnglish, halvex::kLanguageFrench}) {
        const std::string_view notice = halvex::ownText(halvex::OwnText::AlreadyScored, language);
        if (status == QString::fromUtf8(notice.data(), qsizetype(notice.size())))
            return true;
    }
    return false;
}

QString TestMonkey::brokenInvariant() const
{
    TfrmMain &window = *m_fixture.window;
    const auto imageOf = [&](const char *name) { return window.findChild<IndexedAction *>(name)->imageIndex(); };

    int arrows = 0;
    for (const BarActionRow &row : barActions())
        arrows += imageOf(row.action) == kArrowImage ? 1 : 0;
    if (arrows != 1)
        return QStringLiteral("%1 side-bar arrows").arg(arrows);
    for (const BarActionRow &row : barActions()) {
        if (!row.page)
            continue;
        const bool shown = window.pcABGDetails()->currentWidget()->objectName() == QLatin1String(row.page->name);
        if (window.findChild<IndexedAction *>(row.action)->isChosen() != shown)
            return QStringLiteral("%1 %2 chosen")
                .arg(QLatin1String(row.action), shown ? "shown but not" : "not shown but");
    }
    if ((imageOf("alBarMMHG") == kTickImage) == (imageOf("alBarKPa") == kTickImage))
        return QStringLiteral("not one unit ticked");
    if ((imageOf("alBarEnglish") == kTickImage) == (imageOf("alBarFrench") == kTickImage))
        return QStringLiteral("not one language ticked");

    // A typed value beyond the limits stays as typed, for Analyze to refuse; but
    // no field holds a text that typing could not form.
    for (NumericSpinField *field : window.findChildren<NumericSpinField *>()) {
        QString text = field->text();
        int position = 0;
        if (field->validate(text, position) != QValidator::Acceptable || text != field->text())
            return QStringLiteral("%1 holds %2, which no typing forms").arg(field->objectName(), field->text());
    }
    for (QLineEdit *result : {window.inputPanel()->edtAssessAcidBase(), window.inputPanel()->edtAssessO2()}) {
        if (!result->isReadOnly())
            return result->objectName() + QStringLiteral(" is editable");
    }
    if (const TeacherPage *teacher = window.findChild<TeacherPage *>()) {
        int ticked = 0;
        for (const halvex::AbgCategoryInfo &info : halvex::abgCategories())
            ticked +=
                teacher->findChild<QCheckBox *>(categoryControlName(QStringLiteral("chk"), info.category))->isChecked()
                    ? 1
                    : 0;
        if (ticked > 1)
            return QStringLiteral("%1 answers ticked").arg(ticked);
        const int gauge = teacher->findChild<CylinderGauge *>(QStringLiteral("pb"))->value();
        if (gauge < 0 || gauge > 100)
            return QStringLiteral("the gauge at %1").arg(gauge);
    }
    return {};
}

QString TestMonkey::statusAfterMove(QPoint inWindow, const QString &keyboardHint) const
{
    TfrmMain &window = *m_fixture.window;
    // An open popup (a choice box's list) takes the pointer: the controls
    // beneath get no Enter, and the status line keeps what it said.
    const bool popupOpen = QApplication::activePopupWidget() != nullptr;
    const QString before = window.statusLine()->text();
    QTest::mouseMove(window.windowHandle(), inWindow);
    const QString status = window.statusLine()->text();
    if (popupOpen)
        return status == before
                   ? QString()
                   : QStringLiteral("status line \"%1\" under an open popup, expected \"%2\"").arg(status, before);
    if (status == expectedStatus(inWindow) || status == keyboardHint || isAlreadyScoredNotice(status))
        return {};
    return QStringLiteral("status line \"%1\", expected \"%2\"").arg(status, expectedStatus(inWindow));
}

void TestMonkey::randomUse()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);

    QVERIFY(m_fixture.open(seed));
    TfrmMain &window = *m_fixture.window;
    window.setReportRunner(std::make_unique<SilentRunner>());
    QWindow *handle = window.windowHandle();
    std::mt19937 random(seed);
    const auto below = [&](int n) { return int(random() % unsigned(n)); };

    QSet<QString> pagesSeen;
    // What a key that moved the focus left on the status line stays until the mouse enters another control.
    QString keyboardHint;
    for (int step = 0; step < events; ++step) {
        const int kind = below(10);
        QString did;
        if (kind < 6) {
            // A click somewhere on a control that is shown, the pointer moved there first.
            QList<QWidget *> shown;
            for (QWidget *widget : window.findChildren<QWidget *>()) {
                if (widget->isVisible() && widget->isEnabled() && widget->width() > 0 && widget->height() > 0)
                    shown << widget;
            }
            QWidget *target = shown[below(int(shown.size()))];
            const QPoint point = target->mapTo(&window, QPoint(below(target->width()), below(target->height())));
            const QString wrongStatus = statusAfterMove(point, keyboardHint);
            QVERIFY2(wrongStatus.isEmpty(), qPrintable(QStringLiteral("seed %1 step %2: %3 over %4")
                                                           .arg(seed)
                                                           .arg(step)
                                                           .arg(wrongStatus, target->objectName())));
            QTest::mouseClick(handle, Qt::LeftButton, {}, point);
            did = QStringLiteral("click on %1 (%2)").arg(target->objectName(), target->metaObject()->className());
        } else {
            const int key = kKeys[below(int(std::size(kKeys)))];
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &window, Qt::Key(key));
            // Tab shows the hint of where the focus went; a key whose action moved
            // the focus (Space on Clear puts it into the pH field) leaves the hint
            // shown before: either way, what the status line now says stands.
            if (QApplication::focusWidget() != focus)
                keyboardHint = window.statusLine()->text();
            did =
                QStringLiteral("key %1 on %2").arg(key).arg(focus ? focus->objectName() : QStringLiteral("the window"));
        }
        QApplication::processEvents();
        const QString broken = brokenInvariant();
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 step %2 after %3: %4").arg(seed).arg(step).arg(did, broken)));
        QVERIFY2(QApplication::activeModalWidget() == nullptr,
                 qPrintable(QStringLiteral("seed %1 step %2: a dialog was left open").arg(seed).arg(step)));
        pagesSeen << window.pcABGDetails()->currentWidget()->objectName();
    }
    // The run went round the window, not into one corner of it.
    if (events >= 1000)
        QVERIFY2(pagesSeen.size() >= 6, qPrintable(QStringList(pagesSeen.values()).join(", ")));
    qInfo("seed %u: %d events, pages seen: %s; %lld messages", seed, events,
          qPrintable(QStringList(pagesSeen.values()).join(", ")), qlonglong(m_fixture.boxes.count()));
}

// Seed 1005 once opened the albumin unit's list, then moved the pointer over
// Why?: the list keeps the pointer until it closes, and the window is right.
void TestMonkey::pointerUnderAnOpenPopup()
{
    QVERIFY(m_fixture.open());
    TfrmMain &window = *m_fixture.window;
    m_fixture.child<QAction>("alBarABGElectrolytes")->trigger();
    auto *unit = m_fixture.child<QComboBox>("cbAlbuminUnit");
    QTRY_VERIFY(unit->isVisible());
    QWidget *why = window.inputPanel()->btnWhy();
    QVERIFY(why->isVisible());
    QTest::mouseMove(window.windowHandle(), unit->mapTo(&window, unit->rect().center()));
    unit->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    // No key has moved the focus, so no keyboard hint stands.
    const QString wrong = statusAfterMove(why->mapTo(&window, why->rect().center()), QStringLiteral("(no key)"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    unit->hidePopup();
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
