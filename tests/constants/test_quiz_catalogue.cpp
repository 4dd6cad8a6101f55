#include "constants/engine_constant.h"
#include "constants/picture_description.h"
#include "constants/quiz_constant.h"
#include "constants/sail_constant.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace {

struct QuizRow {
    const char* name;
    const QuizSet* set;
    const char* folder; // where its pictures come from
    int line_breaks;    // option texts shown on two lines
};

const std::array<QuizRow, 4> quizzes{{
    {"quiz1", &quiz_constant::quizzes[0], "media/UnterSegel/", 0},
    {"quiz2", &quiz_constant::quizzes[1], "media/UnterSegel/", 7},
    {"quiz3", &quiz_constant::quizzes[2], "media/UnterSegel/", 9},
    {"quiz4", &quiz_constant::quizzes[3], "media/UnterMotor/", 6},
}};

// A text as shown: decoded, and nothing lost to a broken byte sequence.
QString decoded(const char* text)
{
    if (!text)
        return {};
    return QString::fromUtf8(text);
}

// What a learner takes from a text: its numbers ("112,5") and its words of
// three letters or more, in lower case.
struct Tokens {
    QStringList numbers;
    QStringList words;
};

// The little words, the boat that "fährt" in every picture, the colours of a
// night picture and the wind every sail picture is drawn in: a picture has to
// say these to be seen at all, and they name no answer.
bool is_frame_word(const QString& word)
{
    static const QStringList little{
        "aber",  "als", "auch", "auf", "aus",  "bei",  "beim",  "bis",   "das",   "dass",  "dem",
        "den",   "der", "des",  "die", "ein",  "eine", "einem", "einen", "einer", "eines", "für",
        "fährt", "hat", "hier", "ist", "kann", "mit",  "nach",  "nicht", "noch",  "nur",   "oder",
        "sich",  "sie", "sind", "und", "vom",  "von",  "vor",   "wie",   "wird",  "zum",   "zur"};
    static const QStringList drawn{"rot", "grün", "weiß", "gelb", "blau", "schwarz", "wind"};
    if (little.contains(word))
        return true;
    for (const QString& stem : drawn)
        if (word.startsWith(stem) && word.size() - stem.size() <= 3)
            return true;
    return false;
}

Tokens tokens_of(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:,\\d+)?"));
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    const QString lower = text.toLower();
    Tokens tokens;
    for (const QRegularExpressionMatch& match : number.globalMatch(lower))
        tokens.numbers << match.captured();
    for (const QRegularExpressionMatch& match : word.globalMatch(lower))
        if (match.capturedLength() >= 3 && !is_frame_word(match.captured()))
            tokens.words << match.captured();
    return tokens;
}

// One word read as another: the same, bent ("grüne", "grünes"), or the head
// of a compound ("Seitenlicht" in "Backbord-Seitenlichter").
bool same_word(const QString& word, const QString& seen)
{
    if (word == seen)
        return true;
    if (word.size() < 4 || seen.size() < 4)
        return false;
    if (word.startsWith(seen) && word.size() - seen.size() <= 3)
        return true;
    const qsizetype at = seen.lastIndexOf(word);
    return at >= 0 && seen.size() - (at + word.size()) <= 3 && (at == 0 || word.size() >= 5);
}

// Whether `word` is among `seen`, also when it is taken apart there: the
// "Hecklicht" of "ein weißes Licht am Heck".
bool found_in(const QString& word, const QStringList& seen)
{
    for (const QString& one : seen)
        if (same_word(word, one))
            return true;
    for (const QString& first : seen) {
        if (first.size() < 3 || !word.startsWith(first))
            continue;
        const QString rest = word.mid(first.size());
        for (const char* link : {"", "s", "n", "e", "en", "es"}) {
            const QString head = rest.mid(qsizetype(qstrlen(link)));
            if (rest.startsWith(QLatin1String(link)) && head.size() >= 3 && seen.contains(head))
                return true;
        }
    }
    return false;
}

bool has_token(const Tokens& tokens, const QString& token, bool number)
{
    return number ? tokens.numbers.contains(token) : found_in(token, tokens.words);
}

// An option's text as it would stand in a sentence: no letter, no line break,
// no exclamation mark.
QString bare(const QString& option)
{
    QString text = option.mid(4).toLower().simplified();
    while (text.endsWith(QLatin1Char('!')))
        text.chop(1);
    return text;
}

