/*
 * Checks the sail and engine lesson catalogues against tables written out here. The data functions
 * build each list's expected picture file names with numbering loops and pair them with the list's
 * folder and titles. lists() then walks every entry, comparing its picture path and title and
 * holding its three texts to shape and length limits. The sign-code test reads each lesson text
 * with Qt's line-breaking rules, so that a sign code can never be split at the end of a justified
 * line.
 */
#include "constants/engine_constant.h"
#include "constants/sail_constant.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextBoundaryFinder>

class TestTopicCatalogue : public QObject {
    Q_OBJECT
private slots:
    void lists_data();
    void lists();
    void sign_codes_stay_whole_data();
    void sign_codes_stay_whole();
};

void TestTopicCatalogue::lists_data()
{
    QTest::addColumn<const TopicList*>("list");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("folder");
    // A single title means every entry of that list carries the same headline, as with the fifteen
    // sign pictures.
    QTest::addColumn<QStringList>("titles"); // one per entry, or one for all
    QTest::addColumn<QStringList>("files");
    // Each list holds the bare file names in entry order; the folder is joined on only when
    // compared.
    QStringList commands, rules, lights, signs, boats, ships, tagnacht, bridges, locks;
    for (int i = 1; i <= 6; ++i)
        commands << QStringLiteral("command%1.png").arg(i);
    for (int i = 1; i <= 4; ++i)
        rules << QStringLiteral("rule%1.png").arg(i);
    for (int i = 1; i <= 3; ++i) {
        lights << QStringLiteral("light%1.png").arg(i);
        boats << QStringLiteral("boat%1.png").arg(i);
        locks << QStringLiteral("seas%1.png").arg(i);
    }
    // Sign files are padded to three digits: i = 1 gives "w001.png" and i = 15 gives "w015.png".
    for (int i = 1; i <= 15; ++i)
        signs << QStringLiteral("w%1.png").arg(i, 3, 10, QLatin1Char('0'));
    for (int i = 1; i <= 10; ++i)
        ships << QStringLiteral("ship%1.png").arg(i);
    for (int i = 1; i <= 11; ++i)
        tagnacht << QStringLiteral("sign%1.png").arg(i);
    for (int i = 1; i <= 5; ++i)
        bridges << QStringLiteral("bridge%1.png").arg(i);

    // The sail lists give one title per entry; the engine lists give a single shared title.
    QTest::newRow("sail One") << &sail_constant::lists[0] << 5 << "media/UnterSegel/Wind/"
                              << QStringList{"Im Wind", "Am Wind", "Halber Wind", "Raumer Wind",
                                             "Vor dem Wind"}
                              << QStringList{"imWind.png", "amWind.png", "halbWind.png",
                                             "raumWind.png", "vormWind.png"};
    QTest::newRow("sail Two") << &sail_constant::lists[1] << 6 << "media/UnterSegel/Manoever/"
                              << QStringList{"Ablegen (Steg)",   "Die Wende",      "Die Halse",
                                             "Mensch über Bord", "Anlegen (Steg)", "Beidrehen"}
                              << commands;
    QTest::newRow("sail Three") << &sail_constant::lists[2] << 4 << "media/UnterSegel/Ausweichen/"
                                << QStringList{"Lee vor Luv", "Wind von Steuerbord vor Backbord",
                                               "Wind von Backbord, Luvboot unklar",
                                               "Überholer hält sich frei"}
                                << rules;
    QTest::newRow("sail Four") << &sail_constant::lists[3] << 3
                               << "media/UnterSegel/Positionslichter/"
                               << QStringList{"Lichter und Sichtwinkel",
                                              "Kurs halten: Grün an Grün",
                                              "Gegenkurs: nach Steuerbord"}
                               << lights;
    QTest::newRow("sail Five") << &sail_constant::lists[4] << 15 << "media/UnterSegel/Achtung/"
                               << QStringList{"Schifffahrtszeichen"} << signs;
    QTest::newRow("engine One") << &engine_constant::lists[0] << 3 << "media/UnterMotor/Ausweichen/"
                                << QStringList{"Ausweichregel"} << boats;
    QTest::newRow("engine Two") << &engine_constant::lists[1] << 10
                                << "media/UnterMotor/Berufsschiffe/"
                                << QStringList{"Berufsschiffe (nachts)"} << ships;
    QTest::newRow("engine Three") << &engine_constant::lists[2] << 11
                                  << "media/UnterMotor/TagNacht/"
                                  << QStringList{"Tag- & Nachtsignale"} << tagnacht;
    QTest::newRow("engine Four") << &engine_constant::lists[3] << 5 << "media/UnterMotor/Bruecke/"
                                 << QStringList{"Brücken/Wehre"} << bridges;
    QTest::newRow("engine Five") << &engine_constant::lists[4] << 3 << "media/UnterMotor/Schleusen/"
                                 << QStringList{"Schleusen"} << locks;
}

