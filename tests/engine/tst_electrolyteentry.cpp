// The electrolytes a window holds beside its blood gas, without any window:
// the albumin unit in force and how it is stored, the albumin converted when
// the unit changes, electrolytes drawn for a case taken into that unit, and
// what Analyze assesses with them.

#include "engine/ElectrolyteEntry.h"

#include <QTest>

using namespace halvex;

// Registered so that optionals and the unit enum can be used as QTest data columns.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(AlbuminUnit)
Q_DECLARE_METATYPE(std::optional<Electrolytes>)

namespace {
constexpr auto gl = AlbuminUnit::GramsPerLitre;
constexpr auto gdl = AlbuminUnit::GramsPerDecilitre;

// Reports "(none)" when the entry has no stored unit, so data rows can compare the result as plain
// text.
QString storedText(const ElectrolyteEntry &entry)
{
    const std::optional<std::string_view> stored = entry.storedAlbuminUnit();
    return stored ? QString::fromUtf8(stored->data(), qsizetype(stored->size())) : QStringLiteral("(none)");
}
} // namespace

class TestElectrolyteEntry : public QObject {
    Q_OBJECT

private slots:
    void aNewUnitConvertsTheAlbumin_data();
    void aNewUnitConvertsTheAlbumin();
    void theStoredUnitIsRead_data();
    void theStoredUnitIsRead();
    void typedValuesAreReadInTheUnitInForce();
    void aReviewedAnswerKeepsItsAmount_data();
    void aReviewedAnswerKeepsItsAmount();
    void aGeneratedCaseBringsItsOwn_data();
    void aGeneratedCaseBringsItsOwn();
    void analyzeAssessesOnlyValidElectrolytes_data();
    void analyzeAssessesOnlyValidElectrolytes();
};

// A switch from g/L to g/dL divides the albumin by 10 (35 → 3.5), and the opposite switch
// multiplies by 10 (4.2 → 42). Selecting g/L leaves nothing stored, while selecting g/dL stores
// its name. Selecting the unit already in force returns false and changes nothing. With no albumin
// held, the unit still changes.
void TestElectrolyteEntry::aNewUnitConvertsTheAlbumin_data()
{
    QTest::addColumn<AlbuminUnit>("from");
    QTest::addColumn<std::optional<double>>("albumin");
    QTest::addColumn<AlbuminUnit>("to");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<std::optional<double>>("converted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("g/L to g/dL") << gl << std::optional(35.0) << gdl << true << std::optional(3.5) << "g/dL";
    QTest::newRow("g/dL to g/L") << gdl << std::optional(4.2) << gl << true << std::optional(42.0) << "(none)";
    QTest::newRow("the unit in force") << gdl << std::optional(4.2) << gdl << false << std::optional(4.2) << "g/dL";
    QTest::newRow("no albumin") << gl << std::optional<double>() << gdl << true << std::optional<double>() << "g/dL";
}

void TestElectrolyteEntry::aNewUnitConvertsTheAlbumin()
{
    QFETCH(AlbuminUnit, from);
    QFETCH(std::optional<double>, albumin);
    QFETCH(AlbuminUnit, to);
    QFETCH(bool, changed);
    QFETCH(std::optional<double>, converted);
    QFETCH(QString, stored);
    ElectrolyteEntry entry;
    entry.selectAlbuminUnit(from);
    // The values are set after `from` is already in force, so any conversion comes only from the
    // switch to `to`.
    entry.set({140.0, 104.0, albumin, from});
    QCOMPARE(entry.selectAlbuminUnit(to), changed);
    QCOMPARE(entry.albuminUnit(), to);
    QCOMPARE(entry.electrolytes().albuminUnit, to);
    QCOMPARE(entry.electrolytes().albumin, converted);
    // Na and Cl stay as they were.
    QCOMPARE(entry.electrolytes().sodium, std::optional(140.0));
    QCOMPARE(entry.electrolytes().chloride, std::optional(104.0));
    QCOMPARE(storedText(entry), stored);
}

// Empty or unknown text falls back to g/L, letter case is ignored, and stored text is reported in
// the form "g/dL". Reading "g/L" also leaves nothing stored.
void TestElectrolyteEntry::theStoredUnitIsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AlbuminUnit>("unit");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nothing stored") << "" << gl << "(none)";
    QTest::newRow("g/dL") << "g/dL" << gdl << "g/dL";
    QTest::newRow("any letter case") << "G/DL" << gdl << "g/dL";
    QTest::newRow("g/L") << "g/L" << gl << "(none)";
    QTest::newRow("no unit's name") << "mg/dL" << gl << "(none)";
}

