#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

namespace velmora {

// The line on which a picture viewer says that its content could not be opened. It stands
// outside the viewer's sub-screen, which the shell closes on the failure, shows the message for
// a few seconds and hides again; a new message starts the time over. The component's own object
// stays active; only the panel is shown and hidden.
class ViewerFailureNotice : public engine::Component {
public:
    static constexpr float kShownSeconds = 5.0f;

    engine::Ref<engine::SceneObject> panel;  // shown while a message stands
    engine::Ref<engine::Text> line;

    void Show(const std::string& message);
    void Hide();
    bool IsShown() const;

private:
    engine::Task HideLater();

    engine::Task hiding_;
};

}  // namespace velmora
