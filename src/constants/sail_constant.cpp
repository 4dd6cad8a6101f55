#include "sail_constant.h"

// Lesson texts for sailing on inland waterways. Headlines stay within 33
// characters and descriptions within 289, one paragraph each, so they fit their labels.

namespace sail_constant {
namespace {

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
    "Das Boot steht mit dem Bug in Windrichtung und die Segel killen!",
    "DESCRIPTION sail list One entry 2",
    "DESCRIPTION sail list One entry 3",
    "DESCRIPTION sail list One entry 4",
    "DESCRIPTION sail list One entry 5",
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
    "DESCRIPTION sail list Two entry 1",
    "1. (SF:) Klar zur Wende! 2. (VS:) Ist klar! 3. (SF:) Ree! 4. (SF:) Neuer Kurs Am Wind!",
    "DESCRIPTION sail list Two entry 3",
    "DESCRIPTION sail list Two entry 4",
    "DESCRIPTION sail list Two entry 5",
    "1. (SF:) Klar zum Beidrehen! 2. (VS:) Ist klar! 3. (SF:) Ree! Fier auf die Großschot! 4. (SF:) Luvruder!",
};

constexpr std::array itemThreeImage{
    "media/UnterSegel/Ausweichen/rule1.png",
    "media/UnterSegel/Ausweichen/rule2.png",
    "media/UnterSegel/Ausweichen/rule3.png",
    "media/UnterSegel/Ausweichen/rule4.png",
};

constexpr std::array itemThreeTitle{
    "Lee vor Luv",
    "Wind-Steuerbord vor Wind-Backbord",
    "Wind von Backbord",
    "Überholer hält sich frei",
};

constexpr std::array itemThreeDescribe{
    "Wenn Sie den Wind von derselben Seite haben, muss das luvwärtige Boot dem leewärtigen Boot ausweichen. Boot A. muss Boot B. ausweichen!",
    "DESCRIPTION sail list Three entry 2",
    "DESCRIPTION sail list Three entry 3",
    "DESCRIPTION sail list Three entry 4",
};

constexpr std::array itemFourImage{
    "media/UnterSegel/Positionslichter/light1.png",
    "media/UnterSegel/Positionslichter/light2.png",
    "media/UnterSegel/Positionslichter/light3.png",
};

constexpr std::array itemFourTitle{
    "Regel Eins",
    "Regel Zwei",
    "Regel Drei",
};

constexpr std::array itemFourDescribe{
    "(1) Topplicht 225° (2) Hecklicht 135° (3) Steuerbord Grün 112,5° (4) Backbord Rot 112,5° (Kurs Am Wind)",
    "Grün an grün und Rot an rot geht alles klar - hat keine Not!",
    "DESCRIPTION sail list Four entry 3",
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
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
    "Gebotsschilder",
};

constexpr std::array itemFiveDescribe{
    "DESCRIPTION sail list Five entry 1",
    "DESCRIPTION sail list Five entry 2",
    "DESCRIPTION sail list Five entry 3",
    "(A & B)- Liegeverbot (hier auf 500 m)",
    "DESCRIPTION sail list Five entry 5",
    "DESCRIPTION sail list Five entry 6",
    "(A)- Festmachen verboten (B)- Festmachen erlaubt",
    "DESCRIPTION sail list Five entry 8",
    "DESCRIPTION sail list Five entry 9",
    "DESCRIPTION sail list Five entry 10",
    "DESCRIPTION sail list Five entry 11",
    "DESCRIPTION sail list Five entry 12",
    "DESCRIPTION sail list Five entry 13",
    "DESCRIPTION sail list Five entry 14",
    "DESCRIPTION sail list Five entry 15",
};

} // namespace

const TopicList listOne = make_topic_list(itemOneImage, itemOneTitle, itemOneDescribe);
const TopicList listTwo = make_topic_list(itemTwoImage, itemTwoTitle, itemTwoDescribe);
const TopicList listThree = make_topic_list(itemThreeImage, itemThreeTitle, itemThreeDescribe);
const TopicList listFour = make_topic_list(itemFourImage, itemFourTitle, itemFourDescribe);
const TopicList listFive = make_topic_list(itemFiveImage, itemFiveTitle, itemFiveDescribe);

} // namespace sail_constant
