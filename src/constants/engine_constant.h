#pragma once

#include "topic_list.h"

// The five engine lesson topics, in tab order.
namespace engine_constant {
extern const TopicList listOne;
extern const TopicList listTwo;
extern const TopicList listThree;
extern const TopicList listFour;
extern const TopicList listFive;
} // namespace engine_constant
