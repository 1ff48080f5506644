/*
 * Checks how the main window keeps and restores what the user chose between runs: the pressure
 * unit and how values convert, the language of the captions and of Qt's own texts, the decimal
 * places, the sidebar and the current page. Each test starts from a forgotten store; many seed it
 * with store() before open() and read the result with stored() once the window has closed and
 * written its settings, and restart() closes and reopens to show that a choice survives. The later
 * tests put unusual things where the store or its lock lives, such as garbage, pipes, links,
 * folders and oversized files. They check that the window still opens, what it reports and in how
 * many messages, and what it leaves in place.
 */
#include "engine/SampleGenerator.h"
#include "language/CaptionSets.h"
#include "tests/support/WindowFixture.h"
#include "ui/pages/NormalValuesPage.h"
#include "ui/pages/PrintPage.h"
#include "ui/pages/SamplesPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TeacherPage.h"
#include "widgets/ButtonSpinBox.h"
#include "widgets/HoverBoldLabel.h"
#include "widgets/IndexedAction.h"
#include "widgets/NumericSpinField.h"
#include "widgets/SideBarGroup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// A key and its text value, written into the store before a window opens; the metatype declaration
// below lets lists of them serve as QTest data columns.
struct Stored {
    QString key;
    QString value;
};

} // namespace

Q_DECLARE_METATYPE(QList<Stored>)

namespace {

// A control's caption as shown: a button's mnemonic mark only underlines its letter.
QString shownCaption(const QObject *control)
{
    QString shown = control->property("text").toString();
    if (qobject_cast<const QAbstractButton *>(control))
        shown.remove(u'&');
    return shown;
}

} // namespace

// Unlike the review tests, no window is opened in init, so each test can seed the store before it
// calls open().
class TestSettingsAndUnits : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRun();
    void roundTripThroughARestart();
    void boundValuesBackAtDesignAreDeleted();
    void switchingUnits();
    void normalLimitsReadAsShown_data();
    void normalLimitsReadAsShown();
    void sameUnitConvertsNothing();
    void switchingConvertsBeforeRounding();
    void startInKpa_data();
    void startInKpa();
    void frenchAndBack();
    void qtOwnTextsFollowTheLanguage();
    void statisticsShowEveryNameWhole_data();
    void statisticsShowEveryNameWhole();
    void storedLanguages_data();
    void storedLanguages();
    void preferences();
    void preferencesSurviveARestart();
    void restoreDefaultsInKpa();
    void preferencesPageRestoredAtStart_data();
    void preferencesPageRestoredAtStart();
    void corruptStore_data();
    void corruptStore();
    void unusableStore();
    void storeThatIsNotHalvexs_data();
    void storeThatIsNotHalvexs();
    void lockThatIsNotHalvexs_data();
    void lockThatIsNotHalvexs();
    void storeNeverGrowsPastWhatIsRead();
    void serialisedValuesReadAsText();
    void optionsAreOnOnlyAsOne_data();
    void optionsAreOnOnlyAsOne();
    void twoWindowsKeepEachOthersChoices();

private:
    template <typename T>
    T *child(const QString &name) const
    {
        return m_fixture.child<T>(name);
    }
    // Fires the named action, as a click on its sidebar item would.
    void trigger(const char *action) { child<QAction>(action)->trigger(); }
    // The window is closed first so that it writes its settings, then the fixture is closed and
    // opened again over the same store.
    void restart()
    {
        m_fixture.window->close();
        m_fixture.close();
        QVERIFY(m_fixture.open());
    }
    // Each pair goes into the store through the fixture; an empty list writes nothing.
    void store(const QList<Stored> &values)
    {
        for (const Stored &value : values)
            WindowFixture::store(value.key, value.value);
    }
    QVariant stored(const QString &key) const { return WindowFixture::stored(key); }
    QString text(const char *field) const { return child<NumericSpinField>(field)->text(); }
    QString unitInForce() const
    {
        // The unit the session uses, such as "MMHG" or "KPA", not what a label shows.
        return QString::fromLatin1(m_fixture.window->session().presentation().CurrentUnits().data());
    }
    QString languageInForce() const
    {
        return QString::fromStdString(m_fixture.window->session().presentation().CurrentLanguage());
    }
    QString label(const char *name) const { return child<QLabel>(name)->text(); }
    // The action's image index marks its state: 0 on the unit or language in force, 1 on the
    // current page, -1 on neither.
    int tick(const char *action) const { return child<IndexedAction>(action)->imageIndex(); }
    ButtonSpinBox *decimals(const char *name) const { return child<ButtonSpinBox>(name); }

    WindowFixture m_fixture;
};

void TestSettingsAndUnits::init()
{
    // Forgetting in both init and cleanup means every test starts from an empty store.
    m_fixture.forgetSettings();
}

void TestSettingsAndUnits::cleanup()
{
    m_fixture.forgetSettings();
}

void TestSettingsAndUnits::firstRun()
{
    // With an empty store the window opens in mmHg and English, with the default PaCO2 of 40 and
    // PaO2 of 90.
    QVERIFY(m_fixture.open());
    QCOMPARE(unitInForce(), QString("MMHG"));
    QCOMPARE(languageInForce(), QString("ENGLISH"));
    QCOMPARE(text("edtPaCO2"), QString("40"));
    QCOMPARE(text("edtPaO2"), QString("90"));
    // Asking for the page builds it, so its labels exist to be read.
    m_fixture.window->page<NormalValuesPage>();
    QCOMPARE(label("lblPCO2Range"), QString("35 - 45"));
    QCOMPARE(label("lblAcidBase"), QString("Assessment of Acid/Base status :"));
    QCOMPARE(tick("alBarMMHG"), 0);
    QCOMPARE(tick("alBarEnglish"), 0);
    m_fixture.window->close();
    // At close, units and language are written even at their defaults, while decimals and the
    // active page, still at their design values, are not; the window's position is.
    QCOMPARE(stored("AppSettings/Units").toString(), QString("MMHG"));
    QCOMPARE(stored("AppSettings/Language").toString(), QString("ENGLISH"));
    QVERIFY(!stored("AppSettings/phDec").isValid());
    QVERIFY(!stored("frmMain/pcABGDetails/ActivePage").isValid());
    QVERIFY(stored("frmMain/Left").isValid());
}

