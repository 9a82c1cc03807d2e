// Components that node extras attach to template copies: an animator or timeline of the archive's
// clips, a sprite of one of its images, a sphere collider.
#include "engine/archive/NodeComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/archive/NodeExtras.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/archive/ArchiveTestSupport.h"
#include "tests/engine/archive/ImageCodecs.h"

namespace engine {
namespace {

using archive_test::GlbBuilder;
using archive_test::SteppedEngine;
using Names = std::vector<std::string>;

// Collects the warnings logged while it lives.
class Warnings {
public:
    // The handler is a member and is already built when this body runs. The destructor removes the
    // same delegate before the members die, which matters because the handler writes to lines
    // through this.
    Warnings() { Log::MessageReceived().Add(onLog_); }
    ~Warnings() { Log::MessageReceived().Remove(onLog_); }
    std::vector<std::string> lines;

    // Matches any part of a line, so tests can check the node and clip named without fixing the
    // whole wording.
    bool Mention(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

private:
    Delegate<void(const std::string&, const std::string&, LogType)> onLog_ =
        [this](const std::string& message, const std::string&, LogType type) {
            // Other log types are dropped here, so an info or error message can't satisfy a check
            // for a warning.
            if (type == LogType::Warning)
                lines.push_back(message);
        };
};

// One row of input and expected result. An empty clips list and nullopt differ: the first is an
// animator entry that names no clips, the second means no usable entry was read. The extras
// pointer is not owned, so its text must last until the tests have run.
struct ReadCase {
    const char* extras;
    std::optional<Names> clips;
    bool logged;
};

class NodeComponentsReadTest : public ::testing::TestWithParam<ReadCase> {};

// A warning is looked for by the context string passed to Read, so the test also proves that the
// message says which file and node it came from. Text without an animator key passes in silence,
// while a key with null or the wrong shape is logged.
TEST_P(NodeComponentsReadTest, ReadsTheAnimatorEntryAndLogsOnlyAMalformedOne) {
    const ReadCase& row = GetParam();
    Warnings warnings;
    const NodeComponents components = NodeComponents::Read(row.extras, "test.glb: node \"Door\"");
    EXPECT_EQ(components.animatorClips, row.clips);
    EXPECT_EQ(warnings.Mention("test.glb: node \"Door\""), row.logged)
        << ::testing::PrintToString(warnings.lines);
}

// Nested(2) gives {"animator": [[]]}. The brackets balance, so the depth is the only unusual thing
// about the text.
std::string Nested(int depth) {
    return "{\"animator\": " + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

// Lives at namespace scope because the table below keeps just its c_str() pointer; a temporary
// string would be gone before the test reads it.
const std::string kDeep = Nested(1000);

INSTANTIATE_TEST_SUITE_P(
    Extras, NodeComponentsReadTest,
    ::testing::Values(ReadCase{R"({"animator": {"clips": ["DoorOpen", "DoorClose"]}})",
                               Names{"DoorOpen", "DoorClose"}, false},
                      ReadCase{R"({"animator": {"clips": []}, "label": "door"})", Names{}, false},
                      // Not ours: other keys, other kinds of extras, text that is no JSON.
                      ReadCase{R"({"label": "door", "width": 0.9})", std::nullopt, false},
                      ReadCase{R"("DoorOpen")", std::nullopt, false}, ReadCase{"[1, 2]", std::nullopt, false},
                      ReadCase{"", std::nullopt, false}, ReadCase{R"({"animator": )", std::nullopt, false},
                      // An animator entry that is not of its form.
                      ReadCase{R"({"animator": ["DoorOpen"]})", std::nullopt, true},
                      ReadCase{R"({"animator": {}})", std::nullopt, true},
                      ReadCase{R"({"animator": {"clips": "DoorOpen"}})", std::nullopt, true},
                      ReadCase{R"({"animator": {"clips": ["DoorOpen", 3]}})", std::nullopt, true},
                      ReadCase{R"({"animator": null})", std::nullopt, true},
                      // Too deep to parse safely: not read at all.
                      ReadCase{kDeep.c_str(), std::nullopt, false}));

// One row for the three other entry kinds, with nullopt where nothing should be read. The single
// logged flag covers the whole row: it is true as soon as one entry is malformed, even if another
// one reads well.
struct EntryCase {
    const char* extras;
    std::optional<NodeComponents::Timeline> timeline;
    std::optional<NodeComponents::Sprite> sprite;
    std::optional<NodeComponents::Sphere> sphere;
    bool logged;
};

class NodeComponentEntriesTest : public ::testing::TestWithParam<EntryCase> {};

// Compares all three results in each row, so a bad entry that disturbed its neighbour, or a good
// one that filled in a second field, would show up.
TEST_P(NodeComponentEntriesTest, ReadsTimelineSpriteAndSphereEntries) {
    const EntryCase& row = GetParam();
    Warnings warnings;
    const NodeComponents components = NodeComponents::Read(row.extras, "test.glb: node \"Part\"");
    EXPECT_EQ(components.timeline, row.timeline);
    EXPECT_EQ(components.sprite, row.sprite);
    EXPECT_EQ(components.sphereCollider, row.sphere);
    EXPECT_EQ(warnings.Mention("test.glb: node \"Part\""), row.logged)
        << ::testing::PrintToString(warnings.lines);
}

using Timeline = NodeComponents::Timeline;
using SpriteEntry = NodeComponents::Sprite;
using Sphere = NodeComponents::Sphere;

// The expected values also pin the defaults: no wrap gives None, no center gives the origin.
// Center [1, 2, 3] becomes (-1, 2, 3). Ranges count as part of the form: a zero width and a
// negative radius are refused, and so is 1e39, which is valid JSON and fits a double but exceeds
// the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Extras, NodeComponentEntriesTest,
    ::testing::Values(
        EntryCase{R"({"timeline": {"clip": "Smoke", "wrap": "loop"}})",
                  Timeline{"Smoke", TimelineWrapMode::Loop}, std::nullopt, std::nullopt, false},
        EntryCase{R"({"timeline": {"clip": "Smoke", "wrap": "hold"}})",
                  Timeline{"Smoke", TimelineWrapMode::Hold}, std::nullopt, std::nullopt, false},
        EntryCase{R"({"timeline": {"clip": "Smoke"}})", Timeline{"Smoke", TimelineWrapMode::None},
                  std::nullopt, std::nullopt, false},
        // All three on one node; the sphere's centre turns into engine axes (X mirrored).
        EntryCase{
            R"({"timeline": {"clip": "A", "wrap": "none"}, "sprite": {"image": "Dot", "size": [0.5, 0.25]},
                      "sphereCollider": {"radius": 0.2, "center": [1, 2, 3]}})",
            Timeline{"A", TimelineWrapMode::None}, SpriteEntry{"Dot", {0.5f, 0.25f}},
            Sphere{0.2f, {-1.0f, 2.0f, 3.0f}}, false},
        EntryCase{R"({"sphereCollider": {"radius": 1}})", std::nullopt, std::nullopt, Sphere{1.0f, {0, 0, 0}},
                  false},
        EntryCase{R"({"sphereCollider": {"radius": 1, "trigger": true}})", std::nullopt, std::nullopt,
                  Sphere{1.0f, {0, 0, 0}, true}, false},
        EntryCase{R"({"sphereCollider": {"radius": 1, "trigger": "yes"}})", std::nullopt, std::nullopt,
                  std::nullopt, true},
        // Entries not of their form: logged, left out; a good neighbour still reads.
        EntryCase{R"({"timeline": {"clip": "A", "wrap": "forever"}, "sphereCollider": {"radius": 1}})",
                  std::nullopt, std::nullopt, Sphere{1.0f, {0, 0, 0}}, true},
        EntryCase{R"({"timeline": {"wrap": "hold"}})", std::nullopt, std::nullopt, std::nullopt, true},
        EntryCase{R"({"timeline": "Smoke"})", std::nullopt, std::nullopt, std::nullopt, true},
        EntryCase{R"({"sprite": {"image": "Dot"}})", std::nullopt, std::nullopt, std::nullopt, true},
        EntryCase{R"({"sprite": {"image": "Dot", "size": [0, 1]}})", std::nullopt, std::nullopt, std::nullopt,
                  true},
        EntryCase{R"({"sprite": {"image": 3, "size": [1, 1]}})", std::nullopt, std::nullopt, std::nullopt,
                  true},
        EntryCase{R"({"sphereCollider": {"radius": -1}})", std::nullopt, std::nullopt, std::nullopt, true},
        EntryCase{R"({"sphereCollider": {"radius": "big"}})", std::nullopt, std::nullopt, std::nullopt, true},
        EntryCase{R"({"sphereCollider": {"radius": 1, "center": [1, 2]}})", std::nullopt, std::nullopt,
                  std::nullopt, true},
        EntryCase{R"({"sphereCollider": {"radius": 1e39}})", std::nullopt, std::nullopt, std::nullopt,
                  true}));

// Builds {"animator": {"clips": [...]}} as tinygltf values, the form in which extras are set on a
// node before the file is written.
tinygltf::Value AnimatorExtras(const Names& clips) {
    tinygltf::Value::Array names;
    for (const std::string& clip : clips)
        names.emplace_back(clip);
    return tinygltf::Value(tinygltf::Value::Object{
        {"animator",
         tinygltf::Value(tinygltf::Value::Object{{"clips", tinygltf::Value(std::move(names))}})}});
}

// A glTF turn about Y of `degrees`, as (x, y, z, w).
std::vector<float> Yaw(float degrees) {
    // A quaternion holds the half angle, hence 360 and not 180 in the conversion to radians. 90
    // degrees gives sin and cos of 45 degrees: (0, 0.707, 0, 0.707).
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    return {0.0f, std::sin(half), 0.0f, std::cos(half)};
}

// The room: a door hinge whose extras name its clips, with a panel below it, and a second model
// with a clip of its own.
class NodeAnimatorTest : public ::testing::Test {
protected:
    // The model is complete when this constructor ends. Hinge names three clips to cover three
    // outcomes: DoorOpen turns a node inside Room, Missing matches no animation, and Spin exists
    // but turns a node of another model.
    NodeAnimatorTest() {
        const int room = glb.Node("Room", -1);
        hinge = glb.Node("Hinge", room, [](tinygltf::Node& node) {
            // The offset gives the test something to lose: a clip that animates rotation alone
            // must leave z at 1.
            node.translation = {0.0, 0.0, 1.0};
            node.extras = AnimatorExtras({"DoorOpen", "Missing", "Spin"});
        });
        glb.Node("Panel", hinge, [&](tinygltf::Node& node) { node.mesh = glb.Triangle(-1); });
        // A bare string where an object is expected, to show that malformed extras on one node do
        // not stop the rest of the room from loading.
        glb.Node("Broken", room, [](tinygltf::Node& node) {
            node.extras = tinygltf::Value(
                tinygltf::Value::Object{{"animator", tinygltf::Value(std::string("DoorOpen"))}});
        });
        const int other = glb.Node("Other", -1);
        AddAnimation("DoorOpen", hinge, "rotation", {0.0f, 1.0f}, Joined({Yaw(0.0f), Yaw(90.0f)}));
        // Targets the separate root Other, which a copy of Room does not contain, so an animator
        // on Hinge has nothing to bind this clip to.
        AddAnimation("Spin", other, "rotation", {0.0f, 1.0f}, Joined({Yaw(0.0f), Yaw(180.0f)}));
    }