void TestElectrolyteEntry::theStoredUnitIsRead()
{
    QFETCH(QString, text);
    QFETCH(AlbuminUnit, unit);
    QFETCH(QString, stored);
    ElectrolyteEntry entry;
    // Read over a unit in force, with an albumin held: it keeps its amount.
    entry.selectAlbuminUnit(gdl);
    entry.set({std::nullopt, std::nullopt, 3.0, gdl});
    entry.restoreAlbuminUnit(text.toStdString());
    QCOMPARE(entry.albuminUnit(), unit);
    // The expected albumin is the held 3.0 g/dL converted into whichever unit the text restored,
    // so it stays 3.0 where g/dL results.
    QCOMPARE(entry.electrolytes().albumin, std::optional(convertAlbumin(3.0, gdl, unit)));
    QCOMPARE(storedText(entry), stored);
}

// A new entry starts in g/L and holds nothing. After g/dL is selected, set takes its numbers as
// already being in the unit in force and ignores the unit passed in: 3.9 stays 3.9, labelled g/dL.
// Clearing with an empty set keeps g/dL.
void TestElectrolyteEntry::typedValuesAreReadInTheUnitInForce()
{
    ElectrolyteEntry entry;
    QCOMPARE(entry.albuminUnit(), gl);
    QVERIFY(!entry.electrolytes().any());
    entry.selectAlbuminUnit(gdl);
    entry.set({138.0, 100.0, 3.9, gl});
    QCOMPARE(entry.electrolytes().albumin, std::optional(3.9));
    QCOMPARE(entry.electrolytes().albuminUnit, gdl);
    entry.set({});
    QVERIFY(!entry.electrolytes().any());
    QCOMPARE(entry.albuminUnit(), gdl);
}

void TestElectrolyteEntry::aReviewedAnswerKeepsItsAmount_data()
{
    QTest::addColumn<AlbuminUnit>("recordedIn");
    QTest::addColumn<double>("recorded");
    QTest::addColumn<AlbuminUnit>("inForce");
    QTest::addColumn<double>("held");
    // 3.8 g/dL and 38 g/L are the same amount; each row expects that amount held in the unit in
    // force.
    QTest::newRow("g/dL into g/L") << gdl << 3.8 << gl << 38.0;
    QTest::newRow("g/L into g/dL") << gl << 38.0 << gdl << 3.8;
    QTest::newRow("the same unit") << gdl << 3.8 << gdl << 3.8;
}

// An answer recorded in one unit and loaded after the unit changed shows the
// same amount, not the same number.
void TestElectrolyteEntry::aReviewedAnswerKeepsItsAmount()
{
    QFETCH(AlbuminUnit, recordedIn);
    QFETCH(double, recorded);
    QFETCH(AlbuminUnit, inForce);
    QFETCH(double, held);
    ElectrolyteEntry entry;
    entry.selectAlbuminUnit(inForce);
    // Unlike set, load converts from the answer's own unit into the one in force.
    entry.load({140.0, 104.0, recorded, recordedIn});
    QCOMPARE(entry.electrolytes().sodium, std::optional(140.0));
    QCOMPARE(entry.electrolytes().albumin, std::optional(held));
    QCOMPARE(entry.electrolytes().albuminUnit, inForce);
}