void TestSettingsAndUnits::roundTripThroughARestart()
{
    QVERIFY(m_fixture.open());
    trigger("alBarKPa");
    trigger("alBarFrench");
    trigger("alBarABGPrint");
    // Clicking the header collapses the ABG group, which the restart must remember.
    QTest::mouseClick(child<SideBarGroup>("barABG")->header(), Qt::LeftButton);
    restart();

    QCOMPARE(unitInForce(), QString("KPA"));
    QCOMPARE(tick("alBarKPa"), 0);
    QCOMPARE(tick("alBarMMHG"), -1);
    QCOMPARE(text("edtPaCO2"), QString("5.3"));
    QCOMPARE(languageInForce(), QString("FRENCH"));
    QCOMPARE(tick("alBarFrench"), 0);
    QCOMPARE(child<QPushButton>("btnAnalyze")->text(), QString("&Analyzation")); // Alt+A
    // After the restart the print page is open again, with the arrow on its action and none on the
    // teacher's.
    QCOMPARE(m_fixture.window->pcABGDetails()->currentWidget()->objectName(), QString("tsPrint"));
    QCOMPARE(tick("alBarABGPrint"), 1);
    QCOMPARE(tick("alBarABGTeacher"), -1);
    QVERIFY(child<SideBarGroup>("barABG")->isCollapsed());
    // Only the group that was clicked is collapsed; barUnits stays open.
    QVERIFY(!child<SideBarGroup>("barUnits")->isCollapsed());
}

void TestSettingsAndUnits::boundValuesBackAtDesignAreDeleted()
{
    QVERIFY(m_fixture.open());
    QTest::mouseClick(child<SideBarGroup>("barLanguage")->header(), Qt::LeftButton);
    // The collapsed language group and the statistics page both differ from the design, so the
    // restart finds them stored.
    trigger("alBarABGStats");
    restart();
    QCOMPARE(stored("frmMain/barLanguage/Collapsed").toString(), QString("True"));
    QCOMPARE(stored("frmMain/pcABGDetails/ActivePage").toString(), QString("tsABGStats"));
    QCOMPARE(stored("frmMain/alBarABGStats/ImageIndex").toInt(), 1);

    // Opening the group again and ending on About, the design page, brings those values back to
    // their design state.
    QTest::mouseClick(child<SideBarGroup>("barLanguage")->header(), Qt::LeftButton);
    trigger("alBarABGHelpAbout");
    trigger("alBarABGTeacher");
    trigger("alBarABGHelpAbout");
    m_fixture.window->close();
    // At close, each of these keys is deleted rather than written with its design value.
    QVERIFY(!stored("frmMain/barLanguage/Collapsed").isValid());
    QVERIFY(!stored("frmMain/pcABGDetails/ActivePage").isValid());
    QVERIFY(!stored("frmMain/alBarABGStats/ImageIndex").isValid());
    // Reading the native store directly shows that the emptied groups are removed as well.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Ostrevane Software", "Halvex");
    settings.beginGroup("frmMain");
    QVERIFY(!settings.childGroups().contains("barLanguage"));
    QVERIFY(!settings.childGroups().contains("pcABGDetails"));
    // The arrow is on About, no longer on Teacher, its design place.
    QCOMPARE(settings.value("alBarABGTeacher/ImageIndex").toInt(), -1);
    QCOMPARE(settings.value("alBarABGHelpAbout/ImageIndex").toInt(), 1);
}

void TestSettingsAndUnits::switchingUnits()
{
    QVERIFY(m_fixture.open());
    trigger("alBarKPa");
    // 40 mmHg shows as 5.3 kPa and 90 as 12.0, kPa fields taking one decimal.
    QCOMPARE(text("edtPaCO2"), QString("5.3"));
    QCOMPARE(text("edtPaO2"), QString("12.0"));
    QCOMPARE(label("lblCO2Unit"), QString("kpa"));
    QCOMPARE(label("lblPO2Unit"), QString("kpa"));
    m_fixture.window->page<NormalValuesPage>(); // built after the switch, it shows the unit in force
    const QStringList names{"lblNVPCO2", "lblNVPO2", "lblPCo2Normal", "lblPo2Normal", "lblPCO2Range", "lblPO2Range"};
    const QStringList kpa{"kpa", "kpa", "5.3", "12.0", "4.7 - 6.0", "10.7 - 13.0"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(label(qPrintable(names[i])), kpa[i]);
    // The limits convert too: PaCO2 at most 53 kPa and PaO2 at most 93 kPa, stepping by 0.1.
    QCOMPARE(child<NumericSpinField>("edtPaCO2")->maximum(), 53.0);
    QCOMPARE(child<NumericSpinField>("edtPaO2")->maximum(), 93.0);
    QCOMPARE(child<NumericSpinField>("edtPaO2")->singleStep(), 0.1);
    QCOMPARE(tick("alBarKPa"), 0);
    QCOMPARE(tick("alBarMMHG"), -1);

    // An empty field reads as 0.
    child<NumericSpinField>("edtPaCO2")->clear();
    trigger("alBarMMHG");
    // The empty field converts as 0 and shows "0" in mmHg, and the normal-value label goes back to
    // 40.
    QCOMPARE(text("edtPaCO2"), QString("0"));
    QCOMPARE(label("lblPCo2Normal"), QString("40"));
    // PaCO2's maximum in mmHg is 400.
    QCOMPARE(child<NumericSpinField>("edtPaCO2")->maximum(), 400.0);

    // PaO2 is set to 700 in mmHg before the switch to kPa.
    child<NumericSpinField>("edtPaO2")->setValue(700);
    trigger("alBarKPa");
    QCOMPARE(text("edtPaO2"), QString("93.0")); // 93.1 pulled to the maximum
}

// Each limit the normal-values page shows, typed into its field, gets the
// verdict the page promises: a normal PaCO2, a PaO2 without hypoxemia.
void TestSettingsAndUnits::normalLimitsReadAsShown_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("acidBase");
    QTest::addColumn<QString>("verdict");

    // CategoryName(0) is the normal acid/base verdict the PaCO2 rows expect.
    const QString normal = QString::fromUtf8(halvex::TABG::CategoryName(0).data());
    const QString withoutHypoxemia = QStringLiteral("without Hypoxemia");
    QTest::newRow("PaCO2 in mmHg") << "MMHG"
                                   << "lblPCO2Range" << 1 << true << normal;
    QTest::newRow("PaCO2 in kPa") << "KPA"
                                  << "lblPCO2Range" << 1 << true << normal;
    QTest::newRow("PaO2 in mmHg") << "MMHG"
                                  << "lblPO2Range" << 2 << false << withoutHypoxemia;
    QTest::newRow("PaO2 in kPa") << "KPA"
                                 << "lblPO2Range" << 2 << false << withoutHypoxemia;
}