    // Flattens keys into the plain float run that an accessor holds: two quaternions become eight
    // floats.
    static std::vector<float> Joined(const std::vector<std::vector<float>>& keys) {
        std::vector<float> values;
        for (const auto& key : keys)
            values.insert(values.end(), key.begin(), key.end());
        return values;
    }

    // Adds an animation with one sampler and one channel. The values must hold one full key per
    // time: four floats for a rotation, three for other paths, as the accessor type chosen below
    // says.
    void AddAnimation(const std::string& name, int node, const std::string& path,
                      const std::vector<float>& times, const std::vector<float>& values) {
        tinygltf::AnimationSampler sampler;
        sampler.interpolation = "LINEAR";
        sampler.input = glb.Floats(times, TINYGLTF_TYPE_SCALAR);
        sampler.output = glb.Floats(values, path == "rotation" ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
        tinygltf::AnimationChannel channel;
        // An index into this animation's own samplers, not the model's, so it is 0 for each
        // animation added here.
        channel.sampler = 0;
        channel.target_node = node;
        channel.target_path = path;
        tinygltf::Animation animation;
        animation.name = name;
        animation.samplers.push_back(sampler);
        animation.channels.push_back(channel);
        glb.model.animations.push_back(animation);
    }

    // Writes the model as it stands at the time of the call, so nodes, images and animations must
    // be added before this. The name passed in, room.glb, is what the warnings checked by the
    // tests begin with.
    std::shared_ptr<ContentArchive> Archive() {
        std::string error;
        auto archive = ContentArchive::LoadFromMemory(glb.Write(), "room.glb", &error);
        // EXPECT and not ASSERT, since gtest's fatal checks can be used only in functions that
        // return void.
        EXPECT_TRUE(archive) << error;
        return archive;
    }

    // Where the hinge turns the panel's +Z: glTF's turn of d degrees mirrors to the engine's -d.
    static Vector3 Facing(const SceneObject& hinge) { return hinge.transform().localRotation() * kForward; }
    // The angle is negated because mirroring one axis reverses the sense of a turn. A glTF yaw of
    // 90 takes +Z to +X, which lands on -X in the engine.
    static Vector3 FacingAfter(float gltfDegrees) { return AngleAxis(-gltfDegrees, kUp) * kForward; }
    // Compares directions rather than quaternions, as q and -q are the same turn. y is left out
    // because a turn about the up axis doesn't change it. The angle is printed to tell which of
    // several calls failed.
    static void ExpectFacing(const SceneObject& hinge, float gltfDegrees) {
        const Vector3 actual = Facing(hinge);
        const Vector3 expected = FacingAfter(gltfDegrees);
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << gltfDegrees;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << gltfDegrees;
    }

    GlbBuilder glb;
    // Node index of the hinge, set by the constructor and used as the target of the DoorOpen
    // channel.
    int hinge = -1;
    // Belongs to the fixture, so the objects in its scene outlive the local variables of the test
    // body, including anything a callback captured there.
    SteppedEngine engine;
};

TEST_F(NodeAnimatorTest, TheNamedClipPlaysOnTheNodeAndRebindPutsItBack) {
    // Created before the archive, so that warnings are caught whether they come from loading or
    // from instantiating.
    Warnings warnings;
    const auto archive = Archive();
    SceneObject& room = archive->LoadAsset("Room")->Instantiate(engine.scene());
    SceneObject& door = *room.Find("Hinge");
    auto* animator = door.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasState("DoorOpen"));
    // Not in the archive, or an animation of another model: logged and left out.
    EXPECT_FALSE(animator->HasState("Missing"));
    EXPECT_FALSE(animator->HasState("Spin"));
    EXPECT_TRUE(warnings.Mention("room.glb: node \"Hinge\": animator clip \"Missing\""));
    EXPECT_TRUE(warnings.Mention("animator clip \"Spin\""));
    // Malformed extras attach nothing and keep the text.
    EXPECT_EQ(room.Find("Broken")->GetComponent<Animator>(), nullptr);
    // The raw text is kept in a NodeExtras component even though no animator could be made from
    // it.
    EXPECT_NE(room.Find("Broken")->GetComponent<NodeExtras>(), nullptr);
    EXPECT_TRUE(warnings.Mention("room.glb: node \"Broken\""));
    EXPECT_EQ(room.Find("Hinge/Panel")->GetComponent<Animator>(), nullptr);

