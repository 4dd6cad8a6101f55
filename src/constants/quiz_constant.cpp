#include "quiz_constant.h"

// Question texts stay within 65 characters; the question label wraps them.
// Option texts fill an answer button of 255 × 40: one line, or two lines split
// by "\n" with a blank before the break, each line short enough for Arial 10.

namespace quiz_constant {
namespace {

// clang-format off
using enum Option;

// Quiz 1: easy questions on the sail lessons.

constexpr std::array questionOneImage{
    "media/UnterSegel/Wind/amWind.png",
    "media/UnterSegel/Manoever/command5.png",
    "media/UnterSegel/Ausweichen/rule1.png",
    "media/UnterSegel/Wind/imWind.png",
    "media/UnterSegel/Wind/vormWind.png",
    "media/UnterSegel/Manoever/command2.png",
    "media/UnterSegel/Manoever/command4.png",
    "media/UnterSegel/Manoever/command1.png",
    "media/UnterSegel/Wind/halbWind.png",
    "media/UnterSegel/Wind/imWind.png",
};

constexpr std::array questionOne{
    "Welcher Kurs zum Wind wird hier gezeigt?",
    "Welches Manöver fährt Boot 4 hier?",
    "Wie heißt die hier gezeigte Ausweichregel?",
    "Was passiert hier mit den Segeln?",
    "Wie nennt man diese Segelstellung umgangssprachlich?",
    "Wie heißt dieses Manöver?",
    "Wie heißt die Wende beim Mensch-über-Bord-Manöver noch?",
    "Welches Manöver am Steg wird hier gezeigt?",
    "Wie viel Grad liegt das Boot ungefähr zur gezeigten Windrichtung?",
    "Was ist zu tun, damit wieder Wind in die Segel kommt?",
};

constexpr std::array answerOneA{
    "A - Am Wind!",
    "A - Einen Aufschießer!",
    "A - Lee vor Luv!",
    "A - Die Segel ziehen voll!",
    "A - Spinnaker!",
    "A - Die Halse!",
    "A - Die Y-Wende!",
    "A - Das Anlegen am Steg!",
    "A - ca. 180 Grad!",
    "A - Anluven!",
};

constexpr std::array answerOneB{
    "B - Halber Wind!",
    "B - Eine Halse!",
    "B - Luv vor Lee!",
    "B - Die Segel stehen back!",
    "B - Raumschots!",
    "B - Das Beidrehen!",
    "B - Das Anlegen!",
    "B - Das Ablegen vom Steg!",
    "B - ca. 90 Grad!",
    "B - Abfallen!",
};

constexpr std::array answerOneC{
    "C - Im Wind!",
    "C - Eine Wende!",
    "C - Rechts vor links!",
    "C - Die Segel killen!",
    "C - Butterfly!",
    "C - Die Wende!",
    "C - Die Q-Wende!",
    "C - Das Beidrehen!",
    "C - ca. 45 Grad!",
    "C - Die Segel dichtholen!",
};

constexpr auto answerOneAccepted = std::to_array<OptionSet>({A, A, A, C, C, C, C, B, B, B});

// Quiz 2: harder questions on the sail lessons.

constexpr std::array questionTwoImage{
    "media/UnterSegel/Wind/amWind.png",
    "media/UnterSegel/Manoever/command1.png",
    "media/UnterSegel/Manoever/command3.png",
    "media/UnterSegel/Ausweichen/rule3.png",
    "media/UnterSegel/Manoever/command4.png",
    "media/UnterSegel/Wind/raumWind.png",
    "media/UnterSegel/Ausweichen/rule2.png",
    "media/UnterSegel/Ausweichen/rule4.png",
    "media/UnterSegel/Manoever/command5.png",
    "media/UnterSegel/Manoever/command5.png",
};

constexpr std::array questionTwo{
    "Wie stehen die Segel auf dem Kurs am Wind?",
    "Wie lautet das erste Kommando beim Ablegen?",
    "Was ist bei der Halse zu beachten?",
    "Welche Ausweichregel wird hier gezeigt?",
    "Was ist bei Boot 6 geschehen?",
    "Wie heißt dieser Kurs zum Wind?",
    "Warum hat Boot B Vorfahrt?",
    "Was passiert hier mit Boot A?",
    "Was ist nach dem Aufschießer zu beachten?",
    "Was meldet der Vorschiffsmann zum Schluss beim Anlegen am Steg?",
};

constexpr std::array answerTwoA{
    "A - Die Segel sind weit aufgefiert!",
    "A - Klar zum Ablegen!",
    "A - Dass der Großbaum nicht \nunkontrolliert die Seite wechselt!",
    "A - Lee vor Luv!",
    "A - Es fährt gerade \ndie Q-Wende!",
    "A - Halber Wind!",
    "A - Weil Boot B den Wind von \nSteuerbord hat!",
    "A - Boot A weicht aus!",
    "A - Die Pinne in Lee lassen!",
    "A - Steg ist gefasst!",
};

constexpr std::array answerTwoB{
    "B - Die Segel sind dichtgeholt!",
    "B - Los die Vorleine!",
    "B - Dass die Segel killen!",
    "B - Wind von Steuerbord vor Backbord!",
    "B - Es ist aufgeschossen und hat \ndie Person gefasst!",
    "B - Vor dem Wind!",
    "B - Weil Boot B den Wind von \nBackbord hat!",
    "B - Boot A ist manövrierunfähig!",
    "B - Mit der Pinne gegensteuern!",
    "B - Vorleine ist klar!",
};

constexpr std::array answerTwoC{
    "C - Die Segel killen!",
    "C - Fock back!",
    "C - Dass die Fock dichtgeholt ist!",
    "C - Wind von Backbord, Luvboot unklar!",
    "C - Es hat gehalst und läuft \nvor dem Wind ab!",
    "C - Raumer Wind!",
    "C - Weil Boot A den Wind von \nSteuerbord hat!",
    "C - Boot A überholt!",
    "C - Die Pinne loslassen!",
    "C - Klar zum Anlegen!",
};

constexpr auto answerTwoAccepted = std::to_array<OptionSet>({B, A, A, C, B, C, A, A | C, B, A});

// Quiz 3: the hardest questions on the sail lessons.

constexpr std::array questionThreeImage{
    "media/UnterSegel/Positionslichter/light1.png",
    "media/UnterSegel/Wind/raumWind.png",
    "media/UnterSegel/Manoever/command4.png",
    "media/UnterSegel/Positionslichter/light3.png",
    "media/UnterSegel/Manoever/command3.png",
    "media/UnterSegel/Ausweichen/rule3.png",
    "media/UnterSegel/Manoever/command5.png",
    "media/UnterSegel/Wind/halbWind.png",
    "media/UnterSegel/Positionslichter/light2.png",
    "media/UnterSegel/Manoever/command4.png",
};

constexpr std::array questionThree{
    "Wie heißt das Licht Nummer 2, und über wie viel Grad scheint es?",
    "Wie kommt man von diesem Kurs auf halben Wind?",
    "Mit welchem Kommando wird auch bei der Q-Wende gewendet?",
    "Welche Lichter sehen Boot A und Boot B voraus?",
    "Was geht bei der Halse (Boot 5) durch den Wind?",
    "Wie weicht Boot A hier aus?",
    "Was kommt, nachdem der Schiffsführer „Klar bei Vorleine!“ sagt?",
    "Was ist zu tun, um eine Halse einzuleiten?",
    "Warum dürfen Boot A und Boot B den Kurs beibehalten?",
    "Warum vermeidet man beim Mensch-über-Bord-Manöver die Halse?",
};

constexpr std::array answerThreeA{
    "A - Topplicht und 135°!",
    "A - Anluven bis ca. 90 Grad \nzum Wind!",
    "A - Ree, Ruder nach Lee!",
    "A - Nur das rote \nBackbord-Seitenlicht!",
    "A - Der Bug!",
    "A - Boot A fährt eine Wende!",
    "A - Los die Vorleine!",
    "A - Abfallen!",
    "A - Sie sehen das rote \nBackbord-Seitenlicht voraus!",
    "A - Der Baum kann heftig überkommen!",
};

constexpr std::array answerThreeB{
    "B - Hecklicht und 135°!",
    "B - Abfallen bis ca. 90 Grad \nzum Wind!",
    "B - Rund achtern!",
    "B - Nur das grüne \nSteuerbord-Seitenlicht!",
    "B - Erst der Bug, dann das Heck!",
    "B - Boot A fährt eine Halse!",
    "B - Vorleine ist klar!",
    "B - Anluven!",
    "B - Sie sehen das grüne \nSteuerbord-Seitenlicht voraus!",
    "B - Die Halse dauert länger!",
};

constexpr std::array answerThreeC{
    "C - Hecklicht und 225°!",
    "C - Wenden und die Segel \ndichtholen!",
    "C - Klar zum Beidrehen!",
    "C - Das Topplicht und das grüne \nund rote Seitenlicht!",
    "C - Das Heck!",
    "C - Boot A dreht bei!",
    "C - Steg ist gefasst!",
    "C - Die Fock backhalten!",
    "C - Sie sehen das Topplicht und \ndie Seitenlichter voraus!",
    "C - Bei der Halse killen die Segel!",
};

constexpr auto answerThreeAccepted = std::to_array<OptionSet>({B, A, A, C, C, A, B, A, B, A});

// Quiz 4: boating under engine: commercial vessels, signals, bridges and locks.

constexpr std::array questionFourImage{
    "media/UnterMotor/Berufsschiffe/ship1.png",
    "media/UnterMotor/Berufsschiffe/ship3.png",
    "media/UnterMotor/Berufsschiffe/ship6.png",
    "media/UnterMotor/TagNacht/sign2.png",
    "media/UnterMotor/TagNacht/sign6.png",
    "media/UnterMotor/TagNacht/sign9.png",
    "media/UnterMotor/Bruecke/bridge3.png",
    "media/UnterMotor/Bruecke/bridge1.png",
    "media/UnterMotor/Schleusen/seas1.png",
    "media/UnterMotor/Schleusen/seas2.png",
};

constexpr std::array questionFour{
    "Bis wie viel Meter hat dieses Schiff?",
    "Was zeigen diese Lichter an?",
    "Was zeigen die beiden blauen Lichter an?",
    "Was macht das Fahrzeug A?",
    "Was ist bei der roten Flagge zu beachten?",
    "Um welches stillliegende Fahrzeug handelt es sich?",
    "Was zeigt uns die Brücke B?",
    "Was zeigen diese Zeichen an?",
    "Was zeigt uns das Signal 5?",
    "Was zeigt das Signal bei Nummer 1?",
};

constexpr std::array answerFourA{
    "A - Bis 110 Meter!",
    "A - Einen Schleppverband!",
    "A - Gesundheitsschädliche Stoffe, \nbeim Stillliegen 50 m Abstand!",
    "A - Es hat Vorrang an der Schleuse!",
    "A - Nichts!",
    "A - Ein Fahrzeug vor Anker!",
    "A - Vorgeschriebene Durchfahrt!",
    "A - Frei für Kleinfahrzeuge ohne Motor!",
    "A - Schleuse außer Betrieb!",
    "A - Ausfahrt erlaubt!",
};

constexpr std::array answerFourB{
    "B - Bis 45 Meter!",
    "B - Einen Schubverband!",
    "B - Explosive Stoffe, beim \nStillliegen 100 m Abstand!",
    "B - Es liegt still: Rundumlicht zum Ufer!",
    "B - Volle Fahrt!",
    "B - Ein schwimmendes Gerät!",
    "B - Empfohlen, ohne Gegenverkehr!",
    "B - Durchfahrt verboten!",
    "B - Keine Einfahrt – \nÖffnung wird vorbereitet!",
    "B - Ausfahrt verboten!",
};

constexpr std::array answerFourC{
    "C - Bis 220 Meter!",
    "C - Gekuppelte Fahrzeuge!",
    "C - Entzündbare Stoffe, beim \nStillliegen 10 m Abstand!",
    "C - Es liegt still: Rundumlicht \nzur Fahrwasserseite!",
    "C - Gegen Sog und Wellenschlag \nschützen, rote Flagge: gesperrt!",
    "C - Ein Fischereifahrzeug mit Netzen!",
    "C - Empfohlen, mit Gegenverkehr!",
    "C - Gesperrt nur für Kleinfahrzeuge!",
    "C - Einfahrt frei!",
    "C - Einfahrt verboten!",
};

constexpr auto answerFourAccepted = std::to_array<OptionSet>({A, A, A, C, C, C, C, B, B, B});

// clang-format on

} // namespace

constexpr std::array<QuizSet, 4> quizzes{
    make_quiz_set(questionOneImage, questionOne, answerOneA, answerOneB, answerOneC,
                  answerOneAccepted),
    make_quiz_set(questionTwoImage, questionTwo, answerTwoA, answerTwoB, answerTwoC,
                  answerTwoAccepted),
    make_quiz_set(questionThreeImage, questionThree, answerThreeA, answerThreeB, answerThreeC,
                  answerThreeAccepted),
    make_quiz_set(questionFourImage, questionFour, answerFourA, answerFourB, answerFourC,
                  answerFourAccepted),
};

} // namespace quiz_constant