void TestSettingsAndUnits::normalLimitsReadAsShown()
{
    QFETCH(QString, unit);
    QFETCH(QString, range);
    QFETCH(int, field);
    QFETCH(bool, acidBase);
    QFETCH(QString, verdict);

    // The unit is stored before open, so the page shows its limits in that unit from the start.
    store({{"AppSettings/Units", unit}});
    QVERIFY(m_fixture.open());
    trigger("alBarABGShowNormalVals");
    QCOMPARE(m_fixture.window->pcABGDetails()->currentWidget()->objectName(), QString("tsNormalValues"));
    // The range label, for example "35 - 45", is split into its two limits, and each one is
    // checked in turn.
    const QStringList limits = label(qPrintable(range)).split(QStringLiteral(" - "));
    QCOMPARE(limits.size(), 2);
    const bool kpa = unit == QLatin1String("KPA");
    for (const QString &limit : limits) {
        // The fields get pH 7.40, PaCO2 and PaO2 at their defaults in the unit, then 24, 21 and
        // 40; only the field under test gets the limit instead.
        const QStringList values{"7.40", kpa ? "5.3" : "40", kpa ? "12.0" : "90", "24", "21", "40"};
        const auto &fields = m_fixture.panel()->inputFields();
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->setText(int(i) == field ? limit : values[qsizetype(i)]);
        // Each limit is analysed on its own, with all six fields filled afresh.
        m_fixture.analyze();
        const QLineEdit *result = acidBase ? m_fixture.panel()->edtAssessAcidBase() : m_fixture.panel()->edtAssessO2();
        // On failure the message gives the limit, the verdict it got and any errors the analysis
        // raised.
        QVERIFY2(result->text() == verdict,
                 qPrintable(limit + " reads as: " + result->text() + " " + m_fixture.boxes.abgErrors.join(' ')));
    }
}

void TestSettingsAndUnits::sameUnitConvertsNothing()
{
    QVERIFY(m_fixture.open());
    trigger("alBarKPa");
    child<NumericSpinField>("edtPaO2")->setValue(93);
    // Choosing kPa while already in kPa, three times over, must leave 93.0 and the tick as they
    // are.
    for (int i = 0; i < 3; ++i) {
        trigger("alBarKPa");
        QCOMPARE(text("edtPaO2"), QString("93.0"));
        QCOMPARE(tick("alBarKPa"), 0);
    }
    trigger("alBarMMHG");
    child<NumericSpinField>("edtPaCO2")->setValue(41);
    // The same holds for mmHg: 41 stays 41.
    trigger("alBarMMHG");
    QCOMPARE(text("edtPaCO2"), QString("41"));
}

void TestSettingsAndUnits::switchingConvertsBeforeRounding()
{
    QVERIFY(m_fixture.open());
    trigger("alBarKPa");
    // 5.3 kPa is converted to 39.75 mmHg before any rounding, so with no PaCO2 decimals it shows
    // 40.
    child<NumericSpinField>("edtPaCO2")->setValue(5.3);
    trigger("alBarMMHG");
    QCOMPARE(text("edtPaCO2"), QString("40")); // 39.75, not 5 x 7.5

    // One PaCO2 decimal, stored and read at the restart, shows the same conversion as 39.8.
    store({{"AppSettings/PaCO2Dec", "1"}});
    restart();
    trigger("alBarKPa");
    child<NumericSpinField>("edtPaCO2")->setValue(5.3);
    trigger("alBarMMHG");
    QCOMPARE(text("edtPaCO2"), QString("39.8"));
}

void TestSettingsAndUnits::startInKpa_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("current");
    // The exact "KPA", the lower-case "kpa" and an unknown "psi" all start the window in kPa, with
    // the unit in force reported as "KPA".
    QTest::newRow("KPA") << "KPA"
                         << "KPA";
    QTest::newRow("small letters") << "kpa"
                                   << "KPA";
    QTest::newRow("neither unit") << "psi"
                                  << "KPA";
}

void TestSettingsAndUnits::startInKpa()
{
    QFETCH(QString, units);
    QFETCH(QString, current);
    store({{"AppSettings/Units", units}});
    QVERIFY(m_fixture.open());
    // The fields show the defaults in kPa at once, converted from 40 and 90 mmHg.
    QCOMPARE(text("edtPaCO2"), QString("5.3"));
    QCOMPARE(text("edtPaO2"), QString("12.0"));
    QCOMPARE(unitInForce(), current);
    QCOMPARE(tick("alBarKPa"), 0);
}

