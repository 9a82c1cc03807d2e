/*
 * Checks helpers for scene hierarchies, bounds, strings, enum flags and list conversion. The
 * hierarchy tests build small trees with Node and pin the visiting order, which decides the result
 * when several objects match. The bounds tests place boxes by hand so that the expected extents
 * can be worked out on paper. The string tests combine tables of inputs and outputs with a run
 * over random bytes that asks only that nothing is thrown.
 */
#include "core/extensions/CustomExtensions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

namespace {

namespace ext = velmora::CustomExtensions;
using engine::SceneObject;

class HierarchyTest : public ::testing::Test {
protected:
    // Siblings keep the order in which they are created, and the expected search results rely on
    // that. Without a parent the node becomes the root of a tree of its own.
    SceneObject& Node(const std::string& name, SceneObject* parent = nullptr) {
        return engine.scene().CreateObject(name, parent);
    }
    engine::Engine engine;
};

TEST_F(HierarchyTest, DirectChildrenWinOverDeeperMatches) {
    // R: A (A1 named X), B named X -> B, although A comes first.
    SceneObject& r = Node("R");
    SceneObject& a = Node("A", &r);
    Node("X", &a);
    SceneObject& b = Node("X", &r);
    // All direct children are compared before the search goes down into any of them, so the deeper
    // X under A loses although A has the lower index.
    EXPECT_EQ(ext::FindDeepChild(r, "X"), &b);
}

TEST_F(HierarchyTest, DeepSearchTakesTheFirstChildSubtreeThatHasAHit) {
    // R: A (A1 (X)), B (B1 named X) -> A1's child.
    SceneObject& r = Node("R");
    SceneObject& a1 = Node("A1", &Node("A", &r));
    SceneObject& x = Node("X", &a1);
    Node("X", &Node("B", &r));
    // Below the direct children the search goes branch by branch, not level by level: the X under
    // A1 is one level deeper than the X under B, yet wins because A's subtree is finished first.
    EXPECT_EQ(ext::FindDeepChild(r, "X"), &x);
}

TEST_F(HierarchyTest, SearchIsCaseSensitiveIncludesInactiveAndNeverMatchesTheNodeItself) {
    SceneObject& r = Node("X");
    // The start node is itself called X and has no children, so a null result shows that it is not
    // compared.
    EXPECT_EQ(ext::FindDeepChild(r, "X"), nullptr);
    SceneObject& hidden = Node("Hidden", &Node("Group", &r));
    hidden.SetActive(false);
    EXPECT_EQ(ext::FindDeepChild(r, "Hidden"), &hidden);
    EXPECT_EQ(ext::FindDeepChild(r, "hidden"), nullptr);
    SceneObject& first = Node("Twin", &r);
    Node("Twin", &r);
    EXPECT_EQ(ext::FindDeepChild(r, "Twin"), &first);  // the lower index of two siblings
}

TEST_F(HierarchyTest, ASlashNameIsARelativePathTriedAtEachLevel) {
    SceneObject& r = Node("R");
    SceneObject& level = Node("Level", &Node("AllLevels", &Node("Model", &r)));
    SceneObject& active = Node("Active", &level);
    // The path fits neither R nor Model; it resolves once the search stands on AllLevels. The
    // longer path below already resolves from Model.
    EXPECT_EQ(ext::FindDeepChild(r, "Level/Active"), &active);
    EXPECT_EQ(ext::FindDeepChild(r, "AllLevels/Level/Active"), &active);
    EXPECT_EQ(ext::FindDeepChild(r, "Level/Missing"), nullptr);
}

TEST_F(HierarchyTest, FindByTestUsesTheSameOrder) {
    SceneObject& r = Node("R");
    Node("deep$Interactable#1", &Node("A", &r));
    SceneObject& direct = Node("$Interactable#2", &r);
    // The overload with a test follows the same rule as the one with a name: the direct child is
    // returned although the deeper match was created first.
    auto hit = ext::FindDeepChild(
        r, [](const SceneObject& n) { return n.name().find("$Interactable") != std::string::npos; });
    EXPECT_EQ(hit, &direct);
}

TEST_F(HierarchyTest, FindChildrenIsPreOrderStartingWithTheObject) {
    SceneObject& r = Node("R");
    SceneObject& a = Node("A", &r);
    Node("A1", &a);
    Node("B", &r);
    std::vector<std::string> names;
    for (SceneObject* n : ext::FindChildren(r, [](const SceneObject&) { return true; }))
        names.push_back(n->name());
    // A1 comes before B because each subtree is finished before the next sibling, unlike the
    // breadth-first walk tested below.
    EXPECT_EQ(names, (std::vector<std::string>{"R", "A", "A1", "B"}));
}

TEST_F(HierarchyTest, EnumerateHierarchyIsBreadthFirstAndSkipsDestroyedSubtrees) {
    SceneObject& r = Node("R");
    SceneObject& a = Node("A", &r);
    Node("A1", &a);
    SceneObject& b = Node("B", &r);
    Node("B1", &b);
    std::vector<std::string> names;
    // The walk runs lazily alongside the loop body. Undisturbed it would give R, A, B, A1, B1;
    // since B is destroyed while A is being visited, B and B1 drop out and A1 follows directly.
    for (SceneObject& n : ext::EnumerateHierarchy(&r)) {
        names.push_back(n.name());
        if (n.name() == "A") {
            engine.scene().DestroyImmediate(&b);  // destroyed before the walk reaches it
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"R", "A", "A1"}));
    // No loop is needed to get the exception: the null root is rejected by the call itself, not at
    // the first step of the walk.
    EXPECT_THROW(ext::EnumerateHierarchy(nullptr), std::invalid_argument);
}

