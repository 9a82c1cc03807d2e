#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "stage/interactables/ObjectType.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace velmora {

// One copy (real-scale or dollhouse) of an interactable object or training station. A tap on the
// real-scale copy asks the command director for its interaction menu (a training model for its
// training menu); a tap on the dollhouse copy only scales it while pressed. Training models blink
// and lift while hovered. Wall objects find their wall with a probe child and hang under it.
//
// Added by the space load and the spawn code; lives with its node. `Destroy` takes the pair out of
// the furniture registry only when the registered pair is this one's, so the inert copy of a
// refused duplicate id never removes the pair that holds the id.
class FurnitureController : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerExitHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IFocusHandler {
public:
    // The lift while hovered.
    static constexpr float kHoverLift = 0.1f;
    static constexpr float kPressedScale = 1.05f;
    // The theme's object colour (m_ObjectColor) until the theme exists: the blink's far end.
    static constexpr engine::Color kDefaultObjectColor{0.0f, 0.6f, 1.0f, 1.0f};

    std::int32_t id = -1;
    std::int32_t trainableId = -1;
    std::int32_t objectId = -2;
    std::string trainingUDID;
    bool dollHouseModel = false;
    std::string familyName;
    bool trainingModel = false;
    std::int32_t parentId = 0;
    engine::Vector3 StartEularAngle{0.0f};
    engine::Vector3 StartObjposition{0.0f};
    engine::Ref<engine::SceneObject> SlidePosition;
    engine::Ref<engine::SceneObject> Handheldemoposition;
    engine::Ref<engine::SceneObject> Modeldemoposition;
    engine::Ref<engine::SceneObject> trainingmenu;
    std::int32_t currentPosId = -1;
    std::vector<engine::Ref<engine::Renderer>> renderer;
    bool isLerpColor = false;
    bool isLerp = false;
    bool isScale = false;              // not read
    engine::Vector3 currentPos{0.0f};  // not read
    engine::Vector3 upPos{0.0f};
    bool isOrbitMode = false;
    ObjectType objectType = ObjectType::None;
    engine::Ref<engine::SceneObject> currentParent;
    engine::Ref<engine::SceneObject> raycastPoint;
    engine::Vector3 tempV{0.0f};
    engine::Quaternion tempQ = engine::IdentityRotation();

    // Set by the space load when the registry refused this pair's id: the copy then opens no menu,
    // takes no drag and never removes the registered pair.
    bool inert = false;

    ObjectType GetObjectType() const { return objectType; }
    engine::SceneObject* CurrentParent() const { return currentParent.Get(); }
    engine::SceneObject* RaycastPoint() const { return raycastPoint.Get(); }
    bool IsInteracting() const { return isInteracting_; }
    void SetInteracting(bool interacting) { isInteracting_ = interacting; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnFocusEnter() override;
    void OnFocusExit() override;
    void OnHoverExit();

    void Init(ObjectType type);
    void BringUpMenu(int menutype, int subMenuType, int postionId);
    void ClickHandler();
    void SetParent();
    void OnClickDown();
    void OnClickUP();
    void OnHover();
    void Destroy();
    void SetupObjBehaviour();
    void ResetMyposition();

    // The wrapper the space load made around this copy ("_parent", "_dparent"): its parent.
    engine::SceneObject* Wrapper() const;

private:
    void Listen(bool on);
    void HandleOrbitMode() { isOrbitMode = true; }
    void HandleOtherMode() { isOrbitMode = false; }
    bool IgnoresTaps() const;
    void AskForMenu(int menutype, int positionId);
    void DisableHandlesForHover(bool realscaleOnly);

    bool isInteracting_ = false;
};

}  // namespace velmora
