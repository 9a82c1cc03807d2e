#pragma once

#include <stack>
#include <string>
#include <vector>

#include "content_loading/records/SpaceAssetData.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/Text.h"
#include "viewers/hover/AnnotationController.h"

namespace velmora {

// The hover labels of the loaded space's annotated parts: a pool of label objects (three at
// start, growing by every label made while it was empty), the label of the part hovered last,
// and the expansion of that label into sub-annotation points with one sub-label and highlighted
// materials. The stage registers the parts (AllAnnotatedObjects) at space load.
//
// Labels and the sub-label stand under the parts they belong to while they show, so they would
// go with the space's model: before a space loads and from the project teardown, TakeBackLabels
// returns every label to the pool and the sub-label to its own parent. Parts of unloaded spaces
// leave AllAnnotatedObjects on the next walk over it.
//
// Without the label template (a bare manager) the pool stays empty and no label opens; the
// registry still works.
class AnnotationManager : public engine::Singleton<AnnotationManager> {
public:
    static constexpr float kDefaultTimeout = 5.0f;
    static constexpr float kDefaultOpenedTimeout = 15.0f;
    static constexpr int kInitialPoolSize = 3;
    static constexpr float kLabelLift = 0.25f;
    static constexpr float kSubLabelLift = 0.13f;
    static constexpr const char* ANIM_PARAM_DEACTIVATE = "Deactivate";
    static constexpr const char* ANIM_PARAM_EXPANSION = "Expansion";  // not fired
    static constexpr const char* STR_SUB_ANNOTATION = "$SubAnnotation";

    // Scene content and settings.
    engine::Prefab annotationUI;  // a label: AnnotationPlayer, animator, AnnotationButtonController
    engine::Ref<engine::SceneObject> annotationUIPool;
    float annotationTimeout = kDefaultTimeout;
    float annotationOpenedTimeout = kDefaultOpenedTimeout;
    bool enableTimeout = true;
    bool persistOpenedAnnotations = false;
    engine::Ref<engine::SceneObject> subAnnotationUI;
    engine::Ref<engine::Text> subAnnotationTitle;
    engine::Prefab subAnnotationPointTemplate;  // a collider and an AnnotationController (isSubAnnotation)
    bool highlight = true;
    engine::MaterialPtr highlightMaterial;

    // State.
    std::vector<engine::Ref<engine::SceneObject>> AllAnnotatedObjects;
    engine::Ref<engine::SceneObject> currentTarget;
    engine::Ref<engine::SceneObject> currentSubTarget;
    engine::Ref<engine::SceneObject> subAnnotationUIInitialParent;
    std::stack<engine::Ref<engine::SceneObject>> allPooledAnnotations;
    std::vector<engine::Ref<engine::SceneObject>> allActiveAnnotations;  // taken from the pool, in order
    std::vector<engine::Ref<engine::SceneObject>> allSubAnnotationPoints;
    struct SavedMaterials {
        engine::Ref<engine::MeshRenderer> renderer;
        std::vector<engine::MaterialPtr> materials;
    };
    std::vector<SavedMaterials> allSavedMaterials;  // what the highlight replaced, to put back

    float AnnotationTimeout() const { return annotationTimeout; }
    float AnnotationOpenedTimeout() const { return annotationOpenedTimeout; }
    bool TimeoutEnabled() const { return enableTimeout; }
    bool PersistOpenedAnnotations() const { return persistOpenedAnnotations; }

    // Opens a label on the target unless it is the part whose label was opened last.
    void Activate(engine::SceneObject& target, AnnotationPosition position, const std::string& title,
                  const std::string& description);
    void ActivateAnnotation(engine::SceneObject& target, AnnotationPosition position,
                            const std::string& title, const std::string& description);
    // Fires "Deactivate" on every open label; each returns to the pool from its closing state.
    void FinishAllAnnotations();
    void DeactivateAnnotation(engine::SceneObject* target, engine::SceneObject& label);
    void ActivateSubAnnotationsPoints();
    void DestroySubAnnotationPoints();
    void ShowSubAnnotation(engine::SceneObject& target, const std::string& title);
    void ResetHighlightMaterials();
    void ToggleExpansion() {}
    // Every label back in the pool at once and the expansion collapsed, so that nothing of the
    // hover labels stands under a model that is about to go.
    void TakeBackLabels();

    void OnLoadSpace(const SpaceAssetData& space);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    engine::SceneObject& TakeLabel();
    engine::SceneObject& MakeLabel(engine::SceneObject* parent);
    // The registered parts that still exist; the dead ones leave the list.
    std::vector<engine::SceneObject*> LiveParts();
    void SetPartsHoverable(bool hoverable);
    void Highlight(engine::SceneObject& target);
};

}  // namespace velmora
