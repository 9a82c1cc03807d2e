#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace velmora {

enum class AnnotationPosition : std::int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };

// The hover annotation of one model part: its title, description and where its label stands.
class AnnotationController : public engine::Component {
public:
    std::string annotationTitle;
    std::string annotationDescription;
    AnnotationPosition annotationPosition = AnnotationPosition::Up;

    void SetAnnotationData(const std::string& title, const std::string& description) {
        annotationTitle = title;
        annotationDescription = description;
    }
};

}  // namespace velmora