TEST_F(HierarchyTest, SetLayerRecursivelyReachesInactiveNodes) {
    SceneObject& r = Node("R");
    SceneObject& hidden = Node("hidden", &r);
    SceneObject& leaf = Node("leaf", &hidden);
    hidden.SetActive(false);
    ext::SetLayerRecursively(&r, 9);
    EXPECT_EQ(r.layer(), 9);
    // The leaf sits below an inactive node, so the recursion must not stop at objects that are
    // switched off.
    EXPECT_EQ(leaf.layer(), 9);
    EXPECT_THROW(ext::SetLayerRecursively(nullptr, 1), std::invalid_argument);
}

// Adds nothing to the renderer; it only gives the tests a type that can be attached and given
// bounds by hand.
struct Box : engine::Renderer {};

TEST_F(HierarchyTest, BoundsCoverEveryRendererAndAreZeroAtTheOriginWithoutAny) {
    SceneObject& model = Node("model");
    model.transform().SetLocalPosition({10, 0, 0});
    // With no renderer the result is an empty box at the world origin, not at the model's own
    // position of (10, 0, 0), so its centre says nothing about where the model stands.
    engine::Bounds none = ext::CalculateBoundsWithChildren(model);
    EXPECT_EQ(none.center, engine::Vector3(0.0f));
    EXPECT_EQ(none.size(), engine::Vector3(0.0f));

    auto& low = Node("low", &model).AddComponent<Box>();
    low.SetLocalBounds({{0, 0.5f, 0}, {1, 0.5f, 1}});  // 2 x 1 x 2 around (10, 0.5, 0)
    SceneObject& tallObject = Node("tall", &model);
    tallObject.transform().SetLocalPosition({0, 0, 3});
    // An inactive renderer still counts. This box is the one that sets the upper y and z limits
    // checked below.
    tallObject.SetActive(false);
    tallObject.AddComponent<Box>().SetLocalBounds({{0, 2, 0}, {0.5f, 2, 0.5f}});
    const engine::Bounds all = ext::CalculateBoundsWithChildren(model);
    // The low box spans x from 10 - 1 to 10 + 1, giving 9. The tall one reaches y = 2 + 2 = 4 and
    // z = 3 + 0.5 = 3.5.
    EXPECT_FLOAT_EQ(all.min().x, 9.0f);
    EXPECT_FLOAT_EQ(all.max().y, 4.0f);
    EXPECT_FLOAT_EQ(all.max().z, 3.5f);

    // Only X and Z: the 4 m height is ignored, the 4.5 m depth decides.
    EXPECT_FLOAT_EQ(ext::FitInsideScaleFactor(model, 9.0f, true, false, true), 2.0f);
    // The depth runs from -1 to 3.5, so 9 / 4.5 = 2, while the width of 2 would allow 4.5; the
    // smaller factor is used. It scales all axes, which is why y doubles too although it was left
    // out of the measuring.
    ext::FitInside(model, 9.0f, true, false, true);
    EXPECT_FLOAT_EQ(model.transform().localScale().y, 2.0f);
    SceneObject& empty = Node("empty");
    ext::FitInside(empty, 1.0f, true, true, true);  // no size: left as it is
    EXPECT_EQ(empty.transform().localScale(), engine::Vector3(1.0f));
}

