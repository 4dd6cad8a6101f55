#pragma once

#include "topic_page.h"

#include <array>

// The ten configured topic pages, one per topic tab and list of the catalogue,
// in tab order: the sail panel's pages over sail_constant::lists, the engine
// panel's over engine_constant::lists.
namespace topic_pages {
extern const std::array<TopicPageConfig, 5> sail;
extern const std::array<TopicPageConfig, 5> engine;

// The pages by name.
inline const TopicPageConfig& SailOne = sail[0];
inline const TopicPageConfig& SailTwo = sail[1];
inline const TopicPageConfig& SailThree = sail[2];
inline const TopicPageConfig& SailFour = sail[3];
inline const TopicPageConfig& SailFive = sail[4];
inline const TopicPageConfig& EngineOne = engine[0];
inline const TopicPageConfig& EngineTwo = engine[1];
inline const TopicPageConfig& EngineThree = engine[2];
inline const TopicPageConfig& EngineFour = engine[3];
inline const TopicPageConfig& EngineFive = engine[4];
} // namespace topic_pages