void TestSettingsAndUnits::frenchAndBack()
{
    QVERIFY(m_fixture.open());
    m_fixture.window->page<TeacherPage>(); // one page built before the switch, the others after
    trigger("alBarFrench");
    m_fixture.window->page<StatisticsPage>();
    m_fixture.window->page<SamplesPage>();
    m_fixture.window->page<NormalValuesPage>();
    m_fixture.window->page<PrintPage>();
    // Every caption in the caption sets whose control exists must show its French text.
    for (const halvex::Caption &caption : halvex::captionSets()) {
        QObject *control = m_fixture.window->findChild<QObject *>(
            QString::fromLatin1(caption.control.data(), qsizetype(caption.control.size())));
        if (!control)
            continue; // the help page
        QCOMPARE(shownCaption(control), QString::fromUtf8(caption.french.data(), qsizetype(caption.french.size())));
        // A longer text is not cut off where no layout sizes the label.
        if (auto *label = qobject_cast<QLabel *>(control);
            label && !label->wordWrap() && !label->parentWidget()->layout())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    }
    // A few texts are checked by name, including "Statistics", which stays the same in French.
    QCOMPARE(child<QCheckBox>("chkCMA")->text(), QString("Acidose Métabolique Compensée"));
    QCOMPARE(child<QLabel>("lblRAstats")->text(), QString("Acidose Respiratoire Non Compensée"));
    QCOMPARE(child<HoverBoldLabel>("lblCRMAK")->text(), QString("Alcalose respiratoire et métabolique combinée"));
    QCOMPARE(child<QToolButton>("barABGPrint")->text(), QString("Copie"));
    QCOMPARE(child<QToolButton>("barABGStats")->text(), QString("Statistics"));
    QCOMPARE(tick("alBarFrench"), 0);
    QCOMPARE(tick("alBarEnglish"), -1);

    trigger("alBarEnglish");
    // Back in English, each control found shows its English caption.
    for (const halvex::Caption &caption : halvex::captionSets()) {
        QObject *control = m_fixture.window->findChild<QObject *>(
            QString::fromLatin1(caption.control.data(), qsizetype(caption.control.size())));
        if (control)
            QCOMPARE(shownCaption(control),
                     QString::fromUtf8(caption.english.data(), qsizetype(caption.english.size())));
    }
    QCOMPARE(child<QCheckBox>("chkCMA")->text(), QString("Compensated Metabolic Acidosis"));
    // The two trailing spaces are part of the caption.
    QCOMPARE(child<QLabel>("lblSuccessRate2")->text(), QString("Success Rate :  "));
}

void TestSettingsAndUnits::statisticsShowEveryNameWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "alBarEnglish";
    QTest::newRow("French") << "alBarFrench";
}

void TestSettingsAndUnits::statisticsShowEveryNameWhole()
{
    QFETCH(QString, language);

    QVERIFY(m_fixture.open());
    // The language is chosen before the statistics page is first shown and laid out.
    trigger(language.toLatin1().constData());
    trigger("alBarABGStats");
    StatisticsPage *page = m_fixture.window->page<StatisticsPage>();
    QApplication::processEvents(); // laid out
    const QRect inside = page->contentsRect();
    // Every category code from 0 to kCategoryCount - 1 has a name label and a percentage label.
    for (int code = 0; code < halvex::kCategoryCount; ++code) {
        const auto category = *halvex::categoryFromCode(code);
        QLabel *name = page->findChild<QLabel *>(
            category == halvex::AbgCategory::RA
                ? QStringLiteral("lblRAstats")
                : categoryControlName(QStringLiteral("lbl"), category, QStringLiteral("Stats")));
        QLabel *percentage = page->findChild<QLabel *>(QStringLiteral("lblStats%1").arg(code));
        percentage->setText("100 %"); // the widest a percentage gets
        QApplication::processEvents();
        // The name and the percentage each get at least their size hint, the name ends before the
        // percentage begins, and the percentage lies inside the page's contents.
        QVERIFY2(name->width() >= name->sizeHint().width(), qPrintable(name->text()));
        QVERIFY2(percentage->width() >= percentage->sizeHint().width(), qPrintable(name->text()));
        QVERIFY2(name->geometry().right() < percentage->geometry().left(), qPrintable(name->text()));
        QVERIFY2(inside.contains(percentage->geometry()), qPrintable(name->text()));
    }
}

void TestSettingsAndUnits::qtOwnTextsFollowTheLanguage()
{
    QVERIFY(m_fixture.open());
    // Each call builds a new Yes button, so its text reflects the translation in force at that
    // moment.
    const auto yes = [] { return QDialogButtonBox(QDialogButtonBox::Yes).button(QDialogButtonBox::Yes)->text(); };
    const QString english = yes();
    trigger("alBarFrench");
    // Qt's own texts follow the language: French gives "&Oui", and English gives back the text
    // from before.
    QCOMPARE(yes(), QString("&Oui"));
    trigger("alBarEnglish");
    QCOMPARE(yes(), english);

    // A French interface restored at start speaks French in Qt's dialogs too.
    trigger("alBarFrench");
    restart();
    QCOMPARE(yes(), QString("&Oui"));
    trigger("alBarEnglish");
}

void TestSettingsAndUnits::storedLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tickedAction"); // empty: none
    QTest::addColumn<QString>("heading");      // lblAcidBase after start-up
    QTest::addColumn<QString>("emptyMessage");

    // Only the exact "FRENCH" ticks French and gives the French heading; the lower-case "french"
    // ticks nothing and keeps the English heading, yet its empty-field message is French.
    QTest::newRow("French") << "FRENCH"
                            << "alBarFrench"
                            << "Évaluation Base/Acid :"
                            << "Un ou plusieurs champs sont vides!";
    QTest::newRow("French in small letters") << "french"
                                             << ""
                                             << "Assessment of Acid/Base status:"
                                             << "Un ou plusieurs champs sont vides!";
    // German and Spanish tick their own actions but keep the English heading, each with its own
    // empty-field message.
    QTest::newRow("German") << "GERMAN"
                            << "alBarGerman"
                            << "Assessment of Acid/Base status:"
                            << "Guten Tag!";
    QTest::newRow("Spanish") << "SPANISH"
                             << "alBarSpanish"
                             << "Assessment of Acid/Base status:"
                             << "Zoro!";
    // An unknown language ticks nothing, and its empty-field message is an empty text.
    QTest::newRow("unknown") << "KLINGON"
                             << ""
                             << "Assessment of Acid/Base status:"
                             << "";
}

