#include "engine_constant.h"

// Lesson texts for engine-driven boating on inland waterways. Headlines stay within 33
// characters and descriptions within 289, one paragraph each, so they fit their labels.

namespace engine_constant {
namespace {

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
    "Rechts vor Links! Boot A weicht aus!",
    "Beide nach Steuerbord!",
    "Segelboot vor Motorboot!",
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
    "DESCRIPTION engine list Two entry 1",
    "A- Schiff über 110 m Länge (2xTopplichter-weiß, Seitenlichter-rot/grün, Hecklicht-weiß)",
    "DESCRIPTION engine list Two entry 3",
    "DESCRIPTION engine list Two entry 4",
    "DESCRIPTION engine list Two entry 5",
    "DESCRIPTION engine list Two entry 6",
    "DESCRIPTION engine list Two entry 7",
    "DESCRIPTION engine list Two entry 8",
    "DESCRIPTION engine list Two entry 9",
    "DESCRIPTION engine list Two entry 10",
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
    "DESCRIPTION engine list Three entry 1",
    "DESCRIPTION engine list Three entry 2",
    "DESCRIPTION engine list Three entry 3",
    "Schwimmende Geräte: A- Nachts (an der gesperrten Seite ein rotes Rundumlicht) B- Tags (an der gesperrten Seite entweder rot-weiß-rote Tafel oder ein roter Ball)",
    "DESCRIPTION engine list Three entry 5",
    "DESCRIPTION engine list Three entry 6",
    "DESCRIPTION engine list Three entry 7",
    "DESCRIPTION engine list Three entry 8",
    "DESCRIPTION engine list Three entry 9",
    "DESCRIPTION engine list Three entry 10",
    "DESCRIPTION engine list Three entry 11",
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
    "Durchfahrt Verboten!",
    "Durchfahrt Frei!",
    "DESCRIPTION engine list Four entry 3",
    "DESCRIPTION engine list Four entry 4",
    "DESCRIPTION engine list Four entry 5",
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
    "DESCRIPTION engine list Five entry 1",
    "(1) Ausfahrt verboten (2) Ausfahrt erlaubt",
    "DESCRIPTION engine list Five entry 3",
};

} // namespace

const TopicList listOne = make_topic_list(itemOneImage, itemOneTitle, itemOneDescribe);
const TopicList listTwo = make_topic_list(itemTwoImage, itemTwoTitle, itemTwoDescribe);
const TopicList listThree = make_topic_list(itemThreeImage, itemThreeTitle, itemThreeDescribe);
const TopicList listFour = make_topic_list(itemFourImage, itemFourTitle, itemFourDescribe);
const TopicList listFive = make_topic_list(itemFiveImage, itemFiveTitle, itemFiveDescribe);

} // namespace engine_constant
