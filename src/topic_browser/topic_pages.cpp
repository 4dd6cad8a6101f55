#include "topic_pages.h"

#include "constants/engine_constant.h"
#include "constants/sail_constant.h"

namespace topic_pages {
namespace {
constexpr const char* sail_forward = "media/OtherIcons/forward_icon.png";
constexpr const char* sail_back = "media/OtherIcons/back_icon.png";
constexpr const char* engine_forward = "media/OtherIcons/forwarde_icon.png";
constexpr const char* engine_back = "media/OtherIcons/backe_icon.png";
constexpr QRect headline{152, 235, 220, 25};
// "Wind von Steuerbord vor Backbord" needs the width.
constexpr QRect wide_headline{110, 235, 300, 25};

static_assert(sail_constant::lists.size() == 5 && engine_constant::lists.size() == 5,
              "every list of the catalogue has its page below");
} // namespace

// clang-format off
const std::array<TopicPageConfig, 5> sail{{
    {"SailOne",   &sail_constant::lists[0], sail_forward, sail_back, headline},
    {"SailTwo",   &sail_constant::lists[1], sail_forward, sail_back, headline},
    {"SailThree", &sail_constant::lists[2], sail_forward, sail_back, wide_headline},
    {"SailFour",  &sail_constant::lists[3], sail_forward, sail_back, headline},
    {"SailFive",  &sail_constant::lists[4], sail_forward, sail_back, headline},
}};

const std::array<TopicPageConfig, 5> engine{{
    {"EngineOne",   &engine_constant::lists[0], engine_forward, engine_back, headline},
    {"EngineTwo",   &engine_constant::lists[1], engine_forward, engine_back, headline},
    {"EngineThree", &engine_constant::lists[2], engine_forward, engine_back, headline},
    {"EngineFour",  &engine_constant::lists[3], engine_forward, engine_back, headline},
    {"EngineFive",  &engine_constant::lists[4], engine_forward, engine_back, headline},
}};
// clang-format on
} // namespace topic_pages