TEST(MeasureTest, SquareSideAndVolume) {
    EXPECT_NEAR(ext::SquareSideLength(2.0f), 1.41421f, 1e-5f);
    // The second triple holds half sizes, so the sides are 2, 4 and 6 and the volume is 48.
    EXPECT_FLOAT_EQ(ext::Volume(engine::Bounds{{0, 0, 0}, {1, 2, 3}}), 48.0f);
}

struct SanitizeCase {
    const char* input;
    const char* expected;
};

TEST(SanitizeJsonTest, Cases) {
    const SanitizeCase cases[] = {
        {R"({"a":1,"b":"text"})", R"({"a":1,"b":"text"})"},  // nothing to do
        // An object stored as a string comes out as the object itself.
        {R"({"TextContent":"{\"ContactName\":\"Ann\",\"email\":\"a@b.c\"}"})",
         R"({"TextContent":{"ContactName":"Ann","email":"a@b.c"}})"},
        {R"({"t":"one\ntwo"})", R"({"t":"onetwo"})"},  // an escaped line break vanishes
        {"{\"t\":\"tab\there\r\n\"}", R"({"t":"tabhere"})"},
        {R"({"p":"a\/b\\c"})", R"({"p":"a/b\c"})"},
        {R"({"u":"\u00e9\u20ac"})", "{\"u\":\"\xC3\xA9\xE2\x82\xAC\"}"},
        {R"({"x":"\x41\101\cA"})", "{\"x\":\"AA\x01\"}"},
        {R"({"bad":"\q\_\9"})", R"({"bad":"\q\_\9"})"},  // unknown escapes are kept, not thrown
        {R"(trailing \)", R"(trailing \)"},
        {R"(lone \uD800 surrogate)", "lone \xEF\xBF\xBD surrogate"},
    };
    for (const SanitizeCase& c : cases)
        EXPECT_EQ(ext::SanitizeJson(c.input), c.expected) << c.input;
}

TEST(SanitizeJsonTest, NeverThrowsOnArbitraryBytes) {
    // The fixed seed makes every run test the same 2000 texts, so a failure can be repeated.
    std::mt19937 random(7);
    // Weighted towards backslashes, escape letters and digits so that cut-off or malformed escapes
    // turn up often. The last two bytes are not valid UTF-8 on their own.
    const std::string alphabet = "\\\"{}uUxXc0123456789abcdefABCDEF\t\n\r \x80\xFF";
    for (int round = 0; round < 2000; ++round) {
        std::string text(static_cast<std::size_t>(random() % 24), ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        EXPECT_NO_THROW(ext::SanitizeJson(text));
    }
}

TEST(SplitByTest, SentencesAndParagraphs) {
    // "Next" is missing from the result because a sentence counts only once it has closing
    // punctuation.
    EXPECT_EQ(ext::SplitBy("Hello there. How are you? Fine!\nNext", ext::StringSplitBy::Sentence),
              (std::vector<std::string>{"Hello there.", "How are you?", "Fine!"}));
    EXPECT_EQ(ext::SplitBy("First para  \n\n  Second one\n", ext::StringSplitBy::Paragraph),
              (std::vector<std::string>{"First para", "Second one"}));
    // A value outside the enum yields an empty list instead of an exception.
    EXPECT_TRUE(ext::SplitBy("x", static_cast<ext::StringSplitBy>(7)).empty());
}

enum class Flags { None = 0, A = 1, B = 2, AB = 3 };

TEST(HelpersTest, HasFlagEnsureComponentAndConvertAll) {
    EXPECT_TRUE(ext::HasFlag(Flags::AB, Flags::B));
    // All bits of the asked flag must be set: 1 & 3 is 1, not 3, so A alone does not contain AB.
    EXPECT_FALSE(ext::HasFlag(Flags::A, Flags::AB));
    engine::Engine engine;
    SceneObject& object = engine.scene().CreateObject("o");
    Box& first = ext::EnsureComponent<Box>(object);
    // Comparing addresses shows that the second call returns the existing component and does not
    // add another.
    EXPECT_EQ(&ext::EnsureComponent<Box>(object), &first);
    EXPECT_EQ(velmora::ListExts::ConvertAll<std::string>(std::vector<int>{1, 2},
                                                         [](int v) { return std::to_string(v); }),
              (std::vector<std::string>{"1", "2"}));
}

}  // namespace