    // No default state: the door stays shut until the state is played.
    for (int i = 0; i < 30; ++i)
        engine.Step();
    // The first 30 steps passed with an animator present but nothing playing, so a clip that
    // started by itself would show here or in the angle.
    EXPECT_EQ(animator->currentStateName(), "");
    ExpectFacing(door, 0.0f);
    ASSERT_TRUE(animator->Play("DoorOpen"));
    for (int i = 0; i < 30; ++i)
        engine.Step();
    // Thirty steps bring the one-second clip to its middle, 45 of 90 degrees, so a step of this
    // engine is 1/60 s.
    ExpectFacing(door, 45.0f);
    EXPECT_NEAR(door.transform().localPosition().z, 1.0f, 1e-5f);  // only the turn is animated
    // Sixty more steps take the clock to 1.5 s, past the last key at 1 s, where the door must stay
    // at its end value and neither spring back nor wrap.
    for (int i = 0; i < 60; ++i)
        engine.Step();
    ExpectFacing(door, 90.0f);

    // The pose is checked twice: right after Rebind, which must restore it without waiting for a
    // step, and after a step, which must not apply the old state again.
    animator->Rebind();
    ExpectFacing(door, 0.0f);
    engine.Step();
    ExpectFacing(door, 0.0f);
}

TEST_F(NodeAnimatorTest, EachCopyAnimatesItsOwnNodes) {
    const auto archive = Archive();
    const std::shared_ptr<ArchiveTemplate> room = archive->LoadAsset("Room");
    SceneObject& first = room->Instantiate(engine.scene());
    SceneObject& second = room->Instantiate(engine.scene());
    // The second argument starts the state at its end, so a single step is enough to see the full
    // 90 degrees. The first copy was not played and has to stay at 0, which fails if both
    // animators drive the same nodes.
    ASSERT_TRUE(second.Find("Hinge")->GetComponent<Animator>()->Play("DoorOpen", 1.0f));
    engine.Step();
    ExpectFacing(*first.Find("Hinge"), 0.0f);
    ExpectFacing(*second.Find("Hinge"), 90.0f);
}

// Converts recursively, so nested objects and arrays keep their shape. It handles objects, arrays,
// strings and numbers; a boolean or null reaches the last line, where get throws.
tinygltf::Value ToValue(const nlohmann::json& json) {
    if (json.is_object()) {
        tinygltf::Value::Object object;
        for (const auto& [key, value] : json.items())
            object.emplace(key, ToValue(value));
        return tinygltf::Value(std::move(object));
    }
    if (json.is_array()) {
        tinygltf::Value::Array array;
        for (const nlohmann::json& value : json)
            array.push_back(ToValue(value));
        return tinygltf::Value(std::move(array));
    }
    if (json.is_string())
        return tinygltf::Value(json.get<std::string>());
    // Tested before the fallback to double so that [1, 1] is stored as integers and [1.0, 1.0] as
    // doubles; the entries are thus read from both kinds of number.
    if (json.is_number_integer())
        return tinygltf::Value(json.get<int>());
    return tinygltf::Value(json.get<double>());
}

// Needs well-formed JSON, since parse throws on anything else. Malformed text is tested by calling
// NodeComponents::Read directly.
tinygltf::Value Extras(const std::string& json) {
    return ToValue(nlohmann::json::parse(json));
}

// A drill beside the room: smoke whose timeline lifts the cloud below it, a sign showing a 4 x 2
// picture, a knob to press, and a part whose extras name a clip and an image the archive lacks.
class NodePartsTest : public NodeAnimatorTest {
protected:
    // The base constructor has already run, so the room and its animations share this file. That
    // is what lets Stray name DoorOpen, a clip which exists but moves a node outside the drill.
    NodePartsTest() {
        const int drill = glb.Node("Drill", -1);
        const int smoke = glb.Node("Smoke", drill, [](tinygltf::Node& node) {
            node.extras = Extras(R"({"timeline": {"clip": "Puff", "wrap": "hold"}})");
        });
        // The index is kept because Puff moves the cloud while the timeline sits on its parent:
        // the clip is bound to a node below the player.
        const int cloud =
            glb.Node("Cloud", smoke, [&](tinygltf::Node& node) { node.mesh = glb.Triangle(-1); });
        glb.Node("Sign", drill, [](tinygltf::Node& node) {
            node.extras = Extras(R"({"sprite": {"image": "Arrow", "size": [1.0, 1.0]}})");
        });
        // Node offset and collider center are on different axes, so a mistake in either one can be
        // told apart in the raycast.
        glb.Node("Knob", drill, [](tinygltf::Node& node) {
            node.translation = {0.0, 0.0, 5.0};
            node.extras = Extras(R"({"sphereCollider": {"radius": 0.5, "center": [2, 0, 0]}})");
        });
        glb.Node("Stray", drill, [](tinygltf::Node& node) {
            node.extras =
                Extras(R"({"timeline": {"clip": "DoorOpen"}, "sprite": {"image": "Nope", "size": [1, 1]}})");
        });
        glb.Image("Arrow", archive_test::EncodePng(archive_test::TwoBandPicture(4, 2)), "image/png");
        // Two keys of three floats: y goes from 0 to 2 in one second, x and z stay at 0.
        AddAnimation("Puff", cloud, "translation", {0.0f, 1.0f}, {0, 0, 0, 0, 2, 0});
    }
};

TEST_F(NodePartsTest, TimelineSpriteAndSphereComeWithEachCopy) {
    Warnings warnings;
    const auto archive = Archive();
    SceneObject& drill = archive->LoadAsset("Drill")->Instantiate(engine.scene());
    SceneObject& smoke = *drill.Find("Smoke");
    SceneObject& cloud = *drill.Find("Smoke/Cloud");

    // The timeline plays from the start whenever its node is shown, and holds at its end.
    auto* player = smoke.GetComponent<TimelinePlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->playOnAwake);
    EXPECT_EQ(player->wrapMode, TimelineWrapMode::Hold);
    int ends = 0;
    // Kept in a named variable because Remove needs the same delegate that was added.
    Delegate<void(TimelinePlayer&)> countEnd = [&](TimelinePlayer&) { ++ends; };
    player->OnEnd.Add(countEnd);
    // Half a second in, the cloud is halfway up at y = 1. One step moves it by 2/60, about 0.033,
    // so the tolerance of 0.05 allows the timeline to be a single step off.
    for (int i = 0; i < 30; ++i)
        engine.Step();
    EXPECT_NEAR(cloud.transform().localPosition().y, 1.0f, 0.05f);
    for (int i = 0; i < 60; ++i)
        engine.Step();
    EXPECT_NEAR(cloud.transform().localPosition().y, 2.0f, 1e-4f);
    // The clock ran half a second beyond the clip while holding, and the end must still be
    // reported once, not on each held step.
    EXPECT_EQ(ends, 1);
    // Switching the node off and on must start the timeline over. After one step the cloud is at
    // about 0.033; had the hold survived, it would still be at 2.
    smoke.SetActive(false);
    smoke.SetActive(true);
    engine.Step();
    EXPECT_LT(cloud.transform().localPosition().y, 0.1f);
    // The callback captures the local counter by reference, and the player lives on in the
    // fixture's scene, so it is taken off before the test body ends.
    player->OnEnd.Remove(countEnd);

