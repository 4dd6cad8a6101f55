#include "picture_description.h"

#include "engine_constant.h"
#include "sail_constant.h"

const char* picture_description(std::string_view media_path)
{
    for (const auto* catalogue : {&sail_constant::lists, &engine_constant::lists})
        for (const TopicList& list : *catalogue)
            for (std::size_t i = 0; i < list.size(); ++i)
                if (media_path == list.image[i])
                    return list.image_describe[i];
    return nullptr;
}
