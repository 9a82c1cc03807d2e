/*
 * Checks object and component lifetimes, lookups, tags, layers, parenting, prefabs and singletons
 * through a real engine and scene. Traced components write their callbacks to the fixture's trace
 * through a global pointer, and Take empties it, so a comparison covers what happened since the
 * last Take. Awake, OnEnable and OnDisable can run inside the call that causes them, while Start,
 * the updates and deferred destruction need engine.Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Singleton.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Set by SetUp to the running test's trace and null outside it. Components reach the trace this
// way because the scene, not the test, calls them.
std::vector<std::string>* gTrace = nullptr;

struct Traced : engine::Component {
    std::string id;
    explicit Traced(std::string i = "c") : id(std::move(i)) {}
    void Record(const char* what) {
        // The engine is destroyed after TearDown has cleared the pointer, so callbacks sent while
        // it shuts down are dropped here.
        if (gTrace)
            gTrace->push_back(id + "." + what);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

struct Marker : engine::Component {};

// An interface that sits at a different place inside each class that has it.
struct Named {
    virtual ~Named() = default;
    virtual std::string Name() const = 0;
};
// Takes up room in front of Named in NamedAfterPadding, so the Named part lies at another offset
// from the component's start than in NamedFirst. A lookup that reused one class's offset for
// another would return a wrong pointer.
struct Padding {
    virtual ~Padding() = default;
    double padding[3] = {};
};
struct NamedFirst : engine::Component, Named {
    std::string Name() const override { return "first"; }
};
struct NamedAfterPadding : engine::Component, Padding, Named {
    std::string Name() const override { return "after padding"; }
};
// Reaches Component through Marker, so a lookup for Marker has to find derived classes as well as
// Marker itself.
struct NamedMarker : Marker, Named {
    std::string Name() const override { return "marker"; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { gTrace = &trace; }
    void TearDown() override { gTrace = nullptr; }
    // Hands over the events so far and leaves the trace empty for the next check.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    std::vector<std::string> trace;
    engine::Engine engine;
    // Bound from engine, so it has to be declared after it.
    engine::Scene& scene = engine.scene();
};

TEST_F(SceneTest, LifecycleRunsInOrderAcrossFrames) {
    SceneObject& object = scene.CreateObject("o");
    object.AddComponent<Traced>("a");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
    scene.Destroy(&object);
    EXPECT_TRUE(Take().empty());  // deferred to the frame's end
    engine.Step(0.1f);
    // A destroyed object still gets the updates of its last frame; OnDisable and OnDestroy follow
    // at the end.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectsAwakeWhenFirstActivatedAndDisableWithTheirParent) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    parent.SetActive(false);
    // The parent is already inactive, so Awake is held back although the child itself is switched
    // on.
    child.AddComponent<Traced>("c");
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    engine.Step(0.1f);
    EXPECT_TRUE(Take().empty());  // no Start or Update while inactive

    parent.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnEnable"}));  // Awake only once
}

TEST_F(SceneTest, DisablingAComponentStopsItsUpdates) {
    SceneObject& object = scene.CreateObject("o");
    auto& traced = object.AddComponent<Traced>("a");
    engine.Step(0.1f);
    // Drops the events of the first frame, so the next check sees what came after disabling.
    Take();
    traced.SetEnabled(false);
    engine.Step(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable"}));
    traced.SetEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable"}));
}

TEST_F(SceneTest, RefReadsNullOnceItsTargetIsDestroyed) {
    SceneObject& object = scene.CreateObject("o");
    SceneObject& child = object.CreateChild("child");
    Ref<SceneObject> objectRef = object;
    Ref<Marker> componentRef = &child.AddComponent<Marker>();
    scene.Destroy(&object);
    EXPECT_TRUE(objectRef);  // still there until the frame ends
    engine.Step(0.1f);
    // From here on object and child refer to destroyed objects; the Refs may still be asked, the
    // plain references may not.
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(componentRef.Get(), nullptr);  // children and their components go too
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(SceneTest, DestroyingAComponentKeepsItsObject) {
    SceneObject& object = scene.CreateObject("o");
    Ref<Traced> traced = &object.AddComponent<Traced>("a");
    scene.Destroy(traced.Get());
    engine.Step(0.1f);
    EXPECT_FALSE(traced);
    EXPECT_EQ(object.GetComponent<Traced>(), nullptr);
    EXPECT_EQ(scene.rootCount(), 1u);
}

TEST_F(SceneTest, FindByNameAndPathSeesActiveObjectsOnly) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& a = root.CreateChild("A");
    SceneObject& b = a.CreateChild("B");
    SceneObject& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    EXPECT_EQ(scene.Find("Root/A/B"), &b);
    // A bare name is found at any depth, while a path is followed from a root object.
    EXPECT_EQ(scene.Find("B"), &b);
    EXPECT_EQ(scene.Find("Hidden"), nullptr);
    EXPECT_EQ(root.Find("Hidden"), &hidden);  // a child lookup includes inactive children
    EXPECT_EQ(root.Find("A/B"), &b);
    EXPECT_EQ(root.Find("A/C"), nullptr);
}

TEST_F(SceneTest, ComponentsInChildrenAndParents) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& inactive = root.CreateChild("inactive");
    SceneObject& leaf = inactive.CreateChild("leaf");
    auto& marker = leaf.AddComponent<Marker>();
    inactive.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &marker);
    auto& rootMarker = root.AddComponent<Marker>();
    // The search starts at the leaf itself. Leaf and its parent are both inactive in the
    // hierarchy, so without the flag the first match is on the root.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &rootMarker);  // inactive leaf skips itself
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(true), &marker);
    // Counts the root's own marker as well as the one on the leaf.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
}

TEST_F(SceneTest, LookupsByInterfaceFindTheInterfaceOfEachClass) {
    SceneObject& object = scene.CreateObject("o");
    object.AddComponent<Marker>();
    object.AddComponent<NamedAfterPadding>();
    object.AddComponent<NamedFirst>();
    object.AddComponent<NamedMarker>();
    SceneObject& child = object.CreateChild("child");
    child.AddComponent<NamedFirst>();

    // Asked twice: the second answers come from what the first ones learnt.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> names;
        for (const Named* named : object.GetComponents<Named>())
            names.push_back(named->Name());
        // Names come in the order the components were added; the plain Marker is left out because
        // it does not implement Named.
        EXPECT_EQ(names, (std::vector<std::string>{"after padding", "first", "marker"}));
        EXPECT_EQ(object.GetComponent<Named>()->Name(), "after padding");
        EXPECT_EQ(object.GetComponents<Marker>().size(), 2u);  // the base and the class derived from it
        // The right-hand pointer is converted to its Padding base before comparing, so this holds
        // only if the lookup returns the address of that base and not of the component.
        EXPECT_EQ(object.GetComponent<Padding>(), object.GetComponent<NamedAfterPadding>());
        // The child has just a NamedFirst, so null shows that what was learnt about the parent's
        // classes is not applied to another class.
        EXPECT_EQ(child.GetComponent<Marker>(), nullptr);
        EXPECT_EQ(scene.FindObjectsOfType<Named>().size(), 4u);
    }
}

TEST_F(SceneTest, TagsAndLayersByName) {
    SceneObject& object = scene.CreateObject("o");
    object.SetTag("MainCamera");
    EXPECT_TRUE(object.CompareTag("MainCamera"));
    object.SetTag("NoSuchTag");  // undefined: logged and ignored
    EXPECT_EQ(object.tag(), "MainCamera");
    EXPECT_EQ(scene.FindWithTag("MainCamera"), &object);
    EXPECT_TRUE(engine::Layers::Define(9, "FloorLayer"));
    EXPECT_EQ(engine::Layers::NameToLayer("FloorLayer"), 9);
    EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::Layers::NameToLayer("Missing"), -1);
    EXPECT_FALSE(engine::Layers::Define(3, "Reserved"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& a = scene.CreateObject("a");
    a.transform().SetLocalPosition({1, 2, 3});
    a.transform().SetLocalScale({2, 2, 2});
    SceneObject& b = scene.CreateObject("b");
    b.transform().SetLocalPosition({5, 0, 0});
    b.SetParent(&a);
    // b stays at world x = 5, so its local x becomes (5 - 1) / 2 = 2 under a parent at 1 with
    // scale 2. Its local scale must halve for the world scale to stay 1.
    EXPECT_NEAR(b.transform().position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(b.transform().localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.transform().lossyScale().x, 1.0f, 1e-5f);
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(SceneTest, InstantiateBuildsTheWholeTreeBeforeAwake) {
    // A prefab here is a name and a function that fills in the new root object; Instantiate adds
    // "(Clone)" to the name.
    engine::Prefab prefab{"Chair", [](SceneObject& root) {
                              root.AddComponent<Traced>("chair");
                              root.CreateChild("Seat");
                          }};
    SceneObject& copy = scene.Instantiate(prefab);
    EXPECT_EQ(copy.name(), "Chair(Clone)");
    EXPECT_NE(copy.Find("Seat"), nullptr);
    // Both callbacks have run by the time Instantiate returns, without a step; Start is not among
    // them.
    EXPECT_EQ(Take(), (std::vector<std::string>{"chair.Awake", "chair.OnEnable"}));
}

struct Manager : engine::Singleton<Manager> {};

TEST_F(SceneTest, SingletonIsNullUntilCreatedAndAfterDestroyed) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    SceneObject& object = scene.CreateObject("manager");
    auto& manager = object.AddComponent<Manager>();
    // The instance is registered while the component is added, with no step needed.
    EXPECT_EQ(Manager::Instance(), &manager);
    scene.Destroy(&object);
    // Destruction waits for the end of the frame, so Instance is checked after this step.
    engine.Step(0.1f);
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
