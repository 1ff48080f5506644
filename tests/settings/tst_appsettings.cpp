/*
 * Tests the settings components. It checks how AppSettings values read as text and integer and how
 * they save to and load from QSettings, how FormSettings stores only changed control properties
 * and restores them with fallbacks, that the INI parser and writer agree with QSettings' INI
 * format in both directions, and that SettingsStore gives up saving while its lock file is held.
 * init gives each test function its own cleared INI file in a temporary folder, which tests reach
 * through store().
 */
#include "settings/AppSettings.h"
#include "settings/FormSettings.h"
#include "settings/IniText.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsComponents : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readingAValue_data();
    void readingAValue();
    void saveWritesOnlyWhatIsSet();
    void loadKeepsWhatIsNotStored();
    void digitsStoredAsText();
    void formSettingsStoreOnlyChanges();
    void formSettingsRestore_data();
    void formSettingsRestore();
    void iniTextAsQSettingsHasIt_data();
    void iniTextAsQSettingsHasIt();
    void heldLockIsNotWaitedFor();

private:
    // Valid only after init has created the file for the current test.
    QSettings &store() { return *m_store; }

    // Removed together with its files when the test object is destroyed.
    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_store;
};

void TestSettingsComponents::init()
{
    // The file is named after the current test function, so tests never share a file. clear()
    // removes what an earlier data row of the same function left behind.
    m_store = std::make_unique<QSettings>(
        m_folder.filePath(QString::fromLatin1(QTest::currentTestFunction()) + ".conf"), QSettings::IniFormat);
    m_store->clear();
}

void TestSettingsComponents::readingAValue_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("integer");

    // Nothing is set, so the value is empty, with empty text and integer 0.
    QTest::newRow("empty") << "empty"
                           << ""
                           << "" << 0;
    QTest::newRow("string of digits") << "string"
                                      << "12"
                                      << "12" << 12;
    // Text that is not a number reads as integer 0.
    QTest::newRow("string, not a number") << "string"
                                          << "MMHG"
                                          << "MMHG" << 0;
    // A fraction is truncated: "1.9" reads as 1.
    QTest::newRow("string with a fraction") << "string"
                                            << "1.9"
                                            << "1.9" << 1;
    QTest::newRow("negative string") << "string"
                                     << "-2"
                                     << "-2" << -2;
    // A value beyond int's range reads as 0.
    QTest::newRow("huge string") << "string"
                                 << "99999999999"
                                 << "99999999999" << 0;
    QTest::newRow("integer") << "integer"
                             << "3"
                             << "3" << 3;
}

void TestSettingsComponents::readingAValue()
{
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QFETCH(int, integer);

    AppSettings settings;
    // PaCO2Dec is used only as a slot to hold values; the reference points into settings.
    AppSettings::Value &value = settings[AppSetting::PaCO2Dec];
    if (kind == "string")
        value.setText(stored);
    else if (kind == "integer")
        value.setInteger(stored.toInt());
    // Only an untouched value is empty, and a value set as an integer also reads back as text.
    QCOMPARE(value.isEmpty(), kind == "empty");
    QCOMPARE(value.text(), text);
    QCOMPARE(value.integer(), integer);
}

void TestSettingsComponents::saveWritesOnlyWhatIsSet()
{
    // A key AppSettings does not know about must survive the save.
    store().setValue("AppSettings/Unrelated", "kept");
    AppSettings settings;
    settings[AppSetting::Units].setText("KPA");
    settings[AppSetting::phDec].setInteger(3);
    settings.save(store());

    store().beginGroup("AppSettings");
    QStringList keys = store().childKeys();
    keys.sort();
    // Only the two values that were set are written, beside the untouched key. The keys are sorted
    // so their order does not matter.
    QCOMPARE(keys, (QStringList{"Units", "Unrelated", "phDec"}));
    QCOMPARE(store().value("Units").toString(), QString("KPA"));
    QCOMPARE(store().value("phDec").toInt(), 3);
    QCOMPARE(store().value("Unrelated").toString(), QString("kept"));
    store().endGroup();
}

void TestSettingsComponents::loadKeepsWhatIsNotStored()
{
    // Only keys present in the store override memory on load.
    store().setValue("AppSettings/Language", "FRENCH");
    AppSettings settings;
    settings[AppSetting::Units].setText("KPA");
    settings.load(store());
    QCOMPARE(settings[AppSetting::Language].text(), QString("FRENCH"));
    // Units is not in the store, so it keeps its in-memory value; HCO3Dec is neither set nor
    // stored, so it stays empty.
    QCOMPARE(settings[AppSetting::Units].text(), QString("KPA"));
    QVERIFY(settings[AppSetting::HCO3Dec].isEmpty());
}