// What in `seen` gives `answer` away to a learner choosing between it and
// `wrong`, or an empty string: the whole answer, or one of its numbers or
// words that the question does not already name and that sets the answer
// apart from a wrong option ("90" from "ca. 45 Grad!", "Hecklicht" from
// "Topplicht und 135°!").
QString what_gives_away(const QString& seen, const QString& question, const QString& answer,
                        const QStringList& wrong)
{
    if (seen.toLower().simplified().contains(bare(answer)))
        return QLatin1Char('"') + bare(answer) + QLatin1Char('"');
    const Tokens in_seen = tokens_of(seen);
    const Tokens in_question = tokens_of(question);
    const Tokens in_answer = tokens_of(answer.mid(4));
    QList<Tokens> in_wrong;
    for (const QString& option : wrong)
        in_wrong << tokens_of(option.mid(4));
    for (bool number : {true, false})
        for (const QString& token : number ? in_answer.numbers : in_answer.words) {
            if (has_token(in_question, token, number))
                continue;
            const bool everywhere =
                std::all_of(in_wrong.cbegin(), in_wrong.cend(),
                            [&](const Tokens& other) { return has_token(other, token, number); });
            if (!everywhere && has_token(in_seen, token, number))
                return token;
        }
    return {};
}

// The drawing a picture is rendered from.
QString svg_source(const QString& media_path)
{
    QString source = media_path;
    source.replace(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral(".svg"));
    return QStringLiteral(BOJARO_ART_DIR "/") + source;
}

// The words a drawing writes into itself: every <text> of it.
QString picture_text(const QString& svg)
{
    QFile file(svg);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader in(&file);
    while (!in.atEnd())
        if (in.readNext() == QXmlStreamReader::StartElement && in.name() == QLatin1String("text"))
            texts << in.readElementText(QXmlStreamReader::IncludeChildElements);
    return texts.join(QLatin1Char(' '));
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
    void matching_data();
    void matching();
    void pictures_keep_the_accepted_option_out_data();
    void pictures_keep_the_accepted_option_out();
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
        << "media/UnterSegel/Wind/amWind.png" << &sail_constant::lists[0] << 1;
    QTest::newRow("last sail picture")
        << "media/UnterSegel/Achtung/w015.png" << &sail_constant::lists[4] << 14;
    QTest::newRow("first engine picture")
        << "media/UnterMotor/Ausweichen/boat1.png" << &engine_constant::lists[0] << 0;
    QTest::newRow("last engine picture")
        << "media/UnterMotor/Schleusen/seas3.png" << &engine_constant::lists[4] << 2;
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
// Where the question asks for a name, neither those words nor what the picture
// writes into itself may give the name away: not the name, nor a word that
// tells it without any knowledge of lights or rules (a mooring line tells that a
// vessel lying still is made fast, not at anchor, a question mark that a tack is
// unclear, a tow line that a convoy is towed, a mesh under water that the gear
// is a net). The bank a vessel lies by may be named: it does not tell on which
// side the vessel shows its light, nor whether it lies at anchor.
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
    QTest::newRow("rule wind from port")
        << 1 << 4 << QStringList{"Wind von Backbord", "unklar", "?", "Fragezeichen"};
    QTest::newRow("broad reach") << 1 << 6 << QStringList{"Raum", "raum"};
    QTest::newRow("stern light") << 2 << 1 << QStringList{"Hecklicht"};
    QTest::newRow("stern through the wind") << 2 << 5 << QStringList{"Heck", "heck"};
    QTest::newRow("green to green") << 2 << 9 << QStringList{"zugewandt", "voraus", "Steuerbord"};
    QTest::newRow("towed convoy") << 3 << 2 << QStringList{"Schlepp", "schlepp", "Leine", "Trosse"};
    QTest::newRow("harmful cargo") << 3 << 3 << QStringList{"gesundheit", "Gesundheit"};
    QTest::newRow("lying still") << 3 << 4
                                 << QStringList{"Rundumlicht", "festgemacht", "Leine",     "Anker",
                                                "Fahrwasser",  "Poller",      "zugewandt", "still"};
    QTest::newRow("fishing vessel")
        << 3 << 6 << QStringList{"Fischer", "fischer", "Netz", "netz", "Geflecht", "gitter"};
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
    const char* picture = set.questionImage[std::size_t(question - 1)];
    const QString spoken = decoded(picture_description(picture));
    const QString written = picture_text(svg_source(decoded(picture)));
    for (const QString& word : answer_words)
        for (const auto& [where, text] : {std::pair{"description", spoken}, {"picture", written}})
            QVERIFY2(!text.contains(word),
                     qPrintable(word + QLatin1String(" in the ") + QLatin1String(where) +
                                QLatin1String(": ") + text));
}