void TestSettingsAndUnits::storedLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, tickedAction);
    QFETCH(QString, heading);
    QFETCH(QString, emptyMessage);

    store({{"AppSettings/Language", language}});
    QVERIFY(m_fixture.open());
    for (const char *action : {"alBarEnglish", "alBarFrench", "alBarGerman", "alBarSpanish"})
        QCOMPARE(tick(action), QLatin1String(action) == tickedAction ? 0 : -1);
    QCOMPARE(label("lblAcidBase"), heading);
    m_fixture.window->page<TeacherPage>();
    // In every row except French, the teacher page's Normal box keeps its English caption.
    if (tickedAction != "alBarFrench")
        QCOMPARE(child<QCheckBox>("chkNormal")->text(), QString("Normal Acid/Base balance"));

    // Clearing pH and analysing raises the empty-field error, in the message the stored language
    // gives.
    m_fixture.panel()->edtPh()->clear();
    m_fixture.panel()->btnAnalyzeClick();
    QCOMPARE(m_fixture.boxes.errors, QStringList{emptyMessage});

    m_fixture.window->close();
    QCOMPARE(stored("AppSettings/Language").toString(), language); // kept exactly as it was
}

void TestSettingsAndUnits::preferences()
{
    QVERIFY(m_fixture.open());
    trigger("alBarABGPrefs");
    // The defaults are 2 decimals for pH and none for the gases and HCO3.
    QCOMPARE(decimals("edtPHDec")->value(), 2);
    QCOMPARE(decimals("edtPaCO2Dec")->value(), 0);
    QCOMPARE(decimals("edtPaO2Dec")->value(), 0);
    QCOMPARE(decimals("edtHCO3Dec")->value(), 0);

    // The keys a spin box takes step the fields, within their limits; the text takes no typing.
    ButtonSpinBox *ph = decimals("edtPHDec");
    ph->setFocus();
    // pH decimals range from 1 to 3: Up stops at 3, Home goes to 1, End to 3 and PageDown to 1.
    QTest::keyClick(ph, Qt::Key_Up);
    QCOMPARE(ph->value(), 3);
    QTest::keyClick(ph, Qt::Key_Up);
    QCOMPARE(ph->value(), 3);
    QTest::keyClick(ph, Qt::Key_Home);
    QCOMPARE(ph->value(), 1);
    QTest::keyClick(ph, Qt::Key_End);
    QCOMPARE(ph->value(), 3);
    QTest::keyClick(ph, Qt::Key_PageDown);
    QCOMPARE(ph->value(), 1);
    // A typed digit within the range sets the value; 7 lies outside it and leaves 2.
    QTest::keyClicks(ph, "2");
    QCOMPARE(ph->value(), 2);
    QTest::keyClicks(ph, "7"); // beyond the limits: refused
    QCOMPARE(ph->value(), 2);
    QCOMPARE(ph->text(), QString("2"));
    // Stepping raises pH to 3 and PaCO2 to 1 before the buttons are tried.
    ph->stepUp();
    decimals("edtPaCO2Dec")->stepUp();
    QCOMPARE(ph->value(), 3);

    QTest::mouseClick(child<QPushButton>("btnCancel"), Qt::LeftButton);
    QCOMPARE(decimals("edtPHDec")->value(), 3); // Cancel changes nothing
    // Cancel stores nothing, though the page keeps showing 3.
    QVERIFY(!stored("AppSettings/phDec").isValid());

    // Save applies the decimals to the fields and stores all of them, HCO3 as 0 though it was
    // never touched.
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    QCOMPARE(text("edtPh"), QString("7.400"));
    QCOMPARE(text("edtPaCO2"), QString("40.0"));
    QCOMPARE(stored("AppSettings/phDec").toInt(), 3);
    QCOMPARE(stored("AppSettings/PaCO2Dec").toInt(), 1);
    QCOMPARE(stored("AppSettings/HCO3Dec").toInt(), 0);

    // Showing the page again brings back what is stored.
    decimals("edtPHDec")->stepDown();
    trigger("alBarABGTeacher");
    trigger("alBarABGPrefs");
    QCOMPARE(decimals("edtPHDec")->value(), 3);
}

void TestSettingsAndUnits::preferencesSurviveARestart()
{
    // The store is seeded with 3 decimals for pH, 1 for PaCO2 and 2 for HCO3.
    store({{"AppSettings/phDec", "3"}, {"AppSettings/PaCO2Dec", "1"}, {"AppSettings/HCO3Dec", "2"}});
    QVERIFY(m_fixture.open());
    QCOMPARE(text("edtPh"), QString("7.400"));
    QCOMPARE(text("edtPaCO2"), QString("40.0"));
    QCOMPARE(text("edtHCO3"), QString("24.00"));
    trigger("alBarKPa");
    QCOMPARE(text("edtPaCO2"), QString("5.3")); // one decimal in kPa whatever is stored

    trigger("alBarABGPrefs");
    // PaO2 decimals are set to 0 while in kPa, then saved.
    decimals("edtPaO2Dec")->setValue(0);
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    QCOMPARE(text("edtPaO2"), QString("12")); // 12.0 with no decimals
    // Choosing kPa again formats PaO2 with one decimal once more.
    trigger("alBarKPa");
    QCOMPARE(text("edtPaO2"), QString("12.0"));
}

