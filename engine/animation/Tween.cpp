/*
 * Keeps running tweens as records in one process-wide list and moves each forward once per
 * UpdateAll pass. A factory stores a Begin function in a new record; when the delay is over,
 * Advance calls it to read the start value and gets back the Apply function that sets eased
 * values. Handles hold just an id and look the record up on each call, so a handle outliving its
 * tween finds nothing. Ending a tween marks its record dead, and Sweep frees dead records outside
 * a pass.
 */
#include "engine/animation/Tween.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Apply = std::function<void(float)>;
// Reads the start value when the tween starts and returns how to set the value at an eased
// progress from 0 (start) to 1 (end).
using Begin = std::function<Apply()>;

struct TweenRecord {
    int id = 0;
    const void* target = nullptr;
    // The link flags are separate from the links because an empty Ref or weak_ptr looks the same
    // as one whose object is gone; without the flags an unlinked tween would end at once.
    bool linked = false;
    Ref<SceneObject> link;
    bool weaklyLinked = false;
    std::weak_ptr<const void> weakLink;

    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Tween::kDefaultEase;
    int loops = 1;
    int completedLoops = 0;
    bool ignoreTimeScale = false;
    bool relative = false;

    Begin begin;
    Apply apply;
    std::function<void()> onComplete;
    bool started = false;
    bool dead = false;

    bool LinkAlive() const { return (!linked || link) && (!weaklyLinked || !weakLink.expired()); }
};

struct Registry {
    std::vector<std::unique_ptr<TweenRecord>> tweens;
    int nextId = 1;
    bool updating = false;
};

Registry& Tweens() {
    static Registry registry;
    return registry;
}

TweenRecord* Find(int id) {
    for (const auto& record : Tweens().tweens) {
        if (record->id == id && !record->dead)
            return record.get();
    }
    return nullptr;
}

// Does nothing during a pass, because UpdateAll walks the list by index and Advance still holds a
// reference to its record. UpdateAll sweeps when the pass is over.
void Sweep() {
    Registry& r = Tweens();
    if (!r.updating)
        std::erase_if(r.tweens, [](const auto& record) { return record->dead; });
}

TweenHandle Start(float duration, Begin begin) {
    Registry& r = Tweens();
    auto record = std::make_unique<TweenRecord>();
    record->id = r.nextId++;
    if (r.nextId <= 0)
        r.nextId = 1;
    // The comparison also turns a negative or NaN duration into 0.
    record->duration = duration > 0.0f ? duration : 0.0f;
    record->begin = std::move(begin);
    const int id = record->id;
    r.tweens.push_back(std::move(record));
    return TweenHandle(id);
}

TweenHandle StartOn(SceneObject& object, float duration, Begin begin) {
    TweenHandle handle = Start(duration, std::move(begin));
    handle.SetLink(object);
    return handle;
}

// Progress above 1 is let through, which OutBack needs: from 0 to 10 at progress 1.088 gives
// 10.88.
template <typename T>
T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

