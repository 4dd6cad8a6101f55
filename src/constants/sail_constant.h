#pragma once

#include "topic_list.h"

// The five sail lesson topics, lists One to Five in tab order: everything that walks them loops
// over this table.
namespace sail_constant {
extern const std::array<TopicList, 5> lists;
} // namespace sail_constant