void TestSettingsAndUnits::restoreDefaultsInKpa()
{
    QVERIFY(m_fixture.open());
    trigger("alBarKPa");
    trigger("alBarABGPrefs");
    decimals("edtPHDec")->setValue(3);
    // Defaults chosen while in kPa give the gases one decimal and pH two, and store them at once.
    QTest::mouseClick(child<QPushButton>("btnDefaults"), Qt::LeftButton);
    QCOMPARE(decimals("edtPHDec")->value(), 2);
    QCOMPARE(stored("AppSettings/PaCO2Dec").toInt(), 1);
    QCOMPARE(stored("AppSettings/PaO2Dec").toInt(), 1);
    QCOMPARE(stored("AppSettings/phDec").toInt(), 2);
    trigger("alBarMMHG");
    QCOMPARE(text("edtPaCO2"), QString("39.8")); // 5.3 kPa is 39.75 mmHg, now shown with one decimal
}

void TestSettingsAndUnits::preferencesPageRestoredAtStart_data()
{
    QTest::addColumn<QList<Stored>>("values");
    QTest::addColumn<QList<int>>("shown"); // pH, PaCO2, PaO2, HCO3 decimals on the page

    // Every stored decimal is shown as it is.
    QTest::newRow("all stored") << QList<Stored>{{"AppSettings/phDec", "3"},
                                                 {"AppSettings/PaCO2Dec", "1"},
                                                 {"AppSettings/PaO2Dec", "2"},
                                                 {"AppSettings/HCO3Dec", "2"}}
                                << QList<int>{3, 1, 2, 2};
    // Empty texts fall back to the defaults, 2 for pH and 0 for PaCO2 and HCO3, while PaO2's 2 is
    // kept.
    QTest::newRow("stored as empty texts") << QList<Stored>{{"AppSettings/phDec", ""},
                                                            {"AppSettings/PaCO2Dec", ""},
                                                            {"AppSettings/PaO2Dec", "2"},
                                                            {"AppSettings/HCO3Dec", ""}}
                                           << QList<int>{2, 0, 2, 0};
}