engine::Color LerpUnclamped(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A tween of a transform property through its getter and setter.
template <typename T, typename Get, typename Set>
Begin TransformBegin(SceneObject& object, T to, Get get, Set set) {
    Ref<SceneObject> ref(object);
    // The start value is read in the outer function and captured by the inner one, which looks the
    // object up again on each call and skips it when gone. The outer function uses ref unchecked
    // and relies on Advance testing the link first.
    return [ref, to, get, set]() -> Apply {
        const T from = get(ref->transform());
        return [ref, from, to, set](float t) {
            if (SceneObject* o = ref.Get())
                set(o->transform(), LerpUnclamped(from, to, t));
        };
    };
}

template <typename T, typename Set>
Begin AccessorBegin(std::function<T()> get, Set set, T to) {
    return [get = std::move(get), set = std::move(set), to]() -> Apply {
        // Without a getter the tween starts at its end value, so the setter gets the same value
        // throughout.
        const T from = get ? get() : to;
        return [set, from, to](float t) {
            if (set)
                set(LerpUnclamped(from, to, t));
        };
    };
}

// Marks the record dead before the callback, so inside it the tween is already inactive and its id
// can no longer be stopped. Moving the callback out frees what it captured when Finish returns,
// not at the next sweep.
void Finish(TweenRecord& record) {
    record.dead = true;
    if (record.onComplete) {
        auto callback = std::move(record.onComplete);
        callback();
    }
}

void Advance(TweenRecord& record) {
    if (!record.LinkAlive()) {
        record.dead = true;
        return;
    }
    float dt = record.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (record.delay > 0.0f) {
        record.delay -= dt;
        if (record.delay > 0.0f)
            return;
        // The part of the frame left after the delay counts towards the tween: a delay of 0.05 and
        // a frame of 0.08 give it 0.03.
        dt = -record.delay;
        record.delay = 0.0f;
    }
    if (!record.started) {
        record.started = true;
        record.apply = record.begin();
    }
    record.elapsed += dt;
    // One long frame can finish several loops, and the rest of the time carries over. An endless
    // tween of 1 second with 2.5 elapsed sets the end value twice, then goes on at progress 0.5,
    // which OutQuad eases to 0.75.
    while (true) {
        if (record.duration > 0.0f && record.elapsed < record.duration) {
            record.apply(Evaluate(record.ease, record.elapsed / record.duration));
            return;
        }
        record.apply(1.0f);
        ++record.completedLoops;
        if (record.loops >= 0 && record.completedLoops >= record.loops) {
            Finish(record);
            return;
        }
        if (record.duration <= 0.0f)
            return;  // an endless tween of no length ends one loop a frame
        record.elapsed -= record.duration;
        // Reads the start value again after the end value was set, so the next loop goes on from
        // there; other tweens keep their first start value.
        if (record.relative)
            record.apply = record.begin();
    }
}

}  // namespace

bool TweenHandle::IsActive() const {
    return Find(id_) != nullptr;
}

// Ignored once the start value has been read; until then it replaces the wait still left.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* r = Find(id_); r && !r->started)
        r->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* r = Find(id_))
        r->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops) {
    if (TweenRecord* r = Find(id_))
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (TweenRecord* r = Find(id_))
        r->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Find(id_))
        r->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetLink(SceneObject& object) {
    if (TweenRecord* r = Find(id_)) {
        r->linked = true;
        r->link = Ref<SceneObject>(object);
        // Replaces an earlier target: a material tween linked to an object is then found by
        // StopTarget under the object, while its weak link to the material still applies.
        r->target = &object;
    }
    return *this;
}

void TweenHandle::Stop() {
    Tween::Stop(id_);
}

TweenHandle Tween::Move(SceneObject& object, Vector3 to, float duration) {
    return StartOn(object, duration,
                   TransformBegin(
                       object, to, [](const Transform& t) { return t.position(); },
                       [](Transform& t, const Vector3& v) { t.SetPosition(v); }));
}

TweenHandle Tween::MoveLocal(SceneObject& object, Vector3 to, float duration) {
    return StartOn(object, duration,
                   TransformBegin(
                       object, to, [](const Transform& t) { return t.localPosition(); },
                       [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }));
}

// glm::slerp takes the shorter way round, so a target 270 degrees away is reached by turning 90
// degrees the other way.
TweenHandle Tween::Rotate(SceneObject& object, Quaternion to, float duration) {
    Ref<SceneObject> ref(object);
    return StartOn(object, duration, [ref, to]() -> Apply {
        const Quaternion from = ref->transform().rotation();
        return [ref, from, to](float t) {
            if (SceneObject* o = ref.Get())
                o->transform().SetRotation(glm::slerp(from, to, t));
        };
    });
}

TweenHandle Tween::RotateLocal(SceneObject& object, Quaternion to, float duration) {
    Ref<SceneObject> ref(object);
    return StartOn(object, duration, [ref, to]() -> Apply {
        const Quaternion from = ref->transform().localRotation();
        return [ref, from, to](float t) {
            if (SceneObject* o = ref.Get())
                o->transform().SetLocalRotation(glm::slerp(from, to, t));
        };
    });
}

