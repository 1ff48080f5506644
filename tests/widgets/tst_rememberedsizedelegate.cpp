// A remembered size is the style's own: rows of word-wrapped texts measured
// as a list narrows and widens (its scroll bar coming and going) measure as a
// plain item delegate measures them at each width.

#include "widgets/RememberedSizeDelegate.h"

#include <QListWidget>
#include <QTest>

class TestRememberedSizeDelegate : public QObject {
    Q_OBJECT

private slots:
    void sizesAreTheStylesAtEachWidth_data();
    void sizesAreTheStylesAtEachWidth();
};

void TestRememberedSizeDelegate::sizesAreTheStylesAtEachWidth_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("narrowing") << QList<int>{320, 300, 260, 200, 120};
    QTest::newRow("narrowing a pixel at a time") << QList<int>{251, 250, 249, 248, 247, 246};
    QTest::newRow("widening") << QList<int>{120, 200, 260, 300};
    QTest::newRow("back and forth") << QList<int>{300, 283, 300, 283, 240, 300, 120, 283};
}

void TestRememberedSizeDelegate::sizesAreTheStylesAtEachWidth()
{
    QFETCH(QList<int>, widths);
    QListWidget list;
    list.setWordWrap(true);
    // Texts of every length, so that at each width some lines end just within it and some just beyond.
    const QString words = QStringLiteral("Incorrect: this was a partly compensated respiratory acidosis, you answered "
                                         "a metabolic alkalosis with an oxygenation grade of mild hypoxemia");
    for (qsizetype length = 1; length <= words.size(); ++length)
        list.addItem(
            QStringLiteral("%1\npH 7.%2 / PaCO2 %3 mmHg").arg(words.left(length)).arg(length).arg(30 + length));
    const RememberedSizeDelegate remembered;
    const QStyledItemDelegate plain;
    for (const int width : widths) {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.features = QStyleOptionViewItem::WrapText;
        option.rect = QRect(0, 0, width, 100);
        for (int row = 0; row < list.count(); ++row) {
            const QModelIndex index = list.model()->index(row, 0);
            QCOMPARE(remembered.sizeHint(option, index), plain.sizeHint(option, index));
        }
    }
}

QTEST_MAIN(TestRememberedSizeDelegate)
#include "tst_rememberedsizedelegate.moc"
