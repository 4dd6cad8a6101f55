#pragma once

#include "topic_list.h"

// The five sail lesson topics, in tab order.
namespace sail_constant {
extern const TopicList listOne;
extern const TopicList listTwo;
extern const TopicList listThree;
extern const TopicList listFour;
extern const TopicList listFive;
} // namespace sail_constant