void TestQuizCatalogue::matching_data()
{
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("options"); // A, B, C
    QTest::addColumn<int>("accepted");
    QTest::addColumn<QString>("given_away"); // empty: nothing
    const QString angle = QStringLiteral("Wie viel Grad liegt das Boot zum Wind?");
    const QStringList angles{"A - ca. 180 Grad!", "B - ca. 90 Grad!", "C - ca. 45 Grad!"};
    const QString light = QStringLiteral("Wie heißt das Licht Nummer 2, und über wie viel Grad?");
    const QStringList lights{"A - Topplicht und 135°!", "B - Hecklicht und 135°!",
                             "C - Hecklicht und 225°!"};
    const QStringList sails{"A - Die Segel ziehen voll!", "B - Die Segel stehen back!",
                            "C - Die Segel killen!"};
    const QStringList sidelights{"A - Sie sehen das rote \nBackbord-Seitenlicht voraus!",
                                 "B - Sie sehen das grüne \nSteuerbord-Seitenlicht voraus!",
                                 "C - Sie sehen das Topplicht und \ndie Seitenlichter voraus!"};
    QTest::newRow("the figure, written as degrees")
        << "Ein Bogen ist mit „ca. 90°“ beschriftet." << angle << angles << 1 << "90";
    QTest::newRow("a figure of a wrong option")
        << "Ein Bogen ist mit „ca. 45°“ beschriftet." << angle << angles << 1 << "";
    QTest::newRow("the name, taken apart")
        << "weißes Licht am Heck mit Bogen nach hinten" << light << lights << 1 << "hecklicht";
    QTest::newRow("the figure beside another name")
        << "ein weißes Licht vorn, (2) und „135°“" << light << lights << 1 << "135";
    QTest::newRow("lights by colour and place")
        << "ganz hinten ein weißes Licht, vorn rechts ein grünes" << light << lights << 1 << "";
    QTest::newRow("the whole answer") << "Großsegel und Fock: Die Segel killen."
                                      << "" << sails << 2 << "\"die segel killen\"";
    QTest::newRow("the answer's word, bent") << "Großsegel und Fock, beide killend"
                                             << "" << sails << 2 << "killen";
    QTest::newRow("sails every option names") << "Großsegel und Fock als Wellenlinien"
                                              << "" << sails << 2 << "";
    QTest::newRow("the side a light is on") << "an Steuerbord ein grünes Licht"
                                            << "" << sidelights << 1 << "steuerbord";
    QTest::newRow("a colour only") << "rechts ein grünes Licht"
                                   << "" << sidelights << 1 << "";
    QTest::newRow("a word the question names")
        << "Boot 4 nahe dem Steg"
        << "Was meldet er zum Schluss am Steg?"
        << QStringList{"A - Steg ist gefasst!", "B - Vorleine ist klar!", "C - Klar zum Anlegen!"}
        << 0 << "";
}

// The matching that holds every quiz picture to its question below finds an
// answer said in other forms and lets pass what a picture has to say.
void TestQuizCatalogue::matching()
{
    QFETCH(QString, seen);
    QFETCH(QString, question);
    QFETCH(QStringList, options);
    QFETCH(int, accepted);
    QFETCH(QString, given_away);
    QStringList wrong = options;
    const QString answer = wrong.takeAt(accepted);
    QCOMPARE(what_gives_away(seen, question, answer, wrong), given_away);
}

void TestQuizCatalogue::pictures_keep_the_accepted_option_out_data()
{
    QTest::addColumn<int>("quiz");
    QTest::addColumn<int>("question");
    for (int quiz = 0; quiz < 4; ++quiz)
        for (int question = 1; question <= 10; ++question)
            QTest::addRow("%s question %d", quizzes[std::size_t(quiz)].name, question)
                << quiz << question;
}

// A quiz picture is the lesson's picture: neither what it writes into itself
// nor what it says to a screen reader may tell the accepted option.
void TestQuizCatalogue::pictures_keep_the_accepted_option_out()
{
    QFETCH(int, quiz);
    QFETCH(int, question);
    const QuizSet& set = *quizzes[std::size_t(quiz)].set;
    const auto at = std::size_t(question - 1);
    const QString svg = svg_source(decoded(set.questionImage[at]));
    QVERIFY2(QFile::exists(svg), qPrintable(svg));
    const QString written = picture_text(svg);
    const QString spoken = decoded(picture_description(set.questionImage[at]));
    for (Option option : all_options) {
        if (!set.accepts(at, option))
            continue;
        QStringList wrong;
        for (Option other : all_options)
            if (!set.accepts(at, other))
                wrong << decoded(set.answer(at, other));
        const QString answer = decoded(set.answer(at, option));
        const QString asked = decoded(set.question[at]);
        for (const auto& [where, text] : {std::pair{"picture", written}, {"description", spoken}}) {
            const QString found = what_gives_away(text, asked, answer, wrong);
            QVERIFY2(found.isEmpty(),
                     qPrintable(QStringLiteral("%1 gives %2 of \"%3\" away: %4")
                                    .arg(QLatin1String(where), found, answer.simplified(), text)));
        }
    }
}

QTEST_GUILESS_MAIN(TestQuizCatalogue)
#include "test_quiz_catalogue.moc"