void TestSettingsAndUnits::preferencesPageRestoredAtStart()
{
    QFETCH(QList<Stored>, values);
    QFETCH(QList<int>, shown);

    // The stored active page makes the window open on the preferences page itself.
    values.append(Stored{"frmMain/pcABGDetails/ActivePage", "tsUserPrefs"});
    store(values);
    QVERIFY(m_fixture.open());
    QCOMPARE(m_fixture.window->pcABGDetails()->currentWidget()->objectName(), QString("tsUserPrefs"));
    const char *fields[] = {"edtPHDec", "edtPaCO2Dec", "edtPaO2Dec", "edtHCO3Dec"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(decimals(fields[i])->value(), shown[i]);

    // Save without touching anything keeps what the page showed.
    QTest::mouseClick(child<QPushButton>("btnSave"), Qt::LeftButton);
    // Empty texts in the store are thereby replaced by the defaults the page showed.
    const char *settings[] = {"AppSettings/phDec", "AppSettings/PaCO2Dec", "AppSettings/PaO2Dec",
                              "AppSettings/HCO3Dec"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(stored(settings[i]).toInt(), shown[i]);
}

void TestSettingsAndUnits::corruptStore_data()
{
    QTest::addColumn<QList<Stored>>("values");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("ph");
    QTest::addColumn<QString>("paco2");

    // With an unknown page the window opens on About, its default page, with the default fields.
    QTest::newRow("unknown page") << QList<Stored>{{"frmMain/pcABGDetails/ActivePage", "tsNowhere"}} << "tsHelpAbout"
                                  << "7.40"
                                  << "40";
    // Each of these rows stores a value of the wrong kind or out of range, and each is ignored in
    // favour of its default.
    QTest::newRow("marker out of range") << QList<Stored>{{"frmMain/alBarABGTeacher/ImageIndex", "12345"}}
                                         << "tsHelpAbout"
                                         << "7.40"
                                         << "40";
    QTest::newRow("collapsed not a boolean") << QList<Stored>{{"frmMain/barABG/Collapsed", "perhaps"}} << "tsHelpAbout"
                                             << "7.40"
                                             << "40";
    QTest::newRow("decimals not a number")
        << QList<Stored>{{"AppSettings/phDec", "banana"}, {"AppSettings/PaCO2Dec", "x"}} << "tsHelpAbout"
        << "7.40"
        << "40";
    QTest::newRow("decimals huge") << QList<Stored>{{"AppSettings/phDec", "2000000000"},
                                                    {"AppSettings/PaCO2Dec", "99999"}}
                                   << "tsHelpAbout"
                                   << "7.40"
                                   << "40";
    QTest::newRow("decimals negative") << QList<Stored>{{"AppSettings/HCO3Dec", "-4"}, {"AppSettings/PaO2Dec", "-1"}}
                                       << "tsHelpAbout"
                                       << "7.40"
                                       << "40";
    // A valid page is still used when a bad value sits beside it.
    QTest::newRow("good page beside bad values")
        << QList<Stored>{{"frmMain/pcABGDetails/ActivePage", "tsSamples"}, {"AppSettings/phDec", "-9"}} << "tsSamples"
        << "7.40"
        << "40";
}

void TestSettingsAndUnits::corruptStore()
{
    QFETCH(QList<Stored>, values);
    QFETCH(QString, page);
    QFETCH(QString, ph);
    QFETCH(QString, paco2);

    store(values);
    QVERIFY(m_fixture.open());
    QCOMPARE(m_fixture.window->pcABGDetails()->currentWidget()->objectName(), page);
    QCOMPARE(text("edtPh"), ph);
    QCOMPARE(text("edtPaCO2"), paco2);
    QCOMPARE(text("edtHCO3"), QString("24"));
    // The ABG group stays open even with "perhaps" stored as its collapsed value.
    QVERIFY(!child<SideBarGroup>("barABG")->isCollapsed());
    // Bad values are ignored without any message box.
    QVERIFY(m_fixture.boxes.count() == 0);
    m_fixture.window->close();
}

void TestSettingsAndUnits::unusableStore()
{
    // A settings file that is no settings file, then a folder where none can be written.
    {
        // The folder is made first so the file can be written where the store is read.
        QDir().mkpath(QFileInfo(m_fixture.settingsFile()).path());
        QFile file(m_fixture.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Bytes that do not form a settings file.
        static constexpr char kGarbage[] = "\x00\xff\xfe[[[=\n\x01garbage";
        file.write(kGarbage, sizeof kGarbage - 1);
    }
    // The window opens anyway, in mmHg.
    QVERIFY(m_fixture.open());
    QCOMPARE(unitInForce(), QString("MMHG"));
    m_fixture.window->close();
    m_fixture.close();

    m_fixture.forgetSettings();
    // A plain file with the name of the store's folder takes the folder's place, so nothing can be
    // saved.
    QFile blocker(m_fixture.settingsFolder->filePath("Ostrevane Software"));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    QVERIFY(m_fixture.open());
    trigger("alBarKPa");
    m_fixture.window->close();
    m_fixture.close();
    QVERIFY(m_fixture.open());
    QCOMPARE(unitInForce(), QString("MMHG")); // nothing could be kept
    // ...and the user was told so, once, in the language in force.
    m_fixture.window->close();
    m_fixture.close();
    store({}); // nothing
    QVERIFY(m_fixture.open());
    // The box is raised as this window opens, with the English text in force at that moment.
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
    QVERIFY2(m_fixture.boxes.errors[0].startsWith("Halvex cannot save its settings: "),
             qPrintable(m_fixture.boxes.errors[0]));
    trigger("alBarFrench");
    trigger("alBarKPa");
    m_fixture.window->close();
    // Switching language and units and then closing adds no second box.
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
}

void TestSettingsAndUnits::storeThatIsNotHalvexs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    // The text that follows the path for every kind except the huge file.
    const QString notAFile = ": it is not a regular file (a folder, a pipe, a device, or a link to one of those or to "
                             "nothing). It was left as it is;";
    QTest::newRow("a named pipe") << "fifo" << notAFile;
    QTest::newRow("a link to a pipe") << "pipe link" << notAFile; // as a link to a device, without risking one
    QTest::newRow("a link to nothing") << "dangling link" << notAFile;
    QTest::newRow("a folder") << "folder" << notAFile;
    // 2 MiB of filler after a valid header puts the file over the 1 MiB limit.
    QTest::newRow("a file of 2 MiB") << "huge"
                                     << ": it is larger than 1 MiB, more than Halvex ever writes.";
}

void TestSettingsAndUnits::storeThatIsNotHalvexs()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);

    const QString path = m_fixture.settingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QByteArray junk;
    if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "pipe link") {
        QCOMPARE(mkfifo(QFile::encodeName(path + ".pipe").constData(), 0600), 0);
        QVERIFY(QFile::link(path + ".pipe", path));
    } else if (kind == "dangling link") {
        QVERIFY(QFile::link(path + ".nowhere", path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        // 2 << 20 is 2097152 bytes, so with its header the file is just over 2 MiB.
        junk = QByteArray("[AppSettings]\nUnits=KPA\n") + QByteArray(2 << 20, 'x');
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(junk) == junk.size());
    }
    // Taken before opening, so the entry can be compared afterwards.
    const QFileInfo before(path);

    QVERIFY(m_fixture.open()); // no hang, and the defaults
    QCOMPARE(unitInForce(), QString("MMHG"));
    // These changes give the closing window something to save.
    trigger("alBarKPa");
    trigger("alBarABGStats");
    m_fixture.window->close();
    m_fixture.close();
    // Said once, naming the file.
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
    // One message, naming the file and why it was not read.
    QVERIFY2(m_fixture.boxes.errors[0].startsWith("Halvex did not read its settings file " + path + cause),
             qPrintable(m_fixture.boxes.errors[0]));

    // Nothing written through it, nothing replaced.
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
    // Writing through the dangling link would have created its target.
    QVERIFY(!QFileInfo::exists(path + ".nowhere"));
    if (kind == "fifo" || kind == "pipe link") {
        struct stat status {};
        QCOMPARE(lstat(QFile::encodeName(kind == "fifo" ? path : path + ".pipe").constData(), &status), 0);
        // The FIFO, whether direct or behind a link, is still a FIFO.
        QVERIFY(S_ISFIFO(status.st_mode));
    }
    if (kind == "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The huge file keeps every byte.
        QVERIFY(file.readAll() == junk);
    }
}

void TestSettingsAndUnits::lockThatIsNotHalvexs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a named pipe") << "fifo";
    // Created and never filled by a program killed in between, a few seconds
    // ago: without a holder to be seen, it is old enough to be taken over.
    QTest::newRow("left by a program killed while saving") << "stale";
}

void TestSettingsAndUnits::lockThatIsNotHalvexs()
{
    QFETCH(QString, kind);

    store({{"AppSettings/Language", "FRENCH"}});
    // The lock sits beside the store, with ".lock" added to its name.
    const QString lock = m_fixture.settingsFile() + ".lock";
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(lock));
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    } else {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An empty lock whose modification time is set 5 seconds back, the case the data row
        // describes.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    }

    QElapsedTimer took;
    took.start();
    QVERIFY(m_fixture.open());
    // The stored French is still read, whatever stands at the lock.
    QCOMPARE(languageInForce(), QString("FRENCH"));
    trigger("alBarKPa");
    m_fixture.window->close();
    m_fixture.close();
    // Opening and closing a window take a second or two; waiting for the lock
    // to be 30 s old would take 25.
    QVERIFY2(took.elapsed() < 20000, qPrintable(QString("the settings took %1 ms").arg(took.elapsed())));

    if (kind == "stale") {
        // The stale lock is taken over: no message, the lock gone, and kPa stored.
        QCOMPARE(m_fixture.boxes.errors, QStringList());
        QVERIFY(!QFileInfo::exists(lock));
        QCOMPARE(stored("AppSettings/Units").toString(), QString("KPA"));
        return;
    }
    // Said once in the language in force, naming the lock; the lock left as
    // it is, and the choice kept only while the program ran.
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
    // For a folder or a FIFO, the message comes in French, the stored language, and names the
    // lock.
    QVERIFY2(m_fixture.boxes.errors[0].startsWith("Halvex ne peut pas enregistrer ses réglages : leur verrou " + lock
                                                  + " n'est pas un fichier ordinaire"),
             qPrintable(m_fixture.boxes.errors[0]));
    struct stat status {};
    QCOMPARE(lstat(QFile::encodeName(lock).constData(), &status), 0);
    QVERIFY(kind == "folder" ? S_ISDIR(status.st_mode) : S_ISFIFO(status.st_mode));
    // Since the lock could not be used, kPa was not stored.
    QVERIFY(!stored("AppSettings/Units").isValid());
}

