#pragma once

namespace velmora {

struct SpawnableBase;

// A button bound to a spawnable of the project record (a space or a catalogue object). Each kind
// of button takes the one kind it supports and refuses the other with an engine error line.
class ISpawnableButton {
public:
    virtual ~ISpawnableButton() = default;
    virtual void SetSpawnable(SpawnableBase* spawnable) = 0;
};

}  // namespace velmora
