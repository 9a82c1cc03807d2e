/*
 * The UI button's click and a mouse press on the object both end in Close, which asks the slide
 * deck to clear its annotation and does nothing without a deck.
 */
#include "training/slides/CloseAnnotationDisplay.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "training/slides/SlideDeckManager.h"

namespace velmora {

void CloseAnnotationDisplay::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener({this, &CloseAnnotationDisplay::Close});
}

void CloseAnnotationDisplay::OnMouseDown() {
    Close();
}

void CloseAnnotationDisplay::Close() {
    if (SlideDeckManager* deck = SlideDeckManager::Instance())
        deck->ClearAnnotation();
}

}  // namespace velmora