void TestSettingsAndUnits::storeNeverGrowsPastWhatIsRead()
{
    // A file just under the limit, with a large value Halvex does not know.
    const QString path = m_fixture.settingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // The store holds French and kPa, then an unknown group with one long value.
    QByteArray text = "[AppSettings]\nLanguage=FRENCH\nUnits=KPA\n\n[Elsewhere]\nLarge=";
    // The filler brings the file to 1048562 bytes, 14 short of 1 MiB (1048576), so a save that
    // adds more than 14 bytes would pass the limit.
    text += QByteArray(1048562 - text.size() - 1, 'x') + '\n';
    QCOMPARE(text.size(), 1048562);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }

    QVERIFY(m_fixture.open());
    QCOMPARE(m_fixture.boxes.errors, QStringList());
    // Showing the statistics page adds a key not yet stored, which is enough to go over.
    trigger("alBarABGStats");
    m_fixture.window->close();
    m_fixture.close();
    // The save is refused at close, with one message in French naming the path.
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
    QVERIFY2(
        m_fixture.boxes.errors[0].startsWith("Halvex n'a pas enregistré ses réglages : " + path + " dépasserait 1 Mio"),
        qPrintable(m_fixture.boxes.errors[0]));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is left byte for byte as it was.
        QVERIFY(file.readAll() == text);
    }

    // The next start reads it as before, without a word.
    QVERIFY(m_fixture.open());
    QCOMPARE(unitInForce(), QString("KPA"));
    QCOMPARE(languageInForce(), QString("FRENCH"));
    QCOMPARE(m_fixture.boxes.errors, QStringList());
}

void TestSettingsAndUnits::serialisedValuesReadAsText()
{
    // What QSettings would decode as a list of 2^31 values, asking for 64 GiB;
    // kept, and read as the text it is.
    const QString path = m_fixture.settingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QByteArray serialised = R"(@Variant(\0\0\0\t\x7f\xff\xff\xff))";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The same text is stored both as the unit and as an unknown key.
        file.write("[AppSettings]\nUnits=" + serialised + "\nLanguage=FRENCH\n\n[frmMain]\nPicture=" + serialised
                   + "\n");
    }
    QVERIFY(m_fixture.open());
    QCOMPARE(unitInForce(), QString("KPA")); // any name but mmHg's
    QCOMPARE(languageInForce(), QString("FRENCH"));
    trigger("alBarABGStats");
    m_fixture.window->close();
    m_fixture.close();
    // Reading it raises no message.
    QCOMPARE(m_fixture.boxes.errors, QStringList());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The unknown key is written back unchanged, while Units, read as text, is written as KPA.
    QVERIFY2(written.contains("\nPicture=" + serialised + "\n"), written.constData());
    QVERIFY2(written.contains("\nUnits=KPA\n"), written.constData());
}

void TestSettingsAndUnits::optionsAreOnOnlyAsOne_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    // Only the text "1" turns the options on; "true", "2", junk and the empty text all leave them
    // off.
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("junk") << "yes please" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSettingsAndUnits::optionsAreOnOnlyAsOne()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    // Both options are seeded with the same text and must read alike.
    store({{"AppSettings/PracticeWeak", stored}, {"AppSettings/RealisticCases", stored}});
    QVERIFY(m_fixture.open());
    trigger("alBarABGTeacher");
    QCOMPARE((m_fixture.onPage<TeacherPage, QCheckBox>("chkPracticeWeak"))->isChecked(), on);
    QCOMPARE((m_fixture.onPage<TeacherPage, QCheckBox>("chkRealisticCases"))->isChecked(), on);
}

void TestSettingsAndUnits::twoWindowsKeepEachOthersChoices()
{
    // Two windows on one store: each writes what it changed, not what it merely read.
    QVERIFY(m_fixture.open());
    // A second main window with its own message boxes shares the store with the fixture's window.
    RecordingMessageBoxes otherBoxes;
    TfrmMain other(otherBoxes, halvex::countingSeeds(5));
    other.show();
    trigger("alBarKPa");
    trigger("alBarABGStats");
    // Each window changes different values: the first its unit and page, the second its language
    // and the units group.
    other.findChild<QAction *>("alBarFrench")->trigger();
    other.findChild<SideBarGroup *>("barUnits")->setCollapsed(true);
    // The fixture's window closes first, and the other window's later save must not overwrite the
    // unit and page with the values it read at start.
    m_fixture.window->close();
    other.close();
    // All four changes are found in the store.
    QCOMPARE(stored("AppSettings/Units").toString(), QString("KPA"));
    QCOMPARE(stored("AppSettings/Language").toString(), QString("FRENCH"));
    QCOMPARE(stored("frmMain/pcABGDetails/ActivePage").toString(), QString("tsABGStats"));
    QCOMPARE(stored("frmMain/barUnits/Collapsed").toString(), QString("True"));
}

// QTEST_MAIN supplies main() along with the application object; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSettingsAndUnits)
#include "tst_settingsandunits.moc"
