#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace velmora {
class PlatformUI;
class UIManager;
class VelmoraManager;
}  // namespace velmora

namespace velmora::app {

// What the shell's assembly made: the interface root and its two widget sets.
struct ShellParts {
    UIManager& uiManager;
    PlatformUI& phone;
    PlatformUI& tablet;
};

// Builds the phone and tablet 2D interface after the core managers, content loading and the
// stage exist: the theme holder, the event system, both widget sets (each a canvas with the home,
// sign-in, settings, info and region screens, the project view and the menus, so that every
// PlatformUI field is filled in both), the UI controller, the side-load controller when the
// configuration names a project key, and the UIManager holding both sets. The UIManager picks one
// set when it is created here (the tablet set under --tablet); the other set's object stays
// inactive. Call once per scene.
ShellParts BuildShell(engine::Scene& scene, VelmoraManager& state);

// The model text the device reports under --tablet: the device-type query then finds a tablet.
inline constexpr const char* kTabletModel = "iPad (desktop tablet)";

// Applies the shell's two command-line options before BuildShell: `tablet` makes the device report
// a tablet; a non-empty `link` is handed to the deep-link receiver, which keeps it until the home
// screen registers its handler.
void ApplyShellOptions(bool tablet, const std::string& link);

}  // namespace velmora::app
