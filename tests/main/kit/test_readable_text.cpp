// The text a learner reads and a screen reader walks: it keeps within its space
// as a label does, and shows the text cursor once the pointer moves over it.
#include "main/kit/readable_text.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextDocument>

class TestReadableText : public QObject {
    Q_OBJECT
private slots:
    void fits_across_and_down_data();
    void fits_across_and_down();
    void text_cursor_comes_with_the_pointer();
};

void TestReadableText::fits_across_and_down_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("fits") << QStringLiteral("Ein kurzer Satz.") << false;
    // One word wider than the text: no line break can help it.
    QTest::newRow("too wide") << QStringLiteral("Binnenschifffahrtsstraße") << true;
    QTest::newRow("too tall") << QStringLiteral("Eins zwei drei vier fünf sechs sieben acht neun "
                                                "zehn elf zwölf dreizehn vierzehn.")
                              << true;
}

// A readable text keeps within its space both across and down, as a label does.
void TestReadableText::fits_across_and_down()
{
    QFETCH(QString, text);
    QFETCH(bool, shrinks);
    ReadableText readable(nullptr, "fixture", {0, 0, 150, 60});
    readable.show_text(text, {11});
    QCOMPARE(readable.point_size() < 11, shrinks);
    QCOMPARE(readable.font().pointSize(), readable.point_size());
    QVERIFY(readable.document()->idealWidth() <= 150);
    QVERIFY(readable.document()->size().height() <= 60);
}

// The I-beam is read from the cursor theme only once the pointer moves over the
// text, not while the window opens.
void TestReadableText::text_cursor_comes_with_the_pointer()
{
    ReadableText readable(nullptr, "fixture", {0, 0, 150, 60});
    readable.show_text(QStringLiteral("Ein kurzer Satz."), {11});
    readable.show();
    QWidget* viewport = readable.viewport();
    QVERIFY(!viewport->testAttribute(Qt::WA_SetCursor));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QVERIFY(viewport->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);
}

QTEST_MAIN(TestReadableText)
#include "test_readable_text.moc"
