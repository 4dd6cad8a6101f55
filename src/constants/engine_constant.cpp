#include "engine_constant.h"

// Lesson texts for engine-driven boating on inland waterways. Headlines stay within 33
// characters and descriptions within 289, one paragraph each, so they fit their labels.
// A sign code carries a word joiner (\u2060) after its point: the line breaker
// would otherwise end a wrapped line at "E." and carry "11" to the next.

namespace engine_constant {
namespace {

// clang-format off
constexpr std::array itemOneImage{
    "media/UnterMotor/Ausweichen/boat1.png",
    "media/UnterMotor/Ausweichen/boat2.png",
    "media/UnterMotor/Ausweichen/boat3.png",
};

constexpr std::array itemOneTitle{
    "Ausweichregel",
    "Ausweichregel",
    "Ausweichregel",
};

constexpr std::array itemOneDescribe{
    "Rechts vor links! Boot A weicht aus! Kreuzen sich die Kurse zweier kleiner Motorboote, weicht aus, wer das andere an Steuerbord hat: rechtzeitig, klar erkennbar und entschlossen. Fahrzeugen, die keine Kleinfahrzeuge sind, lassen Kleinfahrzeuge stets Raum für Kurs und Manövrieren.",
    "Beide nach Steuerbord! Zwei Kleinfahrzeuge mit Maschinenantrieb auf Gegenkurs ändern beide ihren Kurs nach Steuerbord und fahren Backbord an Backbord aneinander vorbei.",
    "Segelboot vor Motorboot! Motorboot A weicht Segelboot B (auch einem Segelsurfer) auf Gegenkurs nach Steuerbord aus; B hält Kurs und Fahrt. Wer segelt und zugleich den Motor nutzt, gilt als Motorboot, tags mit schwarzem Kegel, Spitze unten. Das gilt unter Kleinfahrzeugen.",
};

constexpr std::array itemOneImageDescribe{
    "Zwei Motorboote von oben gesehen. Boot A unten links fährt nach oben, Boot B kommt von rechts und fährt nach links, es ist an der Steuerbordseite von A. Ein roter Pfeil zeigt, wie A nach Steuerbord, vom Betrachter aus nach rechts, abdreht und hinter dem Heck von B vorbeifährt.",
    "Zwei Motorboote von oben gesehen, die genau aufeinander zufahren: Boot A unten fährt nach oben, Boot B oben fährt nach unten. Rote Pfeile zeigen, wie jedes nach Steuerbord abdreht, A vom Betrachter aus nach rechts, B nach links, sodass beide einander an ihrer Backbordseite passieren.",
    "Von oben gesehen fahren zwei Boote genau aufeinander zu: Motorboot A unten fährt nach oben, Segelboot B oben fährt nach unten, ein Pfeil „Wind“ weht von rechts. Ein roter Pfeil zeigt, wie A nach Steuerbord, vom Betrachter aus nach rechts, ausweicht; B fährt auf einer gestrichelten Linie geradeaus weiter. Oben links ein Kasten „Segel + Motor“: ein Segelboot von der Seite; an einem kurzen Arm an der Mastspitze hängt vorn ein schwarzer Kegel mit der Spitze nach unten.",
};

constexpr std::array itemTwoImage{
    "media/UnterMotor/Berufsschiffe/ship1.png",
    "media/UnterMotor/Berufsschiffe/ship2.png",
    "media/UnterMotor/Berufsschiffe/ship3.png",
    "media/UnterMotor/Berufsschiffe/ship4.png",
    "media/UnterMotor/Berufsschiffe/ship5.png",
    "media/UnterMotor/Berufsschiffe/ship6.png",
    "media/UnterMotor/Berufsschiffe/ship7.png",
    "media/UnterMotor/Berufsschiffe/ship8.png",
    "media/UnterMotor/Berufsschiffe/ship9.png",
    "media/UnterMotor/Berufsschiffe/ship10.png",
};

constexpr std::array itemTwoTitle{
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
};

constexpr std::array itemTwoDescribe{
    "A- Schiff mit Maschinenantrieb bis 110 m Länge: ein weißes Topplicht vorn, Seitenlichter (Steuerbord grün, Backbord rot), ein weißes Hecklicht. „Berufsschiffe“ sind alle, die keine Kleinfahrzeuge sind: ab 20 m Länge, kürzer etwa Fähren und Schiffe für über 12 Fahrgäste.",
    "A- Schiff mit Maschinenantrieb über 110 m Länge: zwei weiße Topplichter, das zweite auf dem Achterschiff und höher als das vordere, Seitenlichter (Steuerbord grün, Backbord rot), ein weißes Hecklicht.",
    "A- Schleppverband. Schlepper: zwei Topplichter, Seitenlichter, gelbes Hecklicht, tags gelber Zylinder. Geschleppte: weißes Rundumlicht (über 110 m zwei), tags gelber Ball, der letzte mit Hecklicht. Geschlepptes Kleinfahrzeug: nur Rundumlicht; schleppt eines nur solche: übliche Lichter.",
    "A- Schubverband, zwei Leichter nebeneinander: vorn auf dem Backbord-Leichter drei weiße Topplichter im gleichseitigen Dreieck, auf dem Steuerbord-Leichter ein weißes Topplicht etwa 3 m tiefer; Seitenlichter am breitesten Teil, drei weiße Hecklichter nebeneinander am Schubboot.",
    "A- Schiff mit bestimmten entzündbaren (brennbaren) Stoffen: zum Topplicht, den Seitenlichtern und dem Hecklicht ein blaues Rundumlicht, tags ein blauer Kegel, Spitze unten. Auch beim Stillliegen; dann müssen andere Fahrzeuge mindestens 10 m Abstand halten!",
    "A- Schiff mit bestimmten gesundheits\u00adschädlichen Stoffen: zum Topplicht, den Seitenlichtern und dem Hecklicht zwei blaue Rundumlichter übereinander, tags zwei blaue Kegel, Spitze unten. Auch beim Stillliegen; dann müssen andere Fahrzeuge mindestens 50 m Abstand halten!",
    "A- Schiff mit bestimmten explosiven Stoffen: zum Topplicht, den Seitenlichtern und dem Hecklicht drei blaue Rundumlichter übereinander, tags drei blaue Kegel, Spitze unten. Auch beim Stillliegen; dann müssen andere Fahrzeuge mindestens 100 m Abstand halten!",
    "A- Nicht frei fahrende Fähre (Gier-, Ketten-, Seilfähre): grünes Rundumlicht etwa 1 m über weißem, ohne Seiten- und Hecklicht. Fahrt vermindern: in ihrer Nähe, vor Hafeneinmündungen, an Lade-, Lösch- und Liegestellen, an schwimmenden Geräten mit Rot über Weiß, auf Strecken mit A.\u20609!",
    "A- Frei fahrende Fähre: ein grünes Rundumlicht über einem weißen Rundumlicht, Seitenlichter (Steuerbord grün, Backbord rot), ein weißes Hecklicht.",
    "A- Fahrzeug der Wasserschutzpolizei, des Zolls oder der Bundespolizei, Feuerlöschboot oder Wasserrettung im Einsatz: zu seinen Lichtern ein blaues Funkellicht, auch bei Tag. Kleinfahrzeuge weichen ihm beim Begegnen, Kreuzen und Überholen rechtzeitig nach Steuerbord aus!",
};

constexpr std::array itemTwoImageDescribe{
    "Nachtbild: ein Frachtschiff fährt nach rechts, zu sehen ist seine Steuerbordseite. Vorn am Bug, rechts, ein weißes Licht an einem hohen Mast; am Steuerhaus links ein grünes Licht an der Steuerbordseite, dem Betrachter zugewandt, dahinter ein rotes an der abgewandten Backbordseite; ganz links am Heck ein weißes Licht. Das rote und das am Heck sind als verdeckt gezeichnet, alle vier sind Quadrate. Keines ist rundum sichtbar. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt. Unten der Buchstabe A.",
    "Nachtbild: ein langes Frachtschiff fährt nach rechts, zu sehen ist seine Steuerbordseite. Zwei weiße Lichter an Masten, eines vorn am Bug, rechts, und ein zweites, höheres hinten über dem Steuerhaus. Am Steuerhaus ein grünes Licht an der Steuerbordseite, dem Betrachter zugewandt, dahinter ein rotes an der abgewandten Backbordseite; ganz links am Heck ein weißes Licht. Das rote und das am Heck sind als verdeckt gezeichnet. Alle fünf sind Quadrate, keines ist rundum sichtbar. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt.",
    "Nachtbild: drei Fahrzeuge fahren hintereinander nach rechts. Rechts vorn ein kleines Fahrzeug mit zwei weißen Lichtern übereinander an einem Mast am Bug; an seinem Steuerhaus ein grünes Licht an der Steuerbordseite, dem Betrachter zugewandt, ein rotes an der abgewandten Backbordseite, am Heck ein gelbes Licht, alle als Quadrate. In der Mitte ein langes Fahrzeug mit je einem weißen Licht vorn und hinten, links zuletzt eines mit einem weißen Licht am Mast: diese drei sind Kreise, rundum sichtbar. Am Heck des letzten ein weißes Quadrat. Rot, Gelb und das Quadrat am Heck des letzten sind als verdeckt gezeichnet. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt.",
    "Nachtbild: zwei Leichter nebeneinander, von einem Schubboot geschoben, kommen schräg von rechts hinten auf den Betrachter zu. Auf dem Leichter an ihrer Backbordseite, vom Betrachter aus dem rechten, vorn drei weiße Lichter im Dreieck; auf dem an der Steuerbordseite, vom Betrachter aus dem linken, ein einzelnes tieferes weißes Licht. Hinten an der Backbordseite, vom Betrachter aus rechts, ein rotes Licht, an der Steuerbordseite, vom Betrachter aus links, ein grünes; oben am Schubboot drei weiße Lichter nebeneinander. Das grüne und die drei am Schubboot sind als verdeckt gezeichnet. Alle sind Quadrate, keines ist rundum sichtbar. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt.",
    "Nachtbild: ein Frachtschiff fährt nach rechts, zu sehen ist seine Steuerbordseite. Vorn am Bug, rechts, ein weißes Licht an einem hohen Mast; am Steuerhaus links ein grünes Licht an der Steuerbordseite, dem Betrachter zugewandt, dahinter ein rotes an der abgewandten Backbordseite; ganz links am Heck ein weißes Licht. Das rote und das am Heck sind als verdeckt gezeichnet, alle vier sind Quadrate. Über dem Steuerhaus zusätzlich ein blaues Licht, ein Kreis: rundum sichtbar. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt.",
    "Nachtbild: ein Frachtschiff fährt nach rechts, zu sehen ist seine Steuerbordseite. Vorn am Bug, rechts, ein weißes Licht an einem hohen Mast; am Steuerhaus links ein grünes Licht an der Steuerbordseite, dem Betrachter zugewandt, dahinter ein rotes an der abgewandten Backbordseite; ganz links am Heck ein weißes Licht. Das rote und das am Heck sind als verdeckt gezeichnet, alle vier sind Quadrate. Über dem Steuerhaus zusätzlich zwei blaue Lichter übereinander, beide Kreise: rundum sichtbar. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt.",
    "Nachtbild: ein Frachtschiff fährt nach rechts, zu sehen ist seine Steuerbordseite. Vorn am Bug, rechts, ein weißes Licht an einem hohen Mast; am Steuerhaus links ein grünes Licht an der Steuerbordseite, dem Betrachter zugewandt, dahinter ein rotes an der abgewandten Backbordseite; ganz links am Heck ein weißes Licht. Das rote und das am Heck sind als verdeckt gezeichnet, alle vier sind Quadrate. Über dem Steuerhaus zusätzlich drei blaue Lichter übereinander, alle drei Kreise: rundum sichtbar. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt.",
    "Nachtbild: eine flache Fähre mitten auf dem Fluss, an Seilen zu beiden Ufern geführt. Auf ihrem Mast ein grünes Licht über einem weißen Licht, beide Kreise: rundum sichtbar; sonst keine Lichter. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt.",
    "Nachtbild: eine flache Fähre ohne Seile fährt nach rechts, zu sehen ist ihre Steuerbordseite. Auf ihrem Mast ein grünes Licht über einem weißen, beide Kreise: rundum sichtbar. Dazu als Quadrate ein grünes Licht an der Steuerbordseite, dem Betrachter zugewandt, ein rotes an der abgewandten Backbordseite und links am Heck ein weißes; das rote und das am Heck sind als verdeckt gezeichnet. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt.",
    "Nachtbild: ein kleines Motorboot fährt nach rechts, zu sehen ist seine Steuerbordseite. Am Mast ein weißes Licht, vorn ein grünes Licht an der Steuerbordseite, dem Betrachter zugewandt, ein rotes an der abgewandten Backbordseite, links am Heck ein weißes, alle als Quadrate; das rote und das am Heck sind als verdeckt gezeichnet. Auf dem Kajütdach zusätzlich ein blaues Funkellicht: ein Kreis aus abwechselnd blauen und dunklen Feldern. Oben rechts die Legende: Kreis rundum, Quadrat beschränkt, Punkt verdeckt.",
};

constexpr std::array itemThreeImage{
    "media/UnterMotor/TagNacht/sign1.png",
    "media/UnterMotor/TagNacht/sign2.png",
    "media/UnterMotor/TagNacht/sign3.png",
    "media/UnterMotor/TagNacht/sign4.png",
    "media/UnterMotor/TagNacht/sign5.png",
    "media/UnterMotor/TagNacht/sign6.png",
    "media/UnterMotor/TagNacht/sign7.png",
    "media/UnterMotor/TagNacht/sign8.png",
    "media/UnterMotor/TagNacht/sign9.png",
    "media/UnterMotor/TagNacht/sign10.png",
    "media/UnterMotor/TagNacht/sign11.png",
};

constexpr std::array itemThreeTitle{
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
};

constexpr std::array itemThreeDescribe{
    "Begegnung Steuerbord an Steuerbord: Der Bergfahrer zeigt an Steuerbord A- nachts ein weißes Funkellicht, auch mit hellblauer Tafel, B- tags eine hellblaue Tafel mit weißem Funkellicht; der Talfahrer erwidert. Gilt nicht für Kleinfahrzeuge, verpflichtet sie aber zu erhöhter Aufmerksamkeit!",
    "A und B zeigen zwei verschiedene Fahrzeuge: A- Stillliegendes Fahrzeug, auch Kleinfahrzeug, nachts: ein weißes Rundumlicht an der Fahrwasserseite. B- Fahrzeug in Fahrt mit Vorrang, wo eine feste Reihenfolge gilt, etwa beim Schleusen, tags: ein roter Wimpel auf dem Vorschiff.",
    "Stillliegendes Fahrzeug, dessen Anker die Schifffahrt gefährden können: A- Nachts (zwei weiße Rundumlichter übereinander an der Fahrwasserseite, das untere 1 m tiefer) B- Tags (am Fahrzeug kein Zeichen). Jeder solche Anker trägt einen gelben Döpper (Boje) mit Radarreflektor.",
    "Schwimmende Geräte: A- Nachts (gesperrte Seite ein rotes Rundumlicht, freie Seite zwei grüne übereinander) B- Tags (gesperrte Seite rot-weiß-rote Tafel A.\u20601 oder roter Ball, freie Seite grün-weiß-grüne Tafel E.\u20601 oder zwei grüne Doppelkegel). Rot in Höhe des oberen Grüns.",
    "Schwimmende Geräte, Vorbeifahrt an beiden Seiten frei: A- Nachts (an beiden Seiten zwei grüne Rundumlichter übereinander) B- Tags (an beiden Seiten eine grün-weiß-grüne Tafel E.\u20601 oder zwei grüne Doppelkegel übereinander).",
    "Festgefahrenes oder gesunkenes Fahrzeug, auch schwimmendes Gerät, das gegen Sog und Wellenschlag zu schützen ist: A- Nachts (gesperrte Seite Rot, freie Seite Rot 1 m über Weiß) B- Tags (gesperrte Seite rote Flagge, freie Seite Flagge rot über weiß). Langsam an der rot-weißen Seite vorbei!",
    "Schwimmendes Gerät, gegen Sog und Wellenschlag zu schützen, Vorbeifahrt an beiden Seiten frei: A- Nachts (an beiden Seiten ein rotes Rundumlicht 1 m über einem weißen) B- Tags (an beiden Seiten eine Flagge rot über weiß). Geschwindigkeit vermindern, weiten Abstand halten!",
    "Schutzbedürftiges Fahrzeug, gegen Sog und Wellenschlag zu schützen: A- Nachts (Rot 1 m über Weiß) B- Tags (Flagge rot über weiß, auch zwei Flaggen oder Tafeln). Vorbeifahren nur langsam und mit möglichst weitem Abstand!",
    "Stillliegendes Fischereifahrzeug, Netze oder Ausleger im oder nahe dem Fahrwasser: A- Nachts (am Fahrzeug ein weißes Rundumlicht zur Fahrwasserseite, weiße Rundumlichter über den Netzen) B- Tags (gelbe Döpper in ausreichender Zahl über den Netzen). Langsam, mit Abstand vorbei!",
    "Manövrierunfähig in Fahrt, zusätzlich zur übrigen Bezeichnung: A- Nachts (rotes Licht im unteren Halbkreis schwenken) B- Tags (rote Flagge oder rote Tafel im unteren Halbkreis schwenken). Statt dieser Zeichen oder zugleich mit ihnen: vier kurze Töne.",
    "A- Notzeichen nachts (ein Licht im Kreis schwenken) B- Notzeichen tags (rote Flagge oder einen anderen Gegenstand im Kreis schwenken); als Schallzeichen: lange Töne wiederholt oder Glocke. C- Taucherarbeiten (weiß-blaue Flagge A, nachts angestrahlt): langsam, mit weitem Abstand vorbei!",
};

constexpr std::array itemThreeImageDescribe{
    "Zwei Bilder desselben Schiffs von vorn, links A bei Nacht, rechts B bei Tag. Neben dem Steuerhaus, an der Steuerbordseite des Schiffs, vom Betrachter aus links, eine hellblaue Tafel mit weißem Rand und weißem Funkellicht, einem Kreis aus abwechselnd weißen und dunklen Feldern; bei Tag ohne Schein. Sonst sind keine Lichter gezeichnet. Unten links „Stb“ mit einem Pfeil.",
    "Zwei getrennte Bilder. Links A bei Nacht: ein Fahrzeug ohne Bugwelle dicht vor dem Ufer, das hinter ihm als Linie mit kurzen Strichen quer durchs Bild läuft. Am rechten Ende des Fahrzeugs an einem Mast eine helle Leuchte, als Kreis gezeichnet, sonst kein Licht. Rechts B bei Tag: ein anderes Fahrzeug fährt mit Bugwelle nach rechts, vorn am Mast ein roter dreieckiger Wimpel.",
    "Zwei Bilder, links A bei Nacht, rechts B bei Tag. Ein Fahrzeug liegt am Ufer, das Ufer links, seine Ankerkette führt schräg nach rechts zum Anker am Grund. Nachts zeigt es zwei weiße Lichter übereinander auf der Seite zum Fahrwasser, vom Betrachter aus rechts, beide Kreise: rundum sichtbar. In beiden Bildern schwimmt über dem Anker ein gelber Döpper, oben spitz und unten schmaler, darüber auf einem kurzen Stab ein rautenförmiger Radarreflektor.",
    "Arbeitsgerät mit Kran, links A bei Nacht, rechts B bei Tag, unten jeweils links „gesperrt“, rechts „frei“. Nachts an der vom Betrachter aus linken Seite ein rotes Licht, rechts zwei grüne übereinander, Rot so hoch wie das obere Grün. Tags links eine rot-weiß-rot waagerecht gestreifte Tafel oder ein roter Ball, rechts eine grüne Tafel mit senkrechtem weißem Mittelstreifen oder zwei grüne Doppelkegel.",
    "Zwei Bilder eines Arbeitsgeräts mit Kranausleger, links A bei Nacht, rechts B bei Tag, unten beidseits „frei“. Nachts an beiden Enden des Auslegers je zwei grüne Lichter übereinander. Tags an beiden Enden je eine grüne Tafel mit senkrechtem weißem Mittelstreifen oder zwei grüne Doppelkegel übereinander.",
    "Zwei Bilder eines Schiffs von vorn, das schräg auf Grund sitzt, zur Hälfte unter Wasser, links A bei Nacht, rechts B bei Tag. Quer über dem Steuerhaus ein Balken. Nachts an seinem Ende an der Steuerbordseite des Schiffs, vom Betrachter aus links, ein Licht in Rot, an der Backbordseite, vom Betrachter aus rechts, Rot über Weiß. Tags links eine Flagge ganz in Rot, rechts eine Flagge, oben Rot und unten Weiß.",
    "Zwei Bilder eines Arbeitsgeräts mit Kranausleger, links A bei Nacht, rechts B bei Tag, unten beidseits „frei“. Nachts an beiden Enden des Auslegers je ein rotes über einem weißen Licht. Tags an beiden Enden je eine Flagge, oben rot und unten weiß.",
    "Zwei Bilder eines Schiffs von vorn, links A bei Nacht, rechts B bei Tag. Nachts an einem Mast rechts neben dem Steuerhaus ein rotes Licht über einem weißen, dazwischen die Angabe „1 m“. Tags oben am Mast eine Flagge, oben rot und unten weiß, daneben „oder“ und eine Tafel, oben rot und unten weiß.",
    "Zwei Bilder von der Seite, links A bei Nacht, rechts B bei Tag. Links ein Boot mit Mast auf dem Wasser; von seinem Bug führt eine Leine knapp unter der Oberfläche nach rechts zu zwei Schwimmern. Nachts ein weißes Licht am Mast und je ein weißes Licht auf einem kurzen Stab über den Schwimmern, alle drei Kreise: rundum sichtbar. Tags schwimmen an ihrer Stelle zwei gelbe Döpper, oben spitz.",
    "Zwei Bilder eines Motorboots, links A bei Nacht, rechts B bei Tag. Nachts wird über dem Boot ein rotes Licht im unteren Halbkreis geschwenkt, tags eine rote Flagge, daneben „oder“ und eine rote Tafel. In beiden Bildern darunter vier Punkte und „4 × kurz“.",
    "Drei Bilder. A bei Nacht: über einem Boot hängt ein rotes Licht an einem Stab, ein Pfeil läuft ganz um den Drehpunkt des Stabs herum. B bei Tag: ebenso eine rote Flagge am Stab, der Pfeil läuft ganz im Kreis. C mit der Überschrift „Taucher“: eine Flagge, am Stock weiß, außen blau mit Schwalbenschwanz, darunter ein Taucher mit Luftblasen.",
};

constexpr std::array itemFourImage{
    "media/UnterMotor/Bruecke/bridge1.png",
    "media/UnterMotor/Bruecke/bridge2.png",
    "media/UnterMotor/Bruecke/bridge3.png",
    "media/UnterMotor/Bruecke/bridge4.png",
    "media/UnterMotor/Bruecke/bridge5.png",
};

constexpr std::array itemFourTitle{
    "Brücken/Wehre",
    "Brücken/Wehre",
    "Brücken/Wehre",
    "Brücken/Wehre",
    "Brücken/Wehre",
};

constexpr std::array itemFourDescribe{
    "Durchfahrt verboten! Zeichen A.\u20601 über einer Brücken- oder Wehröffnung: eine rot-weiß-rote Tafel oder rote Lichter, eines allein, zwei nebeneinander oder zwei übereinander; zwei übereinander zeigen ein langdauerndes Verbot. Es gilt für alle, auch für Kleinfahrzeuge ohne Motor.",
    "Durchfahrt frei! Zeichen E.\u20601: grüne Lichter, eines allein, zwei nebeneinander oder übereinander, oder eine grüne Tafel mit weißem Mittelstreifen. Ein Wehr darf man nur durchfahren, wo die Öffnung links und rechts E.\u20601 zeigt (oder D.\u20601 am Wehrsteg), sonst nicht. Langsam, Maschine bereit!",
    "A- Rot-weiß-rote Tafel (A.\u20601): Durchfahrt verboten. Zwei gelbe Rauten (D.\u20601b): empfohlene Durchfahrt, Gegenrichtung verboten. B- Eine gelbe Raute (D.\u20601a): empfohlene Durchfahrt, mit Gegenverkehr. Statt Rauten auch gelbe Lichter. Öffnungen ohne Zeichen nur auf eigene Gefahr.",
    "A- Grün-weiße Tafeln (D.\u20602): empfohlen, sich zwischen den Tafeln zu halten. B- Rot-weiße Tafeln (A.\u206010): verboten, außerhalb des Raums zwischen den Tafeln zu fahren. Beides an Brücken- und Wehröffnungen. Gelbe Tonnen mit Radarreflektor vor Brückenpfeilern zeigen diese im Radarbild.",
    "Bewegliche Brücke: Öffnen mit zwei langen Tönen verlangen, bis dahin 50 m Abstand. Keine Durchfahrt: (1) gesperrt (2) zu, öffnet vorerst nicht (3) zu oder Gegenverkehr (4) in Bewegung. (5) Grün: frei. (6) Weiß über (2) oder (3): frei, wenn Höhe bzw. Gegenverkehr es sicher zulassen.",
};

constexpr std::array itemFourImageDescribe{
    "Zwei Bilder desselben Brückenbogens, links überschrieben „Lichter“, rechts „oder Tafel“. Links über der Öffnung zwei rote Lichter nebeneinander, rechts eine breite Tafel, rot-weiß-rot waagerecht gestreift.",
    "Zwei Bilder. Links überschrieben „Brücke“: über der Öffnung eines Brückenbogens zwei grüne Lichter nebeneinander. Rechts überschrieben „Wehr“: ein Wehr mit Steg über drei Öffnungen; die beiden äußeren sind mit Toren geschlossen, über die Wasser fällt, die mittlere ist offen und trägt links und rechts an ihren Pfeilern je eine grüne Tafel mit senkrechtem weißem Mittelstreifen.",
    "Zwei Brücken mit je drei Bögen. Oben A: über dem linken und dem rechten Bogen je eine rot-weiß-rot waagerecht gestreifte Tafel, über dem mittleren zwei gelbe Rauten nebeneinander. Unten B: nur über dem mittleren Bogen eine einzelne gelbe Raute.",
    "Zwei Brücken mit einem breiten Bogen, gestrichelte Linien begrenzen darunter einen Bereich. Oben A: zwei auf der Spitze stehende Tafeln, senkrecht geteilt in Weiß und Grün, die grünen Hälften zeigen zur Mitte. Unten B: zwei solche Tafeln in Rot und Weiß, die weißen Hälften zeigen zur Mitte.",
    "Sechs nummerierte Lichtsignale, jedes unter einem Brückenbalken: 1 zwei rote Lichter übereinander, 2 drei rote Lichter nebeneinander, 3 zwei rote Lichter nebeneinander, 4 ein rotes Licht, 5 zwei grüne Lichter nebeneinander, 6 ein weißes Licht über zwei roten Lichtern nebeneinander.",
};

constexpr std::array itemFiveImage{
    "media/UnterMotor/Schleusen/seas1.png",
    "media/UnterMotor/Schleusen/seas2.png",
    "media/UnterMotor/Schleusen/seas3.png",
};

constexpr std::array itemFiveTitle{
    "Schleusen",
    "Schleusen",
    "Schleusen",
};

constexpr std::array itemFiveDescribe{
    "(1) Rot über Rot: außer Betrieb (2) Rot neben Rot: geschlossen (3) Grün: frei (4) Rot über Grün, (5) Rot neben Grün, ein Rot von (2) aus: Öffnung wird vorbereitet; Einfahrt nur bei (3). Für Klein- und Sportfahrzeuge gilt nur ihr Gleichtaktlicht über dem Schild: Rot verboten, Grün erlaubt.",
    "(1) Ausfahrt verboten (2) Ausfahrt erlaubt: Rot bzw. Grün oder Tafel A.\u20601 bzw. E.\u20601; ohne Signal nur auf Anordnung. In der Kammer festmachen; lose Fender müssen schwimmen: keine Autoreifen! Zu Tal fährt das letzte Boot so weit vor, dass es beim Leeren nicht auf den Drempel aufsetzt.",
    "Zwei Kammern, Richtungsweiser aus zwei weißen Lichtern, fest oder blinkend: (1) links fest, rechts blinkend: rechte Kammer (2) links blinkend, rechts fest: linke Kammer (3) beide fest: warten (4) beide blinkend: beide frei. Kleinfahrzeuge fahren nach den übrigen ein, auf Aufforderung.",
};

constexpr std::array itemFiveImageDescribe{
    "Sechs Lichtsignale an Masten, fünf davon nummeriert: 1 zwei rote Lichter übereinander, 2 zwei rote Lichter nebeneinander, 3 zwei grüne Lichter nebeneinander, 4 ein rotes über einem grünen Licht, 5 ein rotes und ein grünes Licht nebeneinander, Rot links. Das sechste, ohne Nummer, über einem weißen Schild „Klein- und Sportfahrzeug“: links ein dunkles rotes Licht, rechts ein grünes mit Strahlenkranz, das im Gleichtakt blinkt.",
    "Zwei Schleusenkammern von oben, in jeder ein Boot mit dem Bug nach rechts. Bei 1 oben ist das Tor vor dem Boot geschlossen, daneben ein rotes Licht. Bei 2 unten steht das Tor offen, daneben ein grünes Licht, ein gestrichelter Pfeil zeigt nach rechts hinaus.",
    "Vier nummerierte Bilder einer Schleuse mit zwei Kammern nebeneinander. Über dem Pfeiler zwischen ihnen zwei weiße Lichter nebeneinander; ein blinkendes ist mit Strahlenkranz gezeichnet. 1 links fest, rechts blinkend, ein Pfeil in die rechte Kammer; 2 links blinkend, rechts fest, ein Pfeil in die linke Kammer; 3 beide fest, kein Pfeil; 4 beide blinkend, Pfeile in beide Kammern.",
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

} // namespace engine_constant