void TestSettingsComponents::digitsStoredAsText()
{
    // The digit is stored as a string, and integer() still parses it.
    store().setValue("AppSettings/PaCO2Dec", QStringLiteral("1"));
    AppSettings settings;
    settings.load(store());
    QCOMPARE(settings[AppSetting::PaCO2Dec].text(), QString("1"));
    QCOMPARE(settings[AppSetting::PaCO2Dec].integer(), 1);
}

void TestSettingsComponents::formSettingsStoreOnlyChanges()
{
    bool collapsed = false;
    QString page = "tsHelpAbout";
    FormSettings form("frmMain");
    // A binding holds a dotted control.property name, a kind, a design value, a getter and a
    // setter that returns whether the value was accepted. The lambdas capture the locals by
    // reference.
    form.bind({"barABG.Collapsed", FormSettings::Kind::Boolean, false, [&] { return QVariant(collapsed); },
               [&](const QVariant &v) {
                   collapsed = v.toBool();
                   return true;
               }});
    form.bind({"pcABGDetails.ActivePage", FormSettings::Kind::Text, QString("tsHelpAbout"),
               [&] { return QVariant(page); },
               [&](const QVariant &v) {
                   page = v.toString();
                   return true;
               }});

    collapsed = true;
    page = "tsPrint";
    // Save also takes the window's position, size and maximized flag, plus the screen size.
    // Booleans are written as "True", the screen as WxH, and a dotted name as a subkey path.
    form.save(store(), {QPoint(10, 20), QSize(900, 600), true}, QSize(1280, 1024));
    QCOMPARE(store().value("frmMain/barABG/Collapsed").toString(), QString("True"));
    QCOMPARE(store().value("frmMain/pcABGDetails/ActivePage").toString(), QString("tsPrint"));
    QCOMPARE(store().value("frmMain/Left").toInt(), 10);
    QCOMPARE(store().value("frmMain/Top").toInt(), 20);
    QCOMPARE(store().value("frmMain/ScreenRes").toString(), QString("1280x1024"));
    QCOMPARE(store().value("frmMain/Width").toInt(), 900);
    QCOMPARE(store().value("frmMain/Height").toInt(), 600);
    QCOMPARE(store().value("frmMain/Maximized").toString(), QString("True"));

    // With both properties back at their design values, the second save removes their keys and
    // groups, while the geometry keys remain.
    collapsed = false;
    page = "tsHelpAbout";
    form.save(store(), {QPoint(10, 20), QSize(900, 600), false}, QSize(1280, 1024));
    store().beginGroup("frmMain");
    QCOMPARE(store().childGroups(), QStringList{}); // values and their subkeys are gone
    QStringList keys = store().childKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"Height", "Left", "Maximized", "ScreenRes", "Top", "Width"}));
    store().endGroup();
}

void TestSettingsComponents::formSettingsRestore_data()
{
    QTest::addColumn<QString>("collapsedText");
    QTest::addColumn<QString>("indexText");
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<int>("index");

    // Boolean text matches regardless of case. Text that does not parse, or that the setter
    // refuses, falls back to the setter being called with the design value.
    QTest::newRow("well formed") << "True"
                                 << "1" << true << 1;
    QTest::newRow("other case") << "false"
                                << "-1" << false << -1;
    QTest::newRow("not a boolean, not a number") << "maybe"
                                                 << "abc" << false << 7;
    QTest::newRow("refused by the control") << "True"
                                            << "99" << true << 7;
}

void TestSettingsComponents::formSettingsRestore()
{
    QFETCH(QString, collapsedText);
    QFETCH(QString, indexText);
    QFETCH(bool, collapsed);
    QFETCH(int, index);

    store().setValue("frmMain/barUnits/Collapsed", collapsedText);
    store().setValue("frmMain/alBarABGStats/ImageIndex", indexText);
    bool restoredCollapsed = false;
    int restoredIndex = 0;
    FormSettings form("frmMain");
    // The getter returns nothing because only restore is exercised here.
    form.bind({"barUnits.Collapsed", FormSettings::Kind::Boolean, false, [] { return QVariant(); },
               [&](const QVariant &v) {
                   restoredCollapsed = v.toBool();
                   return true;
               }});
    // The control takes -1 to 1; anything else leaves it at its design value 7.
    form.bind({"alBarABGStats.ImageIndex", FormSettings::Kind::Integer, 7, [] { return QVariant(); },
               [&](const QVariant &v) {
                   // 7 is accepted so the fallback to the design value can succeed.
                   if (v.toInt() != 7 && (v.toInt() < -1 || v.toInt() > 1))
                       return false;
                   restoredIndex = v.toInt();
                   return true;
               }});
    form.restore(store());
    QCOMPARE(restoredCollapsed, collapsed);
    QCOMPARE(restoredIndex, index);
}