    // The 4 x 2 picture fits its 1 x 1 box: 1 wide, 0.5 high, centred on the node.
    auto* sign = drill.Find("Sign")->GetComponent<SpriteRenderer>();
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(sign->sprite(), nullptr);
    EXPECT_EQ(sign->sprite()->texture->width, 4);
    // The scale is the smaller of 1/4 and 1/2 per pixel, so that the whole picture fits: 4 * 0.25
    // = 1 wide and 2 * 0.25 = 0.5 high.
    const Bounds bounds = sign->localBounds();
    EXPECT_NEAR(bounds.size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.size().y, 0.5f, 1e-4f);
    EXPECT_NEAR(bounds.center.x, 0.0f, 1e-4f);

    // The sphere stands where glTF's +2 on X lands in the engine: x = -2, 5 ahead.
    auto* knob = drill.Find("Knob")->GetComponent<SphereCollider>();
    ASSERT_NE(knob, nullptr);
    EXPECT_NEAR(knob->radius, 0.5f, 1e-6f);
    // The ray runs along +Z towards a sphere centred at (-2, 0, 5) with radius 0.5, and so meets
    // its near side at 5 - 0.5 = 4.5.
    const auto hit = Physics::Raycast({-2, 0, 0}, kForward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), knob);
    EXPECT_NEAR(hit->distance, 4.5f, 2e-3f);
    // The same ray on the unmirrored side has to miss; it would hit if the center had kept glTF's
    // X.
    EXPECT_FALSE(Physics::Raycast({2, 0, 0}, kForward));

    // A clip of another model and an image the archive lacks: logged, nothing attached.
    SceneObject& stray = *drill.Find("Stray");
    // Both entries are well formed and pass NodeComponents::Read. They fail later, when their
    // names are looked up for this model, which is why the warnings name the clip and the image.
    EXPECT_EQ(stray.GetComponent<TimelinePlayer>(), nullptr);
    EXPECT_EQ(stray.GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_TRUE(warnings.Mention("room.glb: node \"Stray\": timeline clip \"DoorOpen\""));
    EXPECT_TRUE(warnings.Mention("room.glb: node \"Stray\": sprite image \"Nope\""));

    // A second copy has its own player, bound to its own cloud.
    SceneObject& second = archive->LoadAsset("Drill")->Instantiate(engine.scene());
    // The first copy is still in the scene, so a shared player would give the same pointer here.
    EXPECT_NE(second.Find("Smoke")->GetComponent<TimelinePlayer>(), player);
    engine.Step();
    EXPECT_LT(second.Find("Smoke/Cloud")->transform().localPosition().y, 0.1f);
}

}  // namespace
}  // namespace engine
