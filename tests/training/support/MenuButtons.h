#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "training/menu/TrainingButton.h"

namespace training_test {

// The first live menu button of the list with that label, or null.
inline velmora::TrainingButton* ButtonLabelled(
    const std::vector<engine::Ref<velmora::TrainingButton>>& buttons, const std::string& label) {
    for (const auto& button : buttons)
        if (button && button->buttonText && button->buttonText->text == label)
            return button.Get();
    return nullptr;
}

}  // namespace training_test
