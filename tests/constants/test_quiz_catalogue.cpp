#include "constants/engine_constant.h"
#include "constants/picture_description.h"
#include "constants/quiz_constant.h"
#include "constants/sail_constant.h"

#include <QString>
#include <QTest>

#include <array>

namespace {

struct QuizRow {
    const char* name;
    const QuizSet* set;
    const char* folder; // where its pictures come from
    int line_breaks;    // option texts shown on two lines
};

const std::array<QuizRow, 4> quizzes{{
    {"quiz1", &quiz_constant::quizOne, "media/UnterSegel/", 0},
    {"quiz2", &quiz_constant::quizTwo, "media/UnterSegel/", 7},
    {"quiz3", &quiz_constant::quizThree, "media/UnterSegel/", 9},
    {"quiz4", &quiz_constant::quizFour, "media/UnterMotor/", 6},
}};

// A text as shown: decoded, and nothing lost to a broken byte sequence.
QString decoded(const char* text)
{
    if (!text)
        return {};
    return QString::fromUtf8(text);
}

} // namespace

class TestQuizCatalogue : public QObject {
    Q_OBJECT
private slots:
    void sets_data();
    void sets();
    void picture_descriptions_data();
    void picture_descriptions();
    void descriptions_keep_the_answer_out_data();
    void descriptions_keep_the_answer_out();
};

void TestQuizCatalogue::sets_data()
{
    QTest::addColumn<int>("quiz");
    for (int quiz = 0; quiz < 4; ++quiz)
        QTest::addRow("%s", quizzes[std::size_t(quiz)].name) << quiz;
}

void TestQuizCatalogue::sets()
{
    QFETCH(int, quiz);
    const QuizRow& row = quizzes[std::size_t(quiz)];
    const QuizSet& set = *row.set;

    for (std::size_t size : {set.questionImage.size(), set.question.size(), set.answerA.size(),
                             set.answerB.size(), set.answerC.size(), set.answerAccepted.size()})
        QCOMPARE(size, std::size_t(10));

    int line_breaks = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const QString where = QStringLiteral("question %1").arg(i + 1);

        const QString picture = decoded(set.questionImage[i]);
        QVERIFY2(picture.startsWith(QLatin1String(row.folder)), qPrintable(where));
        // A quiz shows no picture of its own, only lesson pictures.
        QVERIFY2(picture_description(set.questionImage[i]),
                 qPrintable(where + QLatin1String(": ") + picture));

        const QString question = decoded(set.question[i]);
        QVERIFY2(!question.isEmpty(), qPrintable(where));
        QVERIFY2(!question.contains(QChar::ReplacementCharacter), qPrintable(where));
        QVERIFY2(!question.contains(QLatin1Char('\n')), qPrintable(where));
        QVERIFY2(question.size() <= 65, qPrintable(where + QLatin1String(": ") + question));
        QCOMPARE(question, question.trimmed());

        for (Option option : all_options) {
            const QString text = decoded(set.answer(i, option));
            const QString prefix = QStringLiteral("%1 - ").arg(QChar(u'A' + int(option)));
            const QString what = where + QLatin1String(": ") + text;
            QVERIFY2(text.startsWith(prefix) && text.size() > prefix.size(), qPrintable(what));
            QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(what));
            const qsizetype breaks = text.count(QLatin1Char('\n'));
            QVERIFY2(breaks <= 1, qPrintable(what));
            if (breaks == 1) {
                const qsizetype at = text.indexOf(QLatin1Char('\n'));
                QVERIFY2(text.at(at - 1) == QLatin1Char(' '), qPrintable(what));
                QVERIFY2(at + 1 < text.size() && text.at(at + 1) != QLatin1Char(' '),
                         qPrintable(what));
            }
            line_breaks += int(breaks);
        }
    }
    QCOMPARE(line_breaks, row.line_breaks);
}

void TestQuizCatalogue::picture_descriptions_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<const TopicList*>("lesson"); // none: no lesson shows it
    QTest::addColumn<int>("entry");
    QTest::newRow("second sail picture")
        << "media/UnterSegel/Wind/amWind.png" << &sail_constant::listOne << 1;
    QTest::newRow("last sail picture")
        << "media/UnterSegel/Achtung/w015.png" << &sail_constant::listFive << 14;
    QTest::newRow("first engine picture")
        << "media/UnterMotor/Ausweichen/boat1.png" << &engine_constant::listOne << 0;
    QTest::newRow("last engine picture")
        << "media/UnterMotor/Schleusen/seas3.png" << &engine_constant::listFive << 2;
    QTest::newRow("no lesson picture")
        << "media/Quiz/quizRestart.png" << static_cast<const TopicList*>(nullptr) << 0;
    QTest::newRow("part of a lesson picture's path")
        << "media/UnterSegel/Wind/amWind" << static_cast<const TopicList*>(nullptr) << 0;
}

