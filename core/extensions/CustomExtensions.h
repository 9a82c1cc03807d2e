#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class WebRequest;
}

// Stateless helpers over scene hierarchies, models, JSON text and requests. Searches include
// inactive objects.
namespace velmora::CustomExtensions {

using NodeTest = std::function<bool(const engine::SceneObject&)>;

// The first descendant named `name` (a "/"-separated name is a relative path tried at each level):
// the node's direct children first, then each child's subtree in child order. The node itself
// never matches.
engine::SceneObject* FindDeepChild(const engine::SceneObject& node, std::string_view name);
engine::SceneObject* FindDeepChild(const engine::SceneObject& node, const NodeTest& test);

// The object itself and its descendants in depth-first pre-order, those passing the test.
std::vector<engine::SceneObject*> FindChildren(engine::SceneObject& object, const NodeTest& test);

std::vector<engine::SceneObject*> GetAllImmediateChildren(const engine::SceneObject& node);

template <typename T>
std::vector<T*> GetAllImmediateChildren(const engine::SceneObject& node) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        if (T* component = node.GetChild(i)->GetComponent<T>())
            found.push_back(component);
    }
    return found;
}

// Breadth-first walk of a root and its descendants, produced lazily; nodes destroyed before they
// are reached are skipped with their subtrees.
class HierarchyWalk {
public:
    explicit HierarchyWalk(engine::SceneObject* root);

    class Iterator {
    public:
        explicit Iterator(std::deque<engine::Ref<engine::SceneObject>>* queue) : queue_(queue) { SkipDead(); }
        engine::SceneObject& operator*() const { return *queue_->front().Get(); }
        Iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return !queue_ || queue_->empty(); }

    private:
        void SkipDead();
        std::deque<engine::Ref<engine::SceneObject>>* queue_;
    };

    Iterator begin() { return Iterator(&queue_); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::deque<engine::Ref<engine::SceneObject>> queue_;
};

// Fails with std::invalid_argument naming "root" when the root is missing.
HierarchyWalk EnumerateHierarchy(engine::SceneObject* root);

// Union of the world bounds of every renderer (of type T) in the object and its descendants,
// inactive ones included; a zero box at the world origin when there is none.
template <typename T = engine::Renderer>
engine::Bounds CalculateBoundsWithChildren(const engine::SceneObject& object) {
    const std::vector<T*> renderers = object.GetComponentsInChildren<T>(true);
    if (renderers.empty())
        return {};
    engine::Bounds total = renderers.front()->bounds();
    for (std::size_t i = 1; i < renderers.size(); ++i)
        total.Encapsulate(renderers[i]->bounds());
    return total;
}

float FitInsideScaleFactor(const engine::SceneObject& object, float maxLength, bool fitX, bool fitY,
                           bool fitZ);
// Scales the object so its largest selected size becomes maxLength. A model with no size on the
// selected axes is left as it is (the factor would not be finite).
void FitInside(engine::SceneObject& object, float maxLength, bool fitX, bool fitY, bool fitZ);
float SquareSideLength(float diagonal);
float Volume(const engine::Bounds& box);

// Fails with std::invalid_argument("Root transform can't be null.") when the root is missing.
void SetLayerRecursively(engine::SceneObject* root, int layer);

template <typename T>
T& EnsureComponent(engine::SceneObject& object) {
    if (T* existing = object.GetComponent<T>())
        return *existing;
    return object.AddComponent<T>();
}

// Cleans a reply whose JSON holds objects encoded as JSON strings: resolves backslash escapes,
// drops the quotes around "{...}" and removes tabs and line breaks. Never fails: an escape it does
// not know is kept as it stands.
std::string SanitizeJson(std::string_view text);

bool IsDisposed(const engine::WebRequest& request);

template <typename E>
requires std::is_enum_v<E>
bool HasFlag(E value, E flag) {
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(value) & static_cast<U>(flag)) == static_cast<U>(flag);
}

enum class StringSplitBy { Sentence = 0, Paragraph = 1 };
// The sentences or paragraphs of a text, each trimmed.
std::vector<std::string> SplitBy(const std::string& text, StringSplitBy mode);

}  // namespace velmora::CustomExtensions

namespace velmora::ListExts {

template <typename TOut, typename TIn, typename Convert>
std::vector<TOut> ConvertAll(const std::vector<TIn>& input, Convert convert) {
    std::vector<TOut> output;
    output.reserve(input.size());
    for (const TIn& item : input)
        output.push_back(convert(item));
    return output;
}

}  // namespace velmora::ListExts
