#include "sail_constant.h"

// Lesson texts for sailing on inland waterways. Headlines stay within 33
// characters and descriptions within 289, one paragraph each, so they fit their labels.
// A sign code carries a word joiner (\u2060) after its point: the line breaker
// would otherwise end a wrapped line at "E." and carry "11" to the next.

namespace sail_constant {
namespace {

// clang-format off
constexpr std::array itemOneImage{
    "media/UnterSegel/Wind/imWind.png",
    "media/UnterSegel/Wind/amWind.png",
    "media/UnterSegel/Wind/halbWind.png",
    "media/UnterSegel/Wind/raumWind.png",
    "media/UnterSegel/Wind/vormWind.png",
};

constexpr std::array itemOneTitle{
    "Im Wind",
    "Am Wind",
    "Halber Wind",
    "Raumer Wind",
    "Vor dem Wind",
};

constexpr std::array itemOneDescribe{
    "Das Boot steht mit dem Bug genau gegen den Wind: Der Bug zeigt dorthin, woher der Wind kommt. Die Segel killen, das Boot verliert Fahrt. Erst durch Abfallen kommt wieder Wind in die Segel. Killen sie lange, leidet das Tuch und Nähte gehen auf.",
    "Das Boot segelt etwa 45° zum Wind, die Segel dichtgeholt. Der scheinbare Wind ist hier stärker als der wahre: Der Fahrtwind kommt hinzu. In einer Bö wächst zuerst nur der wahre Wind, noch nicht die Fahrt: Der scheinbare Wind kommt achterlicher (raumt). Wer jetzt anluvt, gewinnt Höhe.",
    "Der Wind kommt genau von der Seite (querab): Das Boot liegt etwa 90° zum Wind, die Segel sind halb gefiert. Zu dicht geholt, bringt das Großsegel mehr Krängung und weniger Fahrt. Anluven führt auf einen Am-Wind-Kurs, Abfallen auf raumen Wind und weiter bis vor den Wind.",
    "Der Wind kommt schräg von achtern: Das Boot liegt zwischen halbem Wind und vor dem Wind, etwa 135° zum Wind. Die Segel sind weit gefiert. Der scheinbare Wind ist hier schwächer als der wahre. Luvt man an, bis das Boot etwa 90° zum Wind liegt, segelt es halben Wind.",
    "Wind genau von achtern: Wahrer und scheinbarer Wind haben dieselbe Richtung, der scheinbare ist um den Fahrtwind schwächer. Die Segel ganz gefiert, Fock und Großsegel oft auf beiden Seiten („Butterfly“). Patenthalse: Der Baum schlägt unkontrolliert über – Verletzung, Riggschaden, Kentern!",
};

constexpr std::array itemOneImageDescribe{
    "Ein Segelboot von oben, der Wind weht von oben nach unten. Der Bug zeigt genau gegen den Wind, "
    "eine gestrichelte Linie führt von ihm nach oben, woher der Wind kommt. Großsegel und Fock sind "
    "als Wellenlinien längs der Bootsmitte gezeichnet.",
    "Ein Segelboot von oben, der Wind weht von oben nach unten. Das Boot fährt schräg nach rechts "
    "oben; ein roter Bogen führt von der Windrichtung zu seinem Kurs. Großsegel und Fock liegen nahe "
    "der Bootsmitte, zur unteren Seite hin.",
    "Ein Segelboot von oben, der Wind weht von oben nach unten. Das Boot fährt nach rechts; ein roter "
    "Bogen führt von der Windrichtung zu seinem Kurs. Großsegel und Fock stehen halb nach außen, zur "
    "unteren Seite hin.",
    "Ein Segelboot von oben, der Wind weht von oben nach unten. Das Boot fährt schräg nach rechts "
    "unten, der Wind kommt schräg von hinten; ein roter Bogen führt von der Windrichtung zu seinem "
    "Kurs. Großsegel und Fock stehen weit nach außen.",
    "Ein Segelboot von oben, der Wind weht von oben nach unten. Das Boot fährt genau mit dem Wind nach "
    "unten; ein roter Bogen führt von der Windrichtung zu seinem Kurs. Das Großsegel steht weit nach "
    "links, die Fock weit nach rechts hinaus.",
};

constexpr std::array itemTwoImage{
    "media/UnterSegel/Manoever/command1.png",
    "media/UnterSegel/Manoever/command2.png",
    "media/UnterSegel/Manoever/command3.png",
    "media/UnterSegel/Manoever/command4.png",
    "media/UnterSegel/Manoever/command5.png",
    "media/UnterSegel/Manoever/command6.png",
};

constexpr std::array itemTwoTitle{
    "Ablegen (Steg)",
    "Die Wende",
    "Die Halse",
    "Mensch über Bord",
    "Anlegen (Steg)",
    "Beidrehen",
};

constexpr std::array itemTwoDescribe{
    "SF = Schiffsführer, VS = Vorschiffsmann. Der Steg liegt an Steuerbord. 1. (SF:) Klar zum "
    "Ablegen! 2. (SF:) Klar bei Vorleine! 3. (VS:) Vorleine ist klar! 4. (SF:) Fock back nach "
    "Steuerbord! 5. (SF:) Los die Vorleine! 6. (SF:) Fock rüber, neuer Kurs Halber Wind!",
    "1. (SF:) Klar zur Wende! 2. (VS:) Ist klar! 3. (SF:) Ree! 4. (SF:) Neuer Kurs Am Wind! Bei "
    "„Ree!“ kommt die Pinne nach Lee: Das Boot luvt an, der Bug geht durch den Wind, und die Segel "
    "wechseln die Seite.",
    "1. (SF:) Klar zur Halse! 2. (VS:) Ist klar! 3. (SF:) Abfallen, fier auf die Schoten! 4. (SF:) "
    "Hol dicht die Großschot! 5. (SF:) Rund achtern! Das Heck geht durch den Wind, der Baum kommt "
    "kontrolliert über, die Fock folgt. 6. (SF:) Fier auf die Großschot, Gegenruder! 7. (SF:) "
    "Halber Wind!",
    "1. (SF:) Mensch über Bord! Rettungsring werfen, Person im Auge behalten! 2. (SF:) Kurs Halber "
    "Wind! 3. (SF:) Klar zur Wende! Ree! (Q-Wende: wenden, nicht halsen) 4. (SF:) Raumer Wind in Lee "
    "der Person! 5. (SF:) Ruder nach Lee – Aufschießer! Los die Schoten! 6. (VS:) Person ist gefasst!",
    "1. (SF:) Klar zum Anlegen! 2. (SF:) Klar bei Vorleine! 3. (VS:) Vorleine ist klar! 4. (SF:) "
    "Aufschießer – Ruder nach Lee! 5. (SF:) Los die Schoten! Mit der Pinne gegensteuern, damit der "
    "Bug im Wind bleibt! 6. (VS:) Steg ist gefasst! Gegen den Wind bleibt das Boot gut zu "
    "manövrieren.",
    "1. (SF:) Klar zum Beidrehen! 2. (VS:) Ist klar! 3. (SF:) Ree! Fier auf die Großschot! 4. (SF:) "
    "Luvruder! Ruderblatt nach Luv, Pinne in Lee; die Fock bleibt, anders als bei der Wende, back "
    "stehen. Die Pinne lässt das Boot anluven, die Fock drückt den Bug zurück: Das Boot liegt fast "
    "still.",
};

constexpr std::array itemTwoImageDescribe{
    "Wind von oben, rechts ein Steg. 1 bis 3: Das Boot liegt mit dem Bug im Wind am Steg, der Steg an "
    "Steuerbord, die Vorleine am Poller, die Segel flattern. 4: Noch an der Vorleine, die Fock nach "
    "Steuerbord gehalten, der Bug dreht vom Steg weg. 5: Vorleine los, Heck noch am Steg. 6: Das Boot "
    "segelt quer zum Wind nach links davon.",
    "Wind von oben. 1 und 2: Das Boot fährt schräg nach rechts oben gegen den Wind, die Segel dicht an "
    "Steuerbord. 3: Der Bug dreht durch den Wind, die Pinne liegt an Steuerbord, die Segel flattern. "
    "4: Das Boot fährt schräg nach links oben, die Segel dicht an Backbord.",
    "Wind von oben, das Boot fährt einen Bogen von rechts oben über links nach rechts unten. 1 und "
    "2: quer zum Wind nach links, die Segel nach unten gefiert. 3: dreht vom Wind weg, Pinne an "
    "Steuerbord. 4: genau vor dem Wind nach unten, Pinne mittschiffs; Baum und Großsegel liegen nahe "
    "der Bootsmitte, die Fock steht vom Betrachter aus rechts. 5: Der Baum schwenkt mit dem "
    "Großsegel nach links hinüber (roter Pfeil), die Fock steht jetzt links, Pinne leicht an "
    "Steuerbord. 6: Großsegel gefiert, Pinne jetzt an Backbord. 7: quer zum Wind nach rechts, die "
    "Segel nach unten gefiert.",
    "Wind von oben, links ein Mensch mit Rettungsring im Wasser. 1 und 2: Das Boot fährt quer zum "
    "Wind nach rechts weg. 3: Pinne an Steuerbord, der Bug dreht durch den Wind. 4: Es fährt schräg mit "
    "dem Wind zurück, unterhalb des Menschen. 5: Pinne an Backbord, der Bug dreht in den Wind. 6: Es "
    "steht mit flatternden Segeln direkt neben ihm.",
    "Wind von oben, rechts ein Steg, unten das Ufer. 1 bis 3: Das Boot fährt quer zum Wind nach "
    "rechts. 4: Boot 4 dreht mit dem Bug in den Wind, die Pinne liegt an Steuerbord, die Segel flattern. "
    "5: Bug im Wind am Steg entlang, Pinne etwas nach Backbord. 6: Das Boot liegt am Steg, die "
    "Vorleine am Poller.",
    "Wind von oben. 1 und 2: Das Boot fährt schräg nach rechts oben gegen den Wind. 3: Der Bug dreht "
    "durch den Wind, die Segel flattern. 4 (größer gezeichnet): Das Boot liegt schräg zum Wind nach "
    "links; die Fock steht auf der Luvseite back, das Großsegel ist gefiert, die Pinne liegt nach "
    "Lee, an Backbord.",
};

constexpr std::array itemThreeImage{
    "media/UnterSegel/Ausweichen/rule1.png",
    "media/UnterSegel/Ausweichen/rule2.png",
    "media/UnterSegel/Ausweichen/rule3.png",
    "media/UnterSegel/Ausweichen/rule4.png",
};

constexpr std::array itemThreeTitle{
    "Lee vor Luv",
    "Wind von Steuerbord vor Backbord",
    "Wind von Backbord, Luvboot unklar",
    "Überholer hält sich frei",
};

constexpr std::array itemThreeDescribe{
    "Wenn zwei Segelboote den Wind von derselben Seite haben, muss das luvwärtige Boot dem "
    "leewärtigen Boot ausweichen. Luv ist die dem Wind zugekehrte Seite, Lee die abgewandte. Boot A "
    "liegt in Luv von Boot B: Boot A muss Boot B ausweichen!",
    "Haben zwei Segelboote den Wind von verschiedenen Seiten, weicht das Boot mit Wind von Backbord aus. Wind von Backbord hat, wessen Großbaum an Steuerbord steht. Boot A hat den Wind von Backbord, Boot B von Steuerbord. Boot A muss Boot B ausweichen!",
    "Wer Wind von Backbord hat und in Luv ein Boot sieht, dessen Windseite unklar ist, weicht aus. "
    "Nachts sieht A von B nur Grün, kein Topplicht. Am Wind kreuzend zwingt man keinen, der das Ufer "
    "an Steuerbord anhält, zum Ausweichen. Boot A muss Boot B ausweichen, hier mit einer Wende!",
    "Wer von achtern aufkommt, überholt und hält sich frei: nur ohne Gefahr, zügig, mit Abstand, "
    "ohne zu behindern, auf Verkehr und Schallzeichen achtend. Der Vorausfahrende erleichtert es. "
    "Segelboote überholen in Luv, gegenüber dem Großbaum. Boot A muss Boot B ausweichen!",
};

constexpr std::array itemThreeImageDescribe{
    "Wind von oben. A (rot umrandet) fährt weiter oben, B weiter unten; beide haben die Segel nach "
    "unten, an Steuerbord, ausgestellt. Ihre Kurse treffen sich rechts an einem roten Kreuz. Ein roter "
    "Pfeil zeigt, wie A nach oben, zum Wind hin, ausweicht.",
    "Wind von oben. A (rot umrandet) fährt von links unten schräg nach rechts oben, seine Segel dicht "
    "an der Bootsmitte, zur rechten unteren Bordwand hin. B fährt von rechts unten schräg nach links "
    "oben, seine Segel zur linken unteren Bordwand hin. Beide sind "
    "gleich weit von einem roten Kreuz entfernt, wo sich ihre Kurse treffen. Ein roter Pfeil zeigt A "
    "abfallend hinter B vorbei.",
    "Nachtbild von oben, der Wind weht von oben nach unten. Unten fährt A (rot umrandet) schräg nach "
    "rechts oben, Großbaum und Segel an Steuerbord, vorn ein rotes und ein grünes Licht, hinten ein "
    "weißes. Oben fährt B nach unten: nur ein dunkler Rumpf mit Mast, ohne Segel. B zeigt vorn an "
    "seiner eigenen rechten Seite, vom Betrachter aus links, ein grünes Licht, daneben ein rotes, "
    "hinten ein weißes, vorn aber kein weißes. Farbige Bögen zeigen, wohin seine Seitenlichter "
    "scheinen; eine grün gepunktete Linie führt von A zum grünen Licht von B. Die Kurse treffen sich an "
    "einem roten Kreuz. Ein roter Pfeil zeigt A mit dem Bug durch den Wind nach links drehend.",
    "Wind von oben. A (rot umrandet) und B fahren quer zum Wind nach rechts, die Segel nach unten "
    "ausgestellt; A kommt von hinten auf B zu. Ein roter Pfeil zeigt A in einem Bogen oberhalb von B, "
    "auf der Seite zum Wind, an B vorbei.",
};

constexpr std::array itemFourImage{
    "media/UnterSegel/Positionslichter/light1.png",
    "media/UnterSegel/Positionslichter/light2.png",
    "media/UnterSegel/Positionslichter/light3.png",
};

constexpr std::array itemFourTitle{
    "Lichter und Sichtwinkel",
    "Kurs halten: Grün an Grün",
    "Gegenkurs: nach Steuerbord",
};

constexpr std::array itemFourDescribe{
    "(1) Topplicht 225° (2) Hecklicht 135° (3) Steuerbord Grün 112,5° (4) Backbord Rot 112,5°: "
    "Motorboot; statt (3) und (4) Zweifarbenlaterne, statt (1) und (2) Rundumlicht. Nur ein "
    "weißes Rundumlicht: Kleinfahrzeug ohne Motor; segelt es, richtet es bei Annäherung ein "
    "zweites auf die Segel.",
    "Grün an Grün und Rot an Rot geht alles klar – hat keine Not! Segelboote A und B (Seiten- und "
    "Hecklicht oder Dreifarbenlaterne im Topp, kein Topplicht) sehen beim anderen nur Grün. Ändert "
    "sich die Peilung, droht kein Zusammenstoß: Keiner darf Kurs oder Fahrt gefährlich ändern.",
    "Siehst du Weiß und Grün und Rot voraus, dann weich nach Steuerbord aus und zeig dein Rot, dann "
    "hat es keine Not! So weichen zwei Motorboote aus. Ein Segelboot hält Kurs, das kleine Motorboot "
    "weicht ihm aus. Ein Fahrzeug, das kein Kleinfahrzeug ist, hält Kurs: Ihm lässt man Raum.",
};

constexpr std::array itemFourImageDescribe{
    "Nachtbild von oben: ein Motorboot ohne Segel, mit Außenborder, Bug nach oben, in einem Kreis aus "
    "Lichtbögen. 1: ganz vorn ein weißes Licht; sein Bogen reicht von vorn nach beiden Seiten bis "
    "etwas hinter die Querlinie. 3 und 4: dahinter rechts ein grünes und links ein rotes Licht, jedes "
    "mit einem Bogen von vorn bis etwas hinter die Querlinie auf seiner Seite. 2: ganz hinten ein "
    "weißes Licht, sein Bogen füllt den Rest nach hinten. Alle vier sind Quadrate, keines ist rundum "
    "sichtbar.",
    "Nachtbild von oben: Links fährt Segelboot A nach oben, rechts, seitlich versetzt, Segelboot B "
    "nach unten, jedes mit Mast und Segeln. Jedes zeigt ganz vorn nebeneinander an seiner eigenen "
    "rechten Seite ein grünes und an der linken ein rotes Licht und hinten ein weißes, vorn aber "
    "kein weißes; bei B, das entgegenkommt, liegt Grün vom Betrachter aus links. Alle sind Quadrate; "
    "farbige Bögen zeigen, wohin jedes Seitenlicht scheint. Gestrichelte Linien zeigen die Kurse, "
    "die dicht aneinander vorbeiführen.",
    "Nachtbild von oben: A fährt von unten nach oben, B von oben nach unten, genau aufeinander zu. "
    "Jedes Boot zeigt ganz vorn ein weißes Licht, dahinter an seiner eigenen rechten Seite ein grünes "
    "und an der linken ein rotes, hinten ein weißes, alle als Quadrate; bei B, das entgegenkommt, "
    "liegt Grün vom Betrachter aus links. Rote Pfeile zeigen: Beide drehen nach ihrer eigenen rechten "
    "Seite ab.",
};

constexpr std::array itemFiveImage{
    "media/UnterSegel/Achtung/w001.png",
    "media/UnterSegel/Achtung/w002.png",
    "media/UnterSegel/Achtung/w003.png",
    "media/UnterSegel/Achtung/w004.png",
    "media/UnterSegel/Achtung/w005.png",
    "media/UnterSegel/Achtung/w006.png",
    "media/UnterSegel/Achtung/w007.png",
    "media/UnterSegel/Achtung/w008.png",
    "media/UnterSegel/Achtung/w009.png",
    "media/UnterSegel/Achtung/w010.png",
    "media/UnterSegel/Achtung/w011.png",
    "media/UnterSegel/Achtung/w012.png",
    "media/UnterSegel/Achtung/w013.png",
    "media/UnterSegel/Achtung/w014.png",
    "media/UnterSegel/Achtung/w015.png",
};

constexpr std::array itemFiveTitle{
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
    "Schifffahrtszeichen",
};

constexpr std::array itemFiveDescribe{
    "(A) E.\u206022 – Hinweiszeichen: Wasserfläche, auf der das Fahren mit Wassermotorrädern (Jetski) "
    "erlaubt ist. (B) E.\u206017 – Hinweiszeichen: Wasserskistrecke, auf der Wasserskilaufen erlaubt ist.",
    "(A & B) E.\u20605 – Hinweiszeichen: Liegestelle auf dieser Uferseite, laut Zusatzschild für "
    "Kleinfahrzeuge: A Motorboote, B Segelboote. Weiße Raute (E.\u20605.12): für alle Fahrzeuge ohne "
    "blaue Kegel, auch Kleinfahrzeuge. Mit blauen Kegeln darin: nur für Fahrzeuge mit ebenso vielen "
    "blauen Kegeln.",
    "(A) B.\u20601 – Gebotszeichen: Gebot, die durch den Pfeil angezeigte Richtung einzuschlagen. (B) D.\u20603 – "
    "Empfehlendes Zeichen: Empfehlung, in die durch den Pfeil angezeigte Richtung zu fahren.",
    "(A) A.\u20605 – Verbotszeichen: Stillliegeverbot auf der Seite der Wasserstraße, auf der das Zeichen steht. "
    "(B) A.\u20605.1 – Verbotszeichen: Stillliegeverbot auf der Wasserfläche, deren Breite auf dem Zeichen steht "
    "(hier 30 m), gemessen vom Zeichen aus.",
    "(A) E.\u20606 – Hinweiszeichen: Ankern erlaubt auf der Seite, auf der das Zeichen steht. (B) E.\u206011 – "
    "Hinweiszeichen: Ende eines Verbots oder eines Gebots, das nur in einer Verkehrsrichtung gilt, "
    "oder Ende einer Einschränkung.",
    "(A) A.\u20608 – Verbotszeichen: Wendeverbot, das Fahrzeug darf hier nicht auf Gegenkurs umdrehen "
    "(nicht das Segelmanöver Wende). (B) E.\u20608 – Hinweiszeichen: Wendestelle, hier wird das Wenden "
    "empfohlen. Stillliegen, auch vor Anker, ist dort verboten.",
    "(A) A.\u20607 – Verbotszeichen: Festmachen verboten. (B) E.\u20607 – Hinweiszeichen: Festmachen erlaubt. "
    "Beide gelten am Ufer auf der Seite, auf der das Zeichen steht.",
    "(A) A.\u20604 – Verbotszeichen: Begegnen und Überholen verboten. (B) A.\u20602 – Verbotszeichen: Überholen "
    "verboten. Beide Verbote gelten nicht für Kleinfahrzeuge und nicht ihnen gegenüber: Ein "
    "Kleinfahrzeug darf hier begegnen, überholen und überholt werden.",
    "(A) E.\u20604a – Hinweiszeichen: nicht frei fahrende Fähre (z. B. Seil- oder Kettenfähre). (B) C.\u20605 – "
    "Zeichen für Einschränkungen: Das Fahrwasser ist am rechten Ufer eingeengt, 40 m Abstand vom "
    "Zeichen halten.",
    "(A) B.\u20605 – Gebotszeichen: unter bestimmten Bedingungen anhalten, z. B. vor einer Schleuse oder "
    "beweglichen Brücke: vor dem Zeichen warten, bis die Durchfahrt frei ist. (B) B.\u20608 – "
    "Gebotszeichen: besondere Vorsicht walten lassen, z. B. vor einer Engstelle mit Einbahnverkehr.",
    "(A) A.\u20601 – Verbotszeichen: Verbot der Durchfahrt, Sperrung der Schifffahrt: Alle Fahrzeuge, auch "
    "Kleinfahrzeuge, müssen vor dem Zeichen anhalten. (B) E.\u20603 – Hinweiszeichen: Wehr. "
    "Wehröffnungen nur durchfahren, wo E.\u20601 links und rechts oder D.\u20601 am Wehrsteg es "
    "erlaubt; Abstand halten.",
    "(A) B.\u20606 – Gebotszeichen: Die angegebene Geschwindigkeit (hier 12 km/h) gegenüber dem Ufer nicht "
    "überschreiten. (B) A.\u20609 – Verbotszeichen: Geschwindigkeit verringern, schädlichen Sog und "
    "Wellenschlag vermeiden.",
    "(A) A.\u20601 mit Pfeil – Verbotszeichen: Solange das rote Licht mit dem weißen Pfeil leuchtet, ist "
    "die Einfahrt in den Hafen oder die Nebenwasserstraße in Pfeilrichtung verboten. (B) A.\u206015 – "
    "Verbotszeichen: Fahrverbot für Segelfahrzeuge.",
    "(A) A.\u206017 – Verbotszeichen: Segelsurfen (Windsurfen) verboten. (B) A.\u206016 – Verbotszeichen: "
    "Fahrverbot für Fahrzeuge, die weder mit Maschine noch unter Segel fahren, z. B. Ruderboote.",
    "(A) A.\u206013 – Verbotszeichen: Fahrverbot für Sportboote aller Art. (B) A.\u206012 – Verbotszeichen: "
    "Fahrverbot für alle Fahrzeuge mit Maschinenantrieb, ob Kleinfahrzeug oder nicht.",
};

constexpr std::array itemFiveImageDescribe{
    "Zwei blaue Tafeln. A: eine Person, die geduckt auf einem Wassermotorrad sitzt und den Lenker "
    "hält, der Bug ragt schräg hoch, darunter zwei Wellenlinien. B: ein Wasserskiläufer, der sich an "
    "einer Zugleine nach hinten lehnt.",
    "Zwei blaue Tafeln mit weißem „P“, darunter je ein weißes Zusatzschild mit schwarzem Rand. A: "
    "darauf ein Motorboot mit Außenborder. B: darauf ein Segelboot.",
    "Zwei breite Tafeln mit einem waagerechten Pfeil nach rechts. A: weiße Tafel mit rotem Rand, der "
    "Pfeil schwarz. B: blaue Tafel, der Pfeil weiß.",
    "Zwei weiße Tafeln mit rotem Rand, beide rot durchgestrichen. A: ein großes schwarzes „P“. B: die "
    "Zahl „30“.",
    "Zwei hohe blaue Tafeln. A: ein weißer Anker. B: ein weißer Schrägstreifen von links oben nach "
    "rechts unten.",
    "A: weiße Tafel mit rotem Rand, rot durchgestrichen, darauf ein schwarzer Pfeil, der fast ganz im "
    "Kreis läuft, und in ihm ein kleiner Pfeil, der in der Gegenrichtung kreist. B: blaue Tafel mit "
    "den gleichen zwei Pfeilen in Weiß.",
    "A: weiße Tafel mit rotem Rand, ein schwarzer Poller, über den eine Leine läuft, rot "
    "durchgestrichen. B: blaue Tafel mit dem gleichen Poller und der Leine in Weiß.",
    "Zwei hohe weiße Tafeln mit rotem Rand, beide rot durchgestrichen. A: zwei schwarze Pfeile "
    "nebeneinander, der linke nach unten, der rechte nach oben. B: zwei schwarze Pfeile nach oben, "
    "der linke tiefer als der rechte.",
    "A: breite blaue Tafel, eine weiße Fähre über einem weißen waagerechten Band. B: breite weiße "
    "Tafel mit rotem Rand, rechts ein schwarzes Feld, das nach links spitz zuläuft, darin in Weiß "
    "„40“.",
    "Zwei weiße Tafeln mit rotem Rand. A: ein waagerechter schwarzer Balken. B: ein senkrechter "
    "schwarzer Balken.",
    "A: breite Tafel, rot-weiß-rot waagerecht gestreift. B: breite blaue Tafel mit einem weißen Wehr: "
    "oben an beiden Enden ein Pfeiler, darunter fünf blaue Öffnungen.",
    "A: weiße Tafel mit rotem Rand, darauf die Zahl „12“. B: weiße Tafel mit rotem Rand und zwei "
    "breiten schwarzen Wellen, die genau an den Rändern des weißen Felds enden, rot durchgestrichen.",
    "A: ohne Tafel ein leuchtend rotes Licht, rechts daneben ein großer hohler weißer Winkel mit "
    "dunklem Rand, der nach rechts zeigt. B: weiße Tafel mit rotem Rand, ein schwarzes Boot mit einem "
    "Segel, rot durchgestrichen.",
    "Zwei weiße Tafeln mit rotem Rand, beide rot durchgestrichen. A: ein Windsurfer am Segel. B: eine "
    "Person in einem Ruderboot mit einem Riemen.",
    "Zwei weiße Tafeln mit rotem Rand, beide rot durchgestrichen. A: das Wort „SPORT“. B: eine "
    "Schiffsschraube mit drei Flügeln.",
};

// clang-format on

} // namespace

constexpr std::array<TopicList, 5> lists{
    make_topic_list(itemOneImage, itemOneTitle, itemOneDescribe, itemOneImageDescribe),
    make_topic_list(itemTwoImage, itemTwoTitle, itemTwoDescribe, itemTwoImageDescribe),
    make_topic_list(itemThreeImage, itemThreeTitle, itemThreeDescribe, itemThreeImageDescribe),
    make_topic_list(itemFourImage, itemFourTitle, itemFourDescribe, itemFourImageDescribe),
    make_topic_list(itemFiveImage, itemFiveTitle, itemFiveDescribe, itemFiveImageDescribe),
};

} // namespace sail_constant