void TestElectrolyteEntry::aGeneratedCaseBringsItsOwn_data()
{
    QTest::addColumn<AlbuminUnit>("unit");
    QTest::addColumn<std::optional<Electrolytes>>("drawn");
    QTest::addColumn<std::optional<double>>("sodium");
    QTest::addColumn<std::optional<double>>("albumin");
    // Drawn in g/L, the 38 becomes 3.8 when g/dL is in force; when nothing is drawn, no values
    // remain.
    const std::optional<Electrolytes> drawn = Electrolytes{141.0, 105.0, 38.0, gl};
    QTest::newRow("drawn, g/L") << gl << drawn << std::optional(141.0) << std::optional(38.0);
    QTest::newRow("drawn, g/dL") << gdl << drawn << std::optional(141.0) << std::optional(3.8);
    QTest::newRow("none drawn") << gdl << std::optional<Electrolytes>() << std::optional<double>()
                                << std::optional<double>();
}

void TestElectrolyteEntry::aGeneratedCaseBringsItsOwn()
{
    QFETCH(AlbuminUnit, unit);
    QFETCH(std::optional<Electrolytes>, drawn);
    QFETCH(std::optional<double>, sodium);
    QFETCH(std::optional<double>, albumin);
    ElectrolyteEntry entry;
    entry.selectAlbuminUnit(unit);
    // Those of the case before go.
    entry.set({130.0, 95.0, 2.0, unit});
    // The values held before are replaced by the drawn ones, taken into the unit in force; that
    // unit never changes here.
    entry.caseGenerated(drawn);
    QCOMPARE(entry.electrolytes().sodium, sodium);
    QCOMPARE(entry.electrolytes().albumin, albumin);
    QCOMPARE(entry.electrolytes().albuminUnit, unit);
    QCOMPARE(entry.albuminUnit(), unit);
}

void TestElectrolyteEntry::analyzeAssessesOnlyValidElectrolytes_data()
{
    QTest::addColumn<std::optional<double>>("sodium");
    QTest::addColumn<std::optional<double>>("albumin");
    QTest::addColumn<bool>("assessed");
    QTest::addColumn<bool>("refused");
    // Na 500, or albumin 400 g/L, is out of range and refused. With nothing given, nothing is
    // either refused or assessed.
    QTest::newRow("valid") << std::optional(140.0) << std::optional(40.0) << true << false;
    QTest::newRow("none") << std::optional<double>() << std::optional<double>() << false << false;
    QTest::newRow("Na out of range") << std::optional(500.0) << std::optional(40.0) << false << true;
    QTest::newRow("albumin out of range") << std::optional(140.0) << std::optional(400.0) << false << true;
}

void TestElectrolyteEntry::analyzeAssessesOnlyValidElectrolytes()
{
    QFETCH(std::optional<double>, sodium);
    QFETCH(std::optional<double>, albumin);
    QFETCH(bool, assessed);
    QFETCH(bool, refused);
    ElectrolyteEntry entry;
    entry.set({sodium, 104.0, albumin, gl});
    const ElectrolyteEntry::Assessed with = entry.assessed();
    QCOMPARE(with.refused.has_value(), refused);
    QCOMPARE(with.electrolytes.sodium.has_value(), assessed);
    // Chloride is assessed whenever there is no refusal, even with no sodium. A refusal withholds
    // both sodium and chloride.
    QCOMPARE(with.electrolytes.chloride.has_value(), !refused);
    // Nothing held is lost by a refusal: the page still shows it.
    QCOMPARE(entry.electrolytes().sodium, sodium);
}

// Runs the tests without creating any Qt application object.
QTEST_APPLESS_MAIN(TestElectrolyteEntry)
#include "tst_electrolyteentry.moc"