void TestSettingsComponents::iniTextAsQSettingsHasIt_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The rows cover groups and subkeys, keys outside any group, a group named General,
    // surrounding spaces, separators, quotes, backslashes, control characters, a leading at sign,
    // non-ASCII text, unusual key characters and an empty value.
    QTest::newRow("a word") << "AppSettings/Units"
                            << "KPA";
    QTest::newRow("a subkey") << "frmMain/barABG/Collapsed"
                              << "True";
    QTest::newRow("outside any group") << "Loose"
                                       << "1";
    QTest::newRow("a group named General") << "General/Key"
                                           << "x";
    QTest::newRow("spaces at both ends") << "AppSettings/Language"
                                         << "  french ";
    QTest::newRow("separators") << "AppSettings/Language"
                                << "a;b,c=d";
    QTest::newRow("quotes and backslashes") << "AppSettings/Language"
                                            << R"(say "\n" \ )";
    QTest::newRow("control characters") << "AppSettings/Language"
                                        << "tab\tline\nend\x01"
                                           "F";
    QTest::newRow("an at sign first") << "AppSettings/Language"
                                      << "@Variant(x)";
    QTest::newRow("accents and more") << "AppSettings/Language" << QString::fromUtf8("français ∑ 😀");
    QTest::newRow("a key of other characters") << QString::fromUtf8("Group é/key %20 ∑") << "v";
    QTest::newRow("empty") << "AppSettings/Units"
                           << "";
}

void TestSettingsComponents::iniTextAsQSettingsHasIt()
{
    QFETCH(QString, key);
    QFETCH(QString, value);

    // What QSettings writes is read as it was written...
    const QString path = m_folder.filePath("written.conf");
    // Removes the previous row's file so only this row's key is present.
    QFile::remove(path);
    {
        // The inner scope destroys QSettings so the file is written before it is read.
        QSettings written(path, QSettings::IniFormat);
        written.setValue(key, value);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes must parse to exactly the one key, and its value must decode back to the
    // original text.
    const IniEntries entries = parseIni(file.readAll());
    QCOMPARE(entries.keys(), QStringList{key});
    QCOMPARE(iniValueText(entries.value(key)), value);

    // ...and what is written here, QSettings reads as it was.
    file.close();
    // Overwrites the file with the module's own output, with the value encoded by iniRawValue.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(iniText({{key, iniRawValue(value)}}));
    file.close();
    // A fresh QSettings reads the file just written.
    const QSettings read(path, QSettings::IniFormat);
    QCOMPARE(read.allKeys(), QStringList{key});
    QCOMPARE(read.value(key).toString(), value);
}

void TestSettingsComponents::heldLockIsNotWaitedFor()
{
    // Points user-scope native settings at the temporary folder, where the store's file name is
    // expected to be.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    const QString file = m_folder.filePath("Ostrevane Software/Halvex.conf");
    SettingsStore store;
    QCOMPARE(store.fileName(), file);
    store.settings().setValue("AppSettings/Units", "KPA");

    // Another program saving: the save gives up, the setting kept in memory...
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    // Holds the store's lock file, as another saving program would.
    QLockFile held(store.lockFileName());
    QVERIFY(held.lock());
    // The save reports Locked, creates no file and keeps the value in memory.
    QCOMPARE(store.save(), SettingsStore::Saved::Locked);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(store.settings().value("AppSettings/Units").toString(), QString("KPA"));

    // ...and written by the next save once the lock is free.
    held.unlock();
    // Once the lock is released, the next save writes the kept value, which a fresh QSettings then
    // reads back.
    QCOMPARE(store.save(), SettingsStore::Saved::Yes);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("AppSettings/Units").toString(), QString("KPA"));
}

// The settings tests need no GUI.
QTEST_GUILESS_MAIN(TestSettingsComponents)
#include "tst_appsettings.moc"