// Scales the angles instead of blending two rotations, so turns of 180 degrees and more are kept:
// 360 about y has turned 180 at progress 0.5. Multiplying on the right applies them about the
// object's own axes.
TweenHandle Tween::RotateBy(SceneObject& object, Vector3 eulerDegrees, float duration) {
    Ref<SceneObject> ref(object);
    TweenHandle handle = StartOn(object, duration, [ref, eulerDegrees]() -> Apply {
        const Quaternion from = ref->transform().localRotation();
        return [ref, from, eulerDegrees](float t) {
            if (SceneObject* o = ref.Get())
                o->transform().SetLocalRotation(from * Euler(eulerDegrees * t));
        };
    });
    Find(handle.id())->relative = true;
    return handle;
}

TweenHandle Tween::Scale(SceneObject& object, Vector3 to, float duration) {
    return StartOn(object, duration,
                   TransformBegin(
                       object, to, [](const Transform& t) { return t.localScale(); },
                       [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }));
}

TweenHandle Tween::AnchoredPosition(RectTransform& rect, Vector2 to, float duration) {
    Ref<RectTransform> ref(rect);
    TweenHandle handle = To([ref] { return ref ? ref->anchoredPosition() : Vector2(0.0f); },
                            [ref](Vector2 v) {
                                if (RectTransform* r = ref.Get())
                                    r->SetAnchoredPosition(v);
                            },
                            to, duration);
    return handle.SetLink(rect.gameObject());
}

TweenHandle Tween::Color(const MaterialPtr& material, engine::Color to, float duration,
                         std::string property) {
    // Holds the material weakly so that the tween does not keep it alive; Advance ends the tween
    // in the first pass after the last owner lets go.
    std::weak_ptr<Material> weak = material;
    TweenHandle handle = Start(duration, [weak, to, property = std::move(property)]() -> Apply {
        const engine::Color from = weak.lock()->GetColor(property);
        return [weak, from, to, property](float t) {
            if (MaterialPtr m = weak.lock())
                m->SetColor(property, LerpUnclamped(from, to, t));
        };
    });
    TweenRecord* record = Find(handle.id());
    record->target = material.get();
    record->weaklyLinked = true;
    record->weakLink = std::weak_ptr<const void>(material);
    return handle;
}

// The empty check in AccessorBegin is what allows an empty onUpdate.
TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return To([from] { return from; }, std::move(onUpdate), to, duration);
}

TweenHandle Tween::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return Start(duration, AccessorBegin(std::move(get), std::move(set), to));
}

TweenHandle Tween::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                      float duration) {
    return Start(duration, AccessorBegin(std::move(get), std::move(set), to));
}

TweenHandle Tween::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                      float duration) {
    return Start(duration, AccessorBegin(std::move(get), std::move(set), to));
}

TweenHandle Tween::To(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                      engine::Color to, float duration) {
    return Start(duration, AccessorBegin(std::move(get), std::move(set), to));
}

bool Tween::Stop(int id) {
    TweenRecord* record = Find(id);
    if (!record)
        return false;
    record->dead = true;
    Sweep();
    return true;
}

// Tweens without a target store null, so a null argument matches nothing; otherwise it would stop
// all of them.
int Tween::StopTarget(const void* target) {
    int stopped = 0;
    for (const auto& record : Tweens().tweens) {
        if (!record->dead && target && record->target == target) {
            record->dead = true;
            ++stopped;
        }
    }
    Sweep();
    return stopped;
}

void Tween::StopAll() {
    for (const auto& record : Tweens().tweens)
        record->dead = true;
    Sweep();
}

int Tween::ActiveCount() {
    int count = 0;
    for (const auto& record : Tweens().tweens)
        count += record->dead ? 0 : 1;
    return count;
}

void Tween::Install(Engine& engine) {
    engine.AddHook(FramePhase::BeforeUpdate, &Tween::UpdateAll);
}

void Tween::UpdateAll() {
    Registry& r = Tweens();
    // A callback that calls UpdateAll returns here, so it cannot advance tweens a second time
    // within the pass.
    if (r.updating)
        return;
    r.updating = true;
    // Tweens started by a callback during this pass wait for the next frame.
    const std::size_t count = r.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the heap record, not to the list slot, so it stays valid when a callback adds
        // a tween and the vector grows.
        TweenRecord& record = *r.tweens[i];
        if (!record.dead)
            Advance(record);
    }
    r.updating = false;
    Sweep();
}

}  // namespace engine
