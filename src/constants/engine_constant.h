#pragma once

#include "topic_list.h"

// The five engine lesson topics, lists One to Five in tab order: everything that walks them loops
// over this table.
namespace engine_constant {
extern const std::array<TopicList, 5> lists;
} // namespace engine_constant
