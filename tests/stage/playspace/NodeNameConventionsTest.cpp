/*
 * Loads spaces whose node names carry markers such as "$Interactable#1" or "$Annotation@Left" and
 * checks what the playspace builds from them. A test adds named nodes to the dollhouse and
 * real-scale models and then announces the space, which is when the names are read. The outcome is
 * found in the registry, in the playspace's lookup tables and in components on the nodes, and
 * refusals are found in the captured log. Nodes, settings and managers therefore have to be in
 * place before the announcement, and so does the log capture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/RotationController.h"
#include "stage/playspace/NodeNames.h"
#include "tests/stage/playspace/StageTestScene.h"
#include "viewers/hover/AnnotationController.h"
#include "viewers/hover/AnnotationManager.h"

namespace velmora::test {
namespace {

// A mesh whose bounds are the box of the given size centred on the node.
engine::MeshRenderer& MeshOf(SceneObject& node, const Vector3& size) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Two opposite corners are enough to give the bounds, and no triangles are needed. A size of
    // (2, 1, 0.5) gives corners at (-1, -0.5, -0.25) and (1, 0.5, 0.25).
    mesh->positions = {-size * 0.5f, size * 0.5f};
    auto& renderer = node.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    return renderer;
}

class NodeNameConventionsTest : public StageTestScene {
protected:
    // Builds a space whose real-scale model holds `real` and whose dollhouse holds `twin` (none
    // when empty), then announces it.
    void LoadWith(const std::string& real, const std::string& twin, int spaceId = 12) {
        // The space id takes part in the furniture ids, so a test about id arithmetic can pass its
        // own.
        NewSpace(spaceId);
        if (!twin.empty())
            Node(*dollhouseModel, twin);
        Node(*realscaleModel, real);
        Announce();
    }
    // Gives null for an id that is not registered, so callers assert before they read the pair.
    const FurnitureReferenceManger::FurnitureControllerHolder* Pair(int id) { return registry->Find(id); }
};

// ---- Interactable names ----

struct InteractableCase {
    const char* real;
    // The dollhouse name is the real-scale name up to the "@". Left empty, it gives a node without
    // a counterpart.
    const char* twin = "";
    int id = 0;  // 0: no pair expected
    // The familyName expected on the controller. It follows the kind of marker, "Floor" or
    // "Table", and not the text after the "@": "@Chairs" still gives "Floor".
    const char* family = "";
    ObjectType type = ObjectType::None;
    const char* error = "";  // the debug text's ending when the node is refused
};

TEST_F(NodeNameConventionsTest, InteractableNamesGiveIdFamilyAndWrappersOrAreRefusedWithTheirReason) {
    // Accepted ids are 12 × 100 plus the number, so "#7" gives 1207. A negative number and one too
    // large for 32 bits get the same message as plain text. "#1#2" counts as having no id at all,
    // because there is more than one "#".
    const InteractableCase cases[] = {
        {.real = "Chair$Interactable#7@Chairs",
         .twin = "Chair$Interactable#7",
         .id = 1207,
         .family = "Floor",
         .type = ObjectType::OnFloor},
        {.real = "Sofa$FloorInteractable#2@Sofas",
         .twin = "Sofa$FloorInteractable#2",
         .id = 1202,
         .family = "Floor",
         .type = ObjectType::OnFloor},
        {.real = "Lamp$TableInteractable#3",
         .twin = "Lamp$TableInteractable#3",
         .id = 1203,
         .family = "Table",
         .type = ObjectType::OnTable},
        // White space and a sign around the number are allowed; a second "@" empties the family.
        {.real = "Desk$Interactable# +5 @A@B",
         .twin = "Desk$Interactable# +5 ",
         .id = 1205,
         .family = "Floor",
         .type = ObjectType::OnFloor},
        {.real = "Lamp$Interactable#x",
         .twin = "Lamp$Interactable#x",
         .error = ": Interactable #id is not an integer."},
        {.real = "Lamp$Interactable#-1",
         .twin = "Lamp$Interactable#-1",
         .error = ": Interactable #id is not an integer."},
        {.real = "Lamp$Interactable#99999999999",
         .twin = "Lamp$Interactable#99999999999",
         .error = ": Interactable #id is not an integer."},
        {.real = "Lamp$Interactable",
         .twin = "Lamp$Interactable",
         .error = ": Interactable object does not contain #id."},
        {.real = "Lamp$Interactable#1#2",
         .twin = "Lamp$Interactable#1#2",
         .error = ": Interactable object does not contain #id."},
        {.real = "Ghost$Interactable#4@Ghosts", .error = ": Couldn't find corresponding dollhouse object."},
    };
    for (const InteractableCase& row : cases) {
        SCOPED_TRACE(row.real);
        // Made anew for each row and before the load, so that it holds the messages of this row
        // alone.
        LogCapture log;
        LoadWith(row.real, row.twin);
        SceneObject* real = PlayspaceManager::GetChildByName(realscaleModel, row.real);
        ASSERT_NE(real, nullptr);
        if (row.id == 0) {
            // An empty list also shows that loading the space again has dropped the pairs of the
            // rows before.
            EXPECT_TRUE(registry->FurnitureList.empty());
            EXPECT_EQ(real->GetComponent<FurnitureController>(), nullptr);
            EXPECT_EQ(real->parent(), realscaleModel);  // not wrapped
            // The engine line names the space and the node, and carries the debug text.
            EXPECT_TRUE(log.Has(std::string("Space 12, node \"") + row.real + "\": " + row.real + row.error));
            continue;
        }
        const auto* pair = Pair(row.id);
        ASSERT_NE(pair, nullptr);
        EXPECT_EQ(pair->Realsize.Get(), real->GetComponent<FurnitureController>());
        EXPECT_EQ(pair->Realsize->familyName, row.family);
        EXPECT_EQ(pair->Realsize->objectType, row.type);
        EXPECT_FALSE(pair->Realsize->dollHouseModel);
        ASSERT_NE(pair->Dollhouse.Get(), nullptr);
        EXPECT_TRUE(pair->Dollhouse->dollHouseModel);
        EXPECT_EQ(pair->Dollhouse->id, row.id);
        EXPECT_EQ(pair->Dollhouse->gameObject().name(), row.twin);
        // The wrappers are named after their nodes, with "_parent" in the real-scale model and
        // "_dparent" in the dollhouse.
        EXPECT_EQ(real->parent()->name(), std::string(row.real) + "_parent");
        EXPECT_EQ(pair->Dollhouse->gameObject().parent()->name(), std::string(row.twin) + "_dparent");
        const auto* drag = real->GetComponent<FurnitureDraggable>();
        const auto* turn = real->GetComponent<RotationController>();
        ASSERT_TRUE(drag && turn);
        // Both handles are attached switched off. An enabled drag handle would keep a press from
        // opening the menu.
        EXPECT_FALSE(drag->IsEnabled());
        EXPECT_FALSE(turn->IsEnabled());
    }
}

TEST_F(NodeNameConventionsTest, IdsWrapAsThirtyTwoBitIntegers) {
    // 21474837 × 100 + 99 passes the largest 32-bit integer and wraps.
    const std::int64_t exact = 21474837LL * 100 + 99;
    // The exact value is 2147483799, which is 152 above the largest 32-bit integer. Going through
    // the unsigned type keeps the low 32 bits and gives -2147483497 without a signed overflow.
    const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(exact));
    EXPECT_EQ(NodeNames::InteractableId(21474837, 99), wrapped);
    // A negative space id is multiplied like any other: -3 × 100 + 7 = -293.
    EXPECT_EQ(NodeNames::InteractableId(-3, 7), -293);
    // Loads a space with that id, to show that the pair is registered under the wrapped, negative
    // number.
    LoadWith("Chair$Interactable#99", "Chair$Interactable#99", 21474837);
    EXPECT_NE(Pair(wrapped), nullptr);
}

TEST_F(NodeNameConventionsTest, AWrapperKeepsTheNodesPlaceAndLocalPose) {
    NewSpace();
    Node(*dollhouseModel, "Chair$Interactable#1");
    // The neighbours "Before" and "After" make the chair's place in the list visible: the wrapper
    // must stand at index 1, not at the end.
    Node(*realscaleModel, "Before");
    SceneObject& chair = Node(*realscaleModel, "Chair$Interactable#1@Chairs", {2, 0, 3});
    chair.transform().SetLocalEulerAngles({0, 30, 0});
    chair.transform().SetLocalScale({2, 2, 2});
    Node(*realscaleModel, "After");
    Announce();
    SceneObject* wrapper = chair.parent();
    EXPECT_EQ(wrapper->GetSiblingIndex(), 1);
    // The position goes to the wrapper and the node's own becomes zero, while scale and rotation
    // stay on the node. Moving both would apply them twice.
    ExpectNear(wrapper->transform().localPosition(), {2, 0, 3});
    ExpectNear(chair.transform().localPosition(), {0, 0, 0});
    ExpectNear(chair.transform().localScale(), {2, 2, 2});
    EXPECT_NEAR(chair.transform().localEulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(NodeNameConventionsTest, ARefusedDuplicateIdLeavesItsCopyInert) {
    NewSpace();
    Node(*dollhouseModel, "Chair$Interactable#1");
    // The stool gets a dollhouse counterpart too, so the repeated id is the one reason left for
    // refusing it.
    Node(*dollhouseModel, "Stool$Interactable#1");
    SceneObject& chair = Node(*realscaleModel, "Chair$Interactable#1@Chairs");
    SceneObject& stool = Node(*realscaleModel, "Stool$Interactable#1@Stools");
    LogCapture log;
    Announce();
    auto* registered = chair.GetComponent<FurnitureController>();
    auto* refused = stool.GetComponent<FurnitureController>();
    // The refused copy still has its controller. What sets it apart is the inert flag, which the
    // steps below try out.
    ASSERT_TRUE(registered && refused);
    EXPECT_EQ(registry->Find(1201)->Realsize.Get(), registered);
    EXPECT_TRUE(refused->inert);
    EXPECT_FALSE(registered->inert);
    EXPECT_TRUE(log.Has("Stool$Interactable#1@Stools"));

    // No menu: a tap neither makes it the active furniture nor scales it.
    playspace->ActiveFurnitureObject = nullptr;
    // In free look a press on a registered chair would open the menu, so the lack of a menu here
    // is due to the inert flag.
    hub->OnFreeLookModeInvoke();
    engine::PointerEventData press;
    refused->OnPointerDown(press);
    EXPECT_EQ(playspace->ActiveFurnitureObject.Get(), nullptr);
    ExpectNear(stool.transform().localScale(), {1, 1, 1});
    // No drag: the enabled handle moves nothing and sends nothing.
    auto* drag = stool.GetComponent<FurnitureDraggable>();
    // The handle is switched on by hand, since a disabled one would prove nothing about the copy
    // being inert.
    drag->SetEnabled(true);
    const Vector3 before = stool.parent()->transform().position();
    drag->OnPointerDown(press);
    press.position = {700, 500};
    drag->OnDrag(press);
    drag->OnPointerUp(press);
    ExpectNear(stool.parent()->transform().position(), before);
    // Its Destroy keeps the registered pair.
    refused->Destroy();
    EXPECT_EQ(registry->Find(1201)->Realsize.Get(), registered);
    registered->Destroy();
    EXPECT_EQ(registry->Find(1201), nullptr);
}

TEST_F(NodeNameConventionsTest, LaterMarkerSearchesLeaveTheWrappersOut) {
    NewSpace();
    AnnotationManager& annotations = scene().CreateObject("Annotations").AddComponent<AnnotationManager>();
    // The names carry two markers. Making the node interactable inserts a wrapper whose name
    // repeats both, and the annotation and reference searches must still return the node.
    Node(*dollhouseModel, "Valve$Annotation$Interactable#4");
    SceneObject& valve = Node(*realscaleModel, "Valve$Annotation$Interactable#4@Valves");
    Node(*dollhouseModel, "Spot$Ref_Spot$Interactable#5");
    SceneObject& spot = Node(*realscaleModel, "Spot$Ref_Spot$Interactable#5");
    LogCapture log;
    Announce();
    ASSERT_EQ(annotations.AllAnnotatedObjects.size(), 1u);
    EXPECT_EQ(annotations.AllAnnotatedObjects[0].Get(), &valve);
    // The wrapper, named like the node with "_parent", would come first in hierarchy order.
    ASSERT_EQ(playspace->ObjectReference.size(), 1u);
    EXPECT_EQ(playspace->ObjectReference["Ref_Spot"].Get(), &spot);
    // A wrapper taken for a second "Ref_Spot" would be reported as a repeated key, so the silent
    // log shows that it was not considered.
    EXPECT_FALSE(log.Has("already taken"));
}

// ---- Colliders ----

TEST_F(NodeNameConventionsTest, BoxCollidersTakeAbsoluteSizesAndAColliderOfTheModelStays) {
    NewSpace();
    // Has to exist before the announcement, because annotation nodes get their controller and
    // collider only when there is a manager.
    AnnotationManager& annotations = scene().CreateObject("Annotations").AddComponent<AnnotationManager>();
    Node(*dollhouseModel, "Crate$Interactable#1");
    Node(*dollhouseModel, "Kept$Interactable#2");
    // Turned half round: the box's size in its own axes comes out negative unless taken absolute.
    SceneObject& crate = Node(*realscaleModel, "Crate$Interactable#1", {1, 0, 1});
    crate.transform().SetLocalEulerAngles({0, 180, 0});
    MeshOf(Node(crate, "Body", {0, 0.5f, 0}), {2, 1, 0.5f});
    SceneObject& desk = Node(*realscaleModel, "Desk$Annotation@Left", {3, 0, 0});
    desk.transform().SetLocalEulerAngles({0, 180, 0});
    MeshOf(Node(desk, "Top", {0, 0.6f, 0}), {3, 0.3f, 1.5f});
    SceneObject& kept = Node(*realscaleModel, "Kept$Interactable#2");
    auto& own = kept.AddComponent<engine::BoxCollider>();
    own.size = {0.1f, 0.2f, 0.3f};
    Announce();

    const auto* crateBox = crate.GetComponent<engine::BoxCollider>();
    ASSERT_NE(crateBox, nullptr);
    // The mesh sits 0.5 above the node, yet the box of an interactable stays centred on the node.
    // Only its size comes from the mesh.
    ExpectNear(crateBox->center, {0, 0, 0});
    ExpectNear(crateBox->size, {2, 1, 0.5f});
    const auto* deskBox = desk.GetComponent<engine::BoxCollider>();
    ASSERT_NE(deskBox, nullptr);
    // An annotation's box is a third of the mesh bounds on each axis, so (3, 0.3, 1.5) becomes (1,
    // 0.1, 0.5). Unlike an interactable's box, it is centred on the mesh.
    ExpectNear(deskBox->size, Vector3(3, 0.3f, 1.5f) / 3.0f);
    ExpectNear(deskBox->center, {0, 0.6f, 0});
    // A collider that came with the model is kept at its own size, and no second one is added.
    EXPECT_EQ(kept.GetComponents<engine::BoxCollider>().size(), 1u);
    ExpectNear(own.size, {0.1f, 0.2f, 0.3f});
    (void)annotations;
}

// ---- Annotations, anchors, references and settings ----

TEST_F(NodeNameConventionsTest, AnnotationsTakeTheTitleBeforeTheDollarAndTheFirstPositionTested) {
    struct Case {
        const char* name;
        const char* title;
        AnnotationPosition position;
    };
    // With two positions in a name, the order of testing decides and not the order of writing: Up
    // is found before Left, and Right before Down although "@Down" comes first.
    const Case cases[] = {
        {"Desk$Annotation@Left", "Desk", AnnotationPosition::Left},
        {"Desk$Annotation@Up@Left", "Desk", AnnotationPosition::Up},
        {"Shelf$Annotation@Down@Right", "Shelf", AnnotationPosition::Right},
        {"Plant$Annotation", "Plant", AnnotationPosition::Up},  // the default stays
    };
    NewSpace();
    AnnotationManager& annotations = scene().CreateObject("Annotations").AddComponent<AnnotationManager>();
    for (const Case& row : cases)
        Node(*realscaleModel, row.name);
    Announce();
    // The loop below indexes both lists with the same number, which needs equal lengths and the
    // order in which the nodes were added.
    ASSERT_EQ(annotations.AllAnnotatedObjects.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto* controller = annotations.AllAnnotatedObjects[i]->GetComponent<AnnotationController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->annotationTitle, cases[i].title);
        EXPECT_EQ(controller->annotationDescription, "");
        EXPECT_EQ(controller->annotationPosition, cases[i].position);
    }
}

TEST_F(NodeNameConventionsTest, WithoutTheAnnotationManagerAnnotationsAreLeftAlone) {
    NewSpace();
    SceneObject& desk = Node(*realscaleModel, "Desk$Annotation@Left");
    Announce();
    EXPECT_EQ(desk.GetComponent<AnnotationController>(), nullptr);
    // No collider either: without a manager the node is left as the model brought it.
    EXPECT_EQ(desk.GetComponent<engine::BoxCollider>(), nullptr);
}

TEST_F(NodeNameConventionsTest, RepeatedPositionNumbersAndReferenceKeysKeepTheFirstInHierarchyOrder) {
    NewSpace();
    SceneObject& group = Node(*realscaleModel, "Group");
    // One level deeper than B but under an earlier sibling, so it comes first when the tree is
    // walked depth first. A search level by level would find B first.
    SceneObject& firstSpot = Node(group, "A$position#1");
    Node(*realscaleModel, "B$position#1");
    Node(*realscaleModel, "C$position#2");
    Node(*realscaleModel, "D$position");     // no "#": reported, skipped
    Node(*realscaleModel, "E$position#x");   // not a number: skipped
    Node(*realscaleModel, "F$position#-1");  // -1: skipped
    // The key is the part between the dollar signs, "Ref_Main". The "$v1" behind it does not
    // count, so the next node repeats the key and is refused.
    SceneObject& firstValve = Node(*realscaleModel, "Valve$Ref_Main$v1");
    Node(*realscaleModel, "Valve2$Ref_Main");
    SceneObject& panel = Node(*realscaleModel, "Panel$UiRef_Welcome");
    Node(*realscaleModel, "Panel2$UiRef_Welcome$x");
    LogCapture log;
    Announce();

    // Numbers 1 and 2 remain: B repeats 1, and D, E and F have no usable number.
    EXPECT_EQ(playspace->Positions.size(), 2u);
    EXPECT_EQ(playspace->GetPositionByInt(1), &firstSpot);
    // An unused number gives null and leaves the table as it is.
    EXPECT_EQ(playspace->GetPositionByInt(7), nullptr);
    ASSERT_EQ(playspace->ObjectReference.size(), 1u);
    EXPECT_EQ(playspace->ObjectReference["Ref_Main"].Get(), &firstValve);
    ASSERT_EQ(playspace->UiReference.size(), 1u);
    EXPECT_EQ(playspace->UiReference["UiRef_Welcome"].Get(), &panel);
    for (const char* skipped : {"B$position#1", "D$position", "Valve2$Ref_Main", "Panel2$UiRef_Welcome$x"}) {
        SCOPED_TRACE(skipped);
        EXPECT_TRUE(log.Has(std::string("Space 12, node \"") + skipped + "\""));
    }
    // A text that is not a number is passed over without a message, unlike a name with no "#" at
    // all.
    EXPECT_FALSE(log.Has("E$position#x"));
}

TEST_F(NodeNameConventionsTest, TheLaterAutoStartWinsAndHiddenPartsAreListedUnderTheSpace) {
    NewSpace(31);
    Node(*realscaleModel, "Start$AutoStartTraining#601");
    Node(*realscaleModel, "Start$AutoStartTraining#602");
    // -1 stands for no training, so this last node must not replace the 602 found before it.
    Node(*realscaleModel, "Start$AutoStartTraining#-1");
    SceneObject& grid = Node(*realscaleModel, "Grid$mrhidden");
    Announce();
    EXPECT_EQ(playspace->AutoStartTraining, 602);
    ASSERT_EQ(playspace->MrModeElementsDictionary.size(), 1u);
    ASSERT_EQ(playspace->MrModeElementsDictionary[31].size(), 1u);
    EXPECT_EQ(playspace->MrModeElementsDictionary[31][0].Get(), &grid);

    NewSpace(32);
    Announce();
    // The second space has no such node, and the value of the first must not carry over to it.
    EXPECT_EQ(playspace->AutoStartTraining, -1);
}

TEST_F(NodeNameConventionsTest, TapAndHoldTimeIsAtLeastOneSecond) {
    // The setting counts as the larger of itself and one second: 0.3 and 0 both become 1, while
    // 2.5 stays.
    const std::pair<float, float> cases[] = {{0.3f, 1.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {2.5f, 2.5f}};
    for (const auto& [configured, expected] : cases) {
        SCOPED_TRACE(configured);
        NewSpace().MediaFilePropertyBag.ObjectTapAndHoldTime = configured;
        Announce();
        EXPECT_FLOAT_EQ(playspace->objectTapAndHoldTime, expected);
    }
}

// ---- The meeple's start ----

struct StartCase {
    // Set on the space, and takes precedence over the playspace's own name below when it is not
    // empty.
    const char* initialPosition;
    const char* defaultMeeplePos;
    const char* expected;  // "" when no start node exists
};

TEST_F(NodeNameConventionsTest, TheMeepleStartsAtTheNamedNodeOrFallsBackToDefaultMeeplePosition) {
    // In the last row "Nowhere" matches no node. The search then goes straight to
    // "DefaultMeeplePosition" and does not try "Entrance", although a node of that name exists.
    const StartCase cases[] = {
        {"", "", "DefaultMeeplePosition"},
        {"", "Entrance", "Entrance"},
        {"Lobby", "", "Lobby"},
        {"Nowhere", "Entrance", "DefaultMeeplePosition"},
    };
    for (const StartCase& row : cases) {
        SCOPED_TRACE(std::string(row.initialPosition) + "/" + row.defaultMeeplePos);
        SpaceAssetData& space = NewSpace();
        space.MediaFilePropertyBag.InitialPosition = row.initialPosition;
        // This belongs to the playspace and outlives the space, so each row sets it, even to an
        // empty string.
        playspace->defaultMeeplePos = row.defaultMeeplePos;
        for (const char* name : {"DefaultMeeplePosition", "Entrance", "Lobby"})
            Node(*dollhouseModel, name, {0.5f, 0, 0.25f});
        Announce();
        ASSERT_TRUE(playspace->defaultMeepleNode);
        EXPECT_EQ(playspace->defaultMeepleNode->name(), row.expected);
    }
}

TEST_F(NodeNameConventionsTest, TheRealscaleModelStandsWithTheStartUnderTheViewer) {
    NewSpace(12, 0.02f);  // k = 50
    // Given in the model's own units, which are real metres. The model therefore moves by 5 and 2,
    // not by these lengths at dollhouse scale, 0.1 and 0.04.
    Node(*dollhouseModel, "DefaultMeeplePosition", {5, 0, -2});
    Announce();
    // The start's counterpart, 5 m east and 2 m south of the model's origin, comes to the origin.
    ExpectNear(RealscaleRoot().position(), {-5, 0, 2});
}

TEST_F(NodeNameConventionsTest, WithoutAStartNodeTheRealscaleModelStaysWhereItIs) {
    NewSpace();
    // A place away from the origin, so that staying put can be told from being reset to zero.
    RealscaleRoot().SetPosition({3, 0, 4});
    LogCapture log;
    Announce();
    EXPECT_FALSE(playspace->defaultMeepleNode);
    ExpectNear(RealscaleRoot().position(), {3, 0, 4});
    // There is no start node to name, so the message names "Space12" instead.
    EXPECT_TRUE(log.Has("Space 12, node \"Space12\""));
}

TEST_F(NodeNameConventionsTest, RemoteMarkersKeepOneWorldSizeWhateverTheDollhouseScale) {
    SceneObject& marker = holder->CreateChild("Marker");
    NewSpace(12, 0.025f);
    Node(*dollhouseModel, "DefaultMeeplePosition");
    Announce();
    EXPECT_FLOAT_EQ(holder->transform().localScale().x, 0.025f);
    // The holder takes the dollhouse's scale of 0.025, so the marker's local scale has to make up
    // for it by a factor of 1 / 0.025 = 40 to keep its world size.
    EXPECT_NEAR(marker.transform().lossyScale().x, playspace->FixedMeepleSize, 1e-6f);
    // The roaming meeple needs no such correction and keeps a local scale of 1.
    ExpectNear(playspace->RoamingMeeple->transform().localScale(), {1, 1, 1});
}

}  // namespace
}  // namespace velmora::test