// A picture is described in the words its lesson gives it beside that very
// entry, and a path that no lesson shows has no description.
void TestQuizCatalogue::picture_descriptions()
{
    QFETCH(QString, picture);
    QFETCH(const TopicList*, lesson);
    QFETCH(int, entry);
    const QByteArray path = picture.toUtf8();
    const char* described =
        picture_description(std::string_view(path.constData(), std::size_t(path.size())));
    if (!lesson) {
        QCOMPARE(described, nullptr);
        return;
    }
    QCOMPARE(QString::fromUtf8(lesson->image[std::size_t(entry)]), picture);
    QCOMPARE(decoded(described), decoded(lesson->image_describe[std::size_t(entry)]));
}

// A quiz picture is described to a screen reader in the words of its lesson.
// Where the question asks for a name, those words say what is seen and must
// not give the name away.
void TestQuizCatalogue::descriptions_keep_the_answer_out_data()
{
    QTest::addColumn<int>("quiz");
    QTest::addColumn<int>("question");
    QTest::addColumn<QStringList>("answer_words");
    QTest::newRow("course close-hauled") << 0 << 1 << QStringList{"Am Wind", "am Wind"};
    QTest::newRow("boat 4 shoots up") << 0 << 2 << QStringList{"Aufschie", "aufschie"};
    QTest::newRow("leeward rule") << 0 << 3 << QStringList{"Lee", "Luv"};
    QTest::newRow("sails luff") << 0 << 4 << QStringList{"killen"};
    QTest::newRow("goose-winged") << 0 << 5 << QStringList{"Butterfly", "Schmetterling"};
    QTest::newRow("the tack") << 0 << 6 << QStringList{"Wende"};
    QTest::newRow("Q-turn") << 0 << 7 << QStringList{"Q-Wende"};
    QTest::newRow("casting off") << 0 << 8 << QStringList{"Ablegen", "ablegen"};
    QTest::newRow("rule wind from port") << 1 << 4 << QStringList{"Wind von Backbord", "unklar"};
    QTest::newRow("broad reach") << 1 << 6 << QStringList{"Raum", "raum"};
    QTest::newRow("stern light") << 2 << 1 << QStringList{"Hecklicht"};
    QTest::newRow("jib first") << 2 << 5 << QStringList{"zuerst"};
    QTest::newRow("green to green") << 2 << 9 << QStringList{"zugewandt", "voraus", "Steuerbord"};
    QTest::newRow("towed convoy") << 3 << 2 << QStringList{"Schlepp", "schlepp"};
    QTest::newRow("harmful cargo") << 3 << 3 << QStringList{"gesundheit", "Gesundheit"};
    QTest::newRow("lying still") << 3 << 4 << QStringList{"Rundumlicht"};
    QTest::newRow("fishing vessel") << 3 << 6 << QStringList{"Fischer", "fischer"};
    QTest::newRow("recommended passage") << 3 << 7 << QStringList{"mpfohlen", "Gegenverkehr"};
    QTest::newRow("passage prohibited") << 3 << 8 << QStringList{"verboten", "Verbot"};
    QTest::newRow("opening prepared") << 3 << 9 << QStringList{"vorbereitet", "Öffnung"};
    QTest::newRow("exit prohibited") << 3 << 10 << QStringList{"verboten", "Ausfahrt"};
}

void TestQuizCatalogue::descriptions_keep_the_answer_out()
{
    QFETCH(int, quiz);
    QFETCH(int, question);
    QFETCH(QStringList, answer_words);
    const QuizSet& set = *quizzes[std::size_t(quiz)].set;
    const QString seen = decoded(picture_description(set.questionImage[std::size_t(question - 1)]));
    for (const QString& word : answer_words)
        QVERIFY2(!seen.contains(word), qPrintable(word + QLatin1String(" in: ") + seen));
}

QTEST_GUILESS_MAIN(TestQuizCatalogue)
#include "test_quiz_catalogue.moc"
