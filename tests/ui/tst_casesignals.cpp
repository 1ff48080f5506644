// The news the parts of a window follow when Generate, Analyze, a tick or a
// field typed change more than one thing, in the order it comes: each part
// that follows one piece of news finds the others as they were told.

#include "tests/support/WindowFixture.h"
#include "widgets/HoverBoldLabel.h"
#include "widgets/NumericSpinField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

// Each row plays its earlier moves first. It then listens to four signals for the last move only,
// and compares the names it heard against the row's news, in order and with repeats.
class TestCaseSignals : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around every data row, so each row starts from a newly opened
    // window and nothing one row did reaches the next.
    void init() { QVERIFY(m_fixture.open(7)); }
    void cleanup() { m_fixture.close(); }
    void newsComesInItsOrder_data();
    void newsComesInItsOrder();

private:
    // Turns a move's name into the clicks and keys a user would make; a name not listed here fails
    // the row with that name in the message.
    void act(const QString &move) const
    {
        if (move == "with electrolytes") {
            m_fixture.trigger("alBarABGTeacher");
            auto *option = m_fixture.child<QCheckBox>("chkWithElectrolytes");
            // The click lands six pixels in from the left edge at half height, where the box is
            // drawn before its caption.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        } else if (move == "generate") {
            m_fixture.generate();
        } else if (move == "tick") {
            // Ticks the category that was just generated, so the answer given is the right one.
            m_fixture.tick(m_fixture.generated());
        } else if (move == "analyze") {
            m_fixture.analyze();
        } else if (move == "type") {
            NumericSpinField *field = m_fixture.panel()->edtPaCO2();
            field->setFocus();
            // Selecting all first makes "40" replace the PaCO2 already there rather than add
            // digits to it.
            field->selectAll();
            QTest::keyClicks(field, "40");
        } else if (move == "reviewed answer") {
            m_fixture.trigger("alBarABGReview");
            // Load works on the chosen answer, so the first row of the list is chosen before the
            // click.
            m_fixture.child<QListWidget>("lstAnswers")->setCurrentRow(0);
            QTest::mouseClick(m_fixture.child<QPushButton>("btnLoadAnswer"), Qt::LeftButton);
        } else if (move == "sample") {
            m_fixture.trigger("alBarABGSamples");
            QTest::mouseClick(m_fixture.child<HoverBoldLabel>(QStringLiteral("lblRA")), Qt::LeftButton);
        } else if (move == "albumin in g/dL") {
            m_fixture.trigger("alBarABGElectrolytes");
            auto *unit = m_fixture.child<QComboBox>("cbAlbuminUnit");
            unit->setFocus();
            // Moves one step down the unit list from where it stands; from g/L that step is g/dL,
            // as the move's name says.
            QTest::keyClick(unit, Qt::Key_Down);
        } else {
            QFAIL(qPrintable("no such move: " + move));
        }
    }

    WindowFixture m_fixture;
};

// Each row gives the moves made before listening, the move listened to, and the news expected from
// it in order. For "Analyze, a box ticked", generate and tick run first, then Analyze must tell
// practice before assessment.
void TestCaseSignals::newsComesInItsOrder_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QStringList>("news");
    QTest::newRow("Generate, the first case")
        << QStringList{} << "generate" << QStringList{"electrolytes", "practice", "sample"};
    QTest::newRow("Generate, after an Analyze, with electrolytes")
        << QStringList{"with electrolytes", "generate", "analyze"} << "generate"
        << QStringList{"electrolytes", "assessment", "practice", "sample"};
    QTest::newRow("a tick") << QStringList{"generate"} << "tick" << QStringList{"practice"};
    QTest::newRow("Analyze, a box ticked")
        << QStringList{"generate", "tick"} << "analyze" << QStringList{"practice", "assessment"};
    QTest::newRow("Analyze, no box ticked") << QStringList{"generate"} << "analyze" << QStringList{"assessment"};
    QTest::newRow("a field typed over a case analyzed")
        << QStringList{"generate", "analyze"} << "type" << QStringList{"practice", "assessment"};
    QTest::newRow("a reviewed answer over its case analyzed")
        << QStringList{"with electrolytes", "generate", "tick", "analyze"} << "reviewed answer"
        << QStringList{"practice", "assessment", "sample", "electrolytes"};
    QTest::newRow("a sample over a case analyzed")
        << QStringList{"generate", "analyze"} << "sample" << QStringList{"practice", "assessment", "sample"};
    QTest::newRow("another albumin unit") << QStringList{} << "albumin in g/dL" << QStringList{"electrolytes"};
    // Here one typed value has already been analyzed, and typing again tells only assessment.
    // Typing over a case analyzed once also tells practice.
    QTest::newRow("a field typed over typed values")
        << QStringList{"generate", "analyze", "type", "analyze"} << "type" << QStringList{"assessment"};
}

void TestCaseSignals::newsComesInItsOrder()
{
    QFETCH(QStringList, before);
    QFETCH(QString, move);
    QFETCH(QStringList, news);
    for (const QString &earlier : before)
        act(earlier);
    QStringList told;
    WindowSession &session = m_fixture.window->session();
    // The listener is the context of every connection, so they all end when it is destroyed at the
    // end of this function and cannot write into told afterward.
    QObject listener;
    QObject::connect(&m_fixture.window->electrolytes(), &ElectrolytesSession::electrolytesChanged, &listener,
                     [&told] { told << "electrolytes"; });
    QObject::connect(&m_fixture.window->practice(), &PracticeSession::practiceChanged, &listener,
                     [&told] { told << "practice"; });
    QObject::connect(&session, &WindowSession::assessmentChanged, &listener, [&told] { told << "assessment"; });
    QObject::connect(&session, &WindowSession::sampleLoaded, &listener, [&told] { told << "sample"; });
    // The connections are made only after the earlier moves, so told holds nothing but the news of
    // this move.
    act(move);
    // Joined into one string so a failure prints both sequences whole; a missing, extra or
    // reordered piece of news fails alike.
    QCOMPARE(told.join(", "), news.join(", "));
}

QTEST_MAIN(TestCaseSignals)
#include "tst_casesignals.moc"