void TestTopicCatalogue::lists()
{
    QFETCH(const TopicList*, list);
    QFETCH(int, entries);
    QFETCH(QString, folder);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, files);
    // The count is checked first, and a failing QCOMPARE returns, so the loop never reads past the
    // end of the list.
    QCOMPARE(int(list->size()), entries);
    for (int i = 0; i < entries; ++i) {
        const auto at = std::size_t(i);
        QCOMPARE(QString::fromUtf8(list->image[at]), folder + files[i]);
        // With one title in the row, e.g. "Schifffahrtszeichen", entries 0 to 14 are all compared
        // with that title.
        QCOMPARE(QString::fromUtf8(list->title[at]), titles.size() == 1 ? titles[0] : titles[i]);
        const QString title = QString::fromUtf8(list->title[at]);
        const QString text = QString::fromUtf8(list->describe[at]);
        // What the picture shows, for a screen reader: said in words, not its headline again.
        const QString seen = QString::fromUtf8(list->image_describe[at]);
        // A screen reader would otherwise just hear the headline a second time instead of a
        // description.
        QVERIFY2(seen != title, qPrintable(seen));
        // Title, lesson text and picture description must each be non-empty, have no outer
        // whitespace and stay on one line.
        for (const QString& t : {title, text, seen}) {
            QVERIFY2(!t.isEmpty(), qPrintable(QStringLiteral("entry %1 empty").arg(i + 1)));
            QVERIFY2(t == t.trimmed(), qPrintable(t));
            QVERIFY2(!t.contains(QLatin1Char('\n')), qPrintable(t));
        }
        // Both limits are counted in QString units (UTF-16), not in bytes of the UTF-8 source.
        QVERIFY2(title.size() <= 33, qPrintable(title));
        QVERIFY2(text.size() <= 289,
                 qPrintable(QStringLiteral("%1 characters: %2").arg(text.size()).arg(text)));
    }
}

void TestTopicCatalogue::sign_codes_stay_whole_data()
{
    QTest::addColumn<const TopicList*>("list");
    QTest::newRow("sail Five") << &sail_constant::lists[4];
    QTest::newRow("engine Three") << &engine_constant::lists[2];
    QTest::newRow("engine Four") << &engine_constant::lists[3];
}

// A sign code such as "E.11" or "A.5.1" is read as one word: a justified
// lesson text never ends a line after its letter and point.
void TestTopicCatalogue::sign_codes_stay_whole()
{
    QFETCH(const TopicList*, list);
    // Matches a capital A to E, a point, an optional U+2060 word joiner, then a digit followed by
    // digits, points or lower-case letters, e.g. "E.11" or "A.5.1".
    static const QRegularExpression code(QStringLiteral("\\b[A-E]\\.\\x{2060}?[0-9][0-9.a-z]*"));
    int codes = 0;
    for (const char* describe : list->describe) {
        const QString text = QString::fromUtf8(describe);
        // The finder gives the places where Unicode line breaking allows a text to be wrapped.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (const QRegularExpressionMatch& match : code.globalMatch(text)) {
            ++codes;
            // Starting at the code's first character, the next allowed break must lie at or beyond
            // the code's end; a break found right after "E." in "E.11" fails, and the message
            // shows the piece that would be left on the line.
            breaks.setPosition(int(match.capturedStart()));
            const int next = int(breaks.toNextBoundary());
            QVERIFY2(
                next >= int(match.capturedEnd()),
                qPrintable(QStringLiteral("%1 breaks after \"%2\"")
                               .arg(match.captured(), text.mid(match.capturedStart(),
                                                               next - match.capturedStart()))));
        }
    }
    // Keeps the test from passing without checking anything: each of the three lists must contain
    // at least one sign code.
    QVERIFY(codes > 0);
}

// Builds no widgets, so a GUI-less test application is enough.
QTEST_GUILESS_MAIN(TestTopicCatalogue)
#include "test_topic_catalogue.moc"
