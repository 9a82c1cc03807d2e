/*
 * Drives the interactive widgets as a user would, by sending pointer calls to an EventSystem and
 * typed text or keys through Input, then checks the widget state and the events it raised. A
 * common fixture adds the raycaster and event system to the canvas scene, and further fixtures
 * build a slider, text field, scroll view or pager on top of it. Each SetUp() calls its base
 * first, since it needs the canvas and event system made there. Movement over time is tested by
 * stepping the engine a fixed number of frames, so that easing and gliding don't depend on the
 * real clock.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

// Widgets on a screen canvas, pressed through an EventSystem fed by the test, on a stepped clock.
class WidgetTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        canvasObject->AddComponent<GraphicRaycaster>();
        events = &scene().CreateObject("EventSystem").AddComponent<EventSystem>();
        // The tests call the pointer methods themselves, so the event system must not also take
        // pointer input from the device.
        events->readInput = false;
    }

    // An image-backed object covering the screen rectangle, with the component T on it.
    template <typename T>
    T& Widget(const std::string& name, const Rect& area, SceneObject* parent = nullptr) {
        RectTransform& rect = Child(parent ? *parent : *canvasObject, name, area.size());
        // Anchors and pivot at the lower left make the area's corner the anchored position. On
        // this unscaled canvas that equals screen pixels, so tests can click at the same
        // coordinates. With a parent given, the area is measured from the parent's lower-left
        // corner instead.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(area.min());
        // Gives the raycaster a graphic to hit; the component itself draws nothing that a click
        // could land on.
        rect.gameObject().AddComponent<Image>();
        return rect.gameObject().AddComponent<T>();
    }

    // Runs whole engine steps of equal length: 60 frames at the default are one second.
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            engine.Step(seconds);
    }

    EventSystem* events = nullptr;
};

TEST_F(WidgetTest, ButtonClickCallsItsListenersWhileInteractable) {
    auto& button = Widget<Button>("button", {0, 0, 100, 50});
    int first = 0;
    int second = 0;
    button.onClick.AddListener([&] { ++first; });
    button.onClick.AddListener([&] { ++second; });

    events->Click({10, 10});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // A click on a disabled button must still leave the listeners in place, as they are only
    // removed further down.
    button.SetInteractable(false);
    events->Click({10, 10});
    EXPECT_EQ(first, 1);

    // Made interactable again first, so that the count staying at 1 is due to the missing
    // listeners and not to the disabled state.
    button.SetInteractable(true);
    button.onClick.RemoveAllListeners();
    events->Click({10, 10});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(button.onClick.listenerCount(), 0u);
}

TEST_F(WidgetTest, AListenerMayRemoveItselfDuringTheClick) {
    auto& button = Widget<Button>("button", {0, 0, 100, 50});
    int calls = 0;
    // Declared before it is given its function, because the lambda has to name the very listener
    // it removes. It is captured by reference and so holds the final listener by the time of the
    // click.
    UIEvent<>::Listener once;
    once = UIEvent<>::Listener([&] {
        ++calls;
        // Runs while the event is still calling its listeners, so the event must cope with its
        // list changing underneath it.
        button.onClick.RemoveListener(once);
    });
    button.onClick.AddListener(once);
    events->Click({10, 10});
    events->Click({10, 10});
    EXPECT_EQ(calls, 1);
}

// Two changes are reported: the click turns the toggle off and the first SetIsOn(true) turns it
// on.
TEST_F(WidgetTest, ToggleFlipsOnClickAndReportsEveryChange) {
    auto& toggle = Widget<Toggle>("toggle", {0, 0, 50, 50});
    auto& check = Widget<Image>("check", {0, 0, 20, 20}, &toggle.gameObject());
    check.raycastTarget = false;
    toggle.graphic = &check;
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    ASSERT_TRUE(toggle.isOn());
    events->Click({10, 10});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.IsEnabled());
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);  // no change, no event
    // Silent for listeners, yet the check graphic must still follow the state, as the last
    // expectation shows.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(check.IsEnabled());
}

// A slider 200 wide at x 100..300 whose fill and handle live in full-size areas of it.
class SliderTest : public WidgetTest {
protected:
    // Both areas fill the slider completely, so a value maps straight onto its 200 pixels, with no
    // margin kept for the handle.
    void SetUp() override {
        WidgetTest::SetUp();
        slider = &Widget<Slider>("slider", {100, 0, 200, 20});
        RectTransform& fillArea = Child(slider->gameObject(), "fill area");
        fillArea.Stretch();
        fill = &Child(fillArea.gameObject(), "fill");
        fill->Stretch();
        RectTransform& handleArea = Child(slider->gameObject(), "handle area");
        handleArea.Stretch();
        // The size is 10 x 20, but tests look at the handle's centre, which marks the value.
        handle = &Child(handleArea.gameObject(), "handle", {10, 20});
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float value) { reported.push_back(value); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    // Values passed to onValueChanged, in order.
    std::vector<float> reported;
};

// 0.4 of 200 is 80, both for the width of the fill and for the distance of the handle's centre
// from the slider's left edge. Values outside the default range of 0 to 1 stop at its nearest end.
TEST_F(SliderTest, SettingFromCodeIsSilentAndClamped) {
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_NEAR(fill->CanvasRect().width, 80.0f, 0.01f);
    EXPECT_NEAR(handle->CanvasRect().center().x - RectTransform::Of(slider->gameObject()).CanvasRect().x,
                80.0f, 0.01f);
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->SetValue(-1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(reported.empty());
}

TEST_F(SliderTest, PressAndDragSetTheValueAndReportIt) {
    events->PointerDown({150, 10});
    events->PointerMove({250, 10});
    events->PointerMove({400, 10});  // past the end
    events->PointerUp({400, 10});
    // The press reports as well as the two moves, while the release at an unchanged position adds
    // nothing.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NEAR(reported[0], 0.25f, 1e-4f);
    EXPECT_NEAR(reported[1], 0.75f, 1e-4f);
    EXPECT_NEAR(reported[2], 1.0f, 1e-4f);
}

// (163 - 100) / 200 = 0.315, which is 3.15 on a range of 0 to 10 and rounds to 3. The normalized
// value comes from the rounded 3, not from where the pointer was.
TEST_F(SliderTest, WholeNumbersRoundTheValue) {
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    events->Click({163, 10});  // 31.5% of the way
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-5f);
}

// A field whose label is a Text child and whose placeholder is another.
class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        field = &Widget<InputField>("field", {0, 0, 300, 40});
        label = &Child(field->gameObject(), "label").gameObject().AddComponent<Text>();
        hint = &Child(field->gameObject(), "hint").gameObject().AddComponent<Text>();
        // Keeps the texts from catching clicks, so that these land on the field's own image.
        hint->raycastTarget = label->raycastTarget = false;
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    }
    // The scene tears down after this fixture's members are gone, and a field being edited ends
    // its edit as it goes.
    void TearDown() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
        WidgetTest::TearDown();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndReportsEachChange) {
    // Without focus the text is dropped, not kept for later.
    field->ProcessTextInput("ignored");
    EXPECT_TRUE(field->text().empty());

    events->Click({10, 10});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), &field->gameObject());
    field->ProcessTextInput("ab");
    // Input is handled character by character: "abc" is reported before the backspace takes the c
    // away again.
    field->ProcessTextInput("c\b");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc", "ab"}));
    EXPECT_EQ(label->text, "ab");
    EXPECT_FALSE(hint->IsEnabled());

    // On this field a line break ends the edit and isn't added to the text, so the ended value is
    // "abd".
    field->ProcessTextInput("d\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abd"}));
}

TEST_F(InputFieldTest, KeyboardTextReachesOnlyTheFocusedField) {
    engine::Input::FeedText("x");
    // Text that was fed becomes readable with the new input frame, so this has to come before the
    // engine step in which the field looks for it.
    engine::Input::NewFrame();
    Frames(1);
    EXPECT_TRUE(field->text().empty());

    events->Click({10, 10});
    // Two UTF-8 bytes for one accented letter; the field must pass them on whole.
    engine::Input::FeedText("h\xC3\xA9");
    engine::Input::NewFrame();
    Frames(1);
    EXPECT_EQ(field->text(), "h\xC3\xA9");
    engine::Input::NewFrame();  // typed text lasts one frame
    // If the text were still there, this step would type it a second time.
    Frames(1);
    EXPECT_EQ(field->text(), "h\xC3\xA9");
    // Input is shared by the whole program and the fixture doesn't reset it, so the test clears it
    // for the ones that follow.
    engine::Input::Reset();
}

TEST_F(InputFieldTest, SelectingElsewhereEndsTheEdit) {
    // Lies to the right of the field, which ends at x = 300, so the second click can't hit both.
    Widget<Button>("other", {400, 0, 100, 40});
    events->Click({10, 10});
    field->ProcessTextInput("x");
    events->Click({410, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
}

// The string has four characters but five bytes in UTF-8, so counting bytes would show one
// asterisk too many. Only the label is masked; text() still returns what was set.
TEST_F(InputFieldTest, PasswordModeShowsOneAsteriskPerCharacter) {
    field->contentType = InputField::ContentType::Password;
    field->SetText("pä$s");
    EXPECT_EQ(field->text(), "pä$s");
    EXPECT_EQ(label->text, "****");
}

// Setting the same text again raises no event, and "two" is set silently. The empty text is then
// compared with "two", so it counts as a change and brings the placeholder back. None of these
// calls needs focus.
TEST_F(InputFieldTest, CodeSetsTextWithOrWithoutTheEvent) {
    field->SetText("one");
    field->SetText("one");
    field->SetTextWithoutNotify("two");
    field->SetText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"one", ""}));
    EXPECT_TRUE(hint->IsEnabled());
}

// The three letters kept take six bytes, and the fourth is refused. Each backspace must remove
// both bytes of a letter, since half of one would leave broken UTF-8.
TEST_F(InputFieldTest, LimitAndBackspaceCountCharactersNotBytes) {
    field->characterLimit = 3;
    field->ActivateInputField();
    field->ProcessTextInput("äöüß");
    EXPECT_EQ(field->text(), "äöü");
    field->ProcessTextInput("\b\b");
    EXPECT_EQ(field->text(), "ä");
    // One letter is left for two backspaces; the second finds an empty field and must do nothing.
    field->ProcessTextInput("\b\b");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, TabMovesToTheNextFieldOnceAndReturnSubmits) {
    auto& second = Widget<InputField>("second", {0, 100, 300, 40});
    field->navigateOnTab = &second;
    second.navigateOnTab = field;  // the way back: the one key press must not take it
    std::vector<std::string> submitted;
    second.onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });
    events->Click({10, 10});
    // Marks the key as down and starts the input frame in which the widgets see it pressed; the
    // caller still has to step the engine.
    auto press = [](KeyCode key) {
        engine::Input::FeedKey(key, true);
        engine::Input::NewFrame();
    };
    press(KeyCode::Tab);
    // Both fields are updated within this one step. If the second one also acted on the same Tab
    // press, focus would go back to the first.
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(second.isFocused());
    // The key is released before typing, so the next engine step no longer sees Tab.
    engine::Input::FeedKey(KeyCode::Tab, false);
    engine::Input::NewFrame();
    engine::Input::FeedText("code");
    engine::Input::NewFrame();
    Frames(1);
    press(KeyCode::Return);
    Frames(1);
    EXPECT_EQ(submitted, (std::vector<std::string>{"code"}));
    // An edit ended by selecting elsewhere is no submit.
    engine::Input::FeedKey(KeyCode::Return, false);
    engine::Input::NewFrame();
    // Focuses the second field again, which starts at y = 100.
    events->Click({10, 110});
    engine::Input::FeedText("more");
    engine::Input::NewFrame();
    Frames(1);
    // Focus moves to the first field, which ends the second one's edit without Return, so the
    // count must stay at 1.
    events->Click({10, 10});
    EXPECT_EQ(submitted.size(), 1u);
    // The listener holds a reference to a local vector that ends before the scene does.
    second.onSubmit.RemoveAllListeners();
    engine::Input::Reset();
}

// A 400 x 300 view at the screen's lower left over content 400 x 900 anchored at its top.
class ScrollRectTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        scroll = &Widget<ScrollRect>("view", {0, 0, 400, 300});
        content = &Child(scroll->gameObject(), "content", {400, 900});
        // Spans the view's width and hangs from its top edge. With the pivot at the top too, y = 0
        // shows the start of the content, and larger values move it up until the end shows at 900
        // - 300 = 600.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // Set after the anchors, since with stretched anchors a width of 0 means "as wide as the
        // view".
        content->SetSizeDelta({0, 900});
        scroll->content = content;
        scroll->horizontal = false;
    }

    // Presses, moves halfway, moves to the end and releases, so the drag is made of more than one
    // step.
    void Drag(const Vector2& from, const Vector2& to) {
        events->PointerDown(from);
        events->PointerMove((from + to) * 0.5f);
        events->PointerMove(to);
        events->PointerUp(to);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentAlongTheScrollingAxisOnly) {
    // Without inertia the content stays where the pointer left it.
    scroll->inertia = false;
    // The pointer moves 60 across and 150 up. The 60 is dropped because horizontal scrolling is
    // off; the 150 is a quarter of the 600 that can be scrolled, so the normalized position falls
    // from 1 at the top to 0.75.
    Drag({200, 100}, {260, 250});
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 150));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 150.0f / 600.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({200, 200}, {200, 50});  // pulls the content down, past its top edge
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    // A normalized 0 is the bottom end, reached with the content moved up by the full 600.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 0.01f);
}

// No movement type is set, so this also relies on elastic being the default.
TEST_F(ScrollRectTest, ElasticContentStretchesAndSpringsBack) {
    Drag({200, 250}, {200, 50});
    const float stretched = content->anchoredPosition().y;
    // Pulled 200 past the edge, it gives way by less than that.
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -200.0f);
    // One second for the content to spring back, with half a unit of tolerance for what remains.
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

// The speed must drop on the way: at a steady 500 per second the content would pass 500 well
// within the four seconds stepped here. The velocity has to end at exactly zero, not merely become
// small.
TEST_F(ScrollRectTest, ReleasedContentGlidesAndSlowsDown) {
    scroll->SetVelocity({0, 500});
    Frames(1);
    const float afterOne = content->anchoredPosition().y;
    EXPECT_GT(afterOne, 0.0f);
    Frames(240);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    const float rest = content->anchoredPosition().y;
    EXPECT_GT(rest, afterOne);
    EXPECT_LT(rest, 500.0f);
}

// A view whose derived class holds the content still, as a pinch-zoom view does during a pinch.
class HeldScrollRect : public ScrollRect {
public:
    bool hold = true;

protected:
    // Leaves the content alone while hold is set and otherwise does what the base class does.
    void SetContentAnchoredPosition(Vector2 position) override {
        if (!hold)
            ScrollRect::SetContentAnchoredPosition(position);
    }
};

TEST_F(WidgetTest, ADerivedScrollViewDecidesWhetherTheContentMoves) {
    auto& view = Widget<HeldScrollRect>("view", {0, 0, 400, 300});
    RectTransform& content = Child(view.gameObject(), "content", {400, 900});
    view.content = &content;
    std::vector<Vector2> reported;
    view.onValueChanged.AddListener([&](Vector2 position) { reported.push_back(position); });
    // The first frame may report a position of its own, so it is run and its report cleared before
    // the drag begins.
    Frames(1);
    reported.clear();

    events->PointerDown({100, 100});
    events->PointerMove({100, 200});
    EXPECT_EQ(content.anchoredPosition(), Vector2(0, 0));
    view.hold = false;
    // The content jumps by the full 110 since the press, not by the last 10, because the drag is
    // measured from where it started. With 900 of content centred in 300 there are 300 to spare
    // each way, so no edge slows it.
    events->PointerMove({100, 210});
    events->PointerUp({100, 210});
    EXPECT_EQ(content.anchoredPosition(), Vector2(0, 110));
    Frames(1);
    EXPECT_FALSE(reported.empty());
}

// Full-screen paging: a 400 x 300 pager with four pages.
class SnapTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RectTransform& view = Child("pager", {400, 300});
        view.SetAnchors({0, 0}, {0, 0});
        view.SetPivot({0, 0});
        view.gameObject().AddComponent<Image>();
        RectTransform& content = Child(view.gameObject(), "pages");
        // Created at 10 x 10, so a page that fills the view has been sized by the pager.
        for (int i = 0; i < 4; ++i)
            Child(content.gameObject(), "page" + std::to_string(i), {10, 10});
        // Added once the pages exist. Tests change its settings before their first frame, where
        // the starting page takes effect.
        snap = &view.gameObject().AddComponent<HorizontalScrollSnap>();
        snap->onPageChanged.AddListener([this](int page) { pages.push_back(page); });
        pagesContent = &content;
    }

    // The midpoint move makes it a real drag; turning or settling happens after the release, so
    // callers step frames afterwards.
    void Swipe(float fromX, float toX) {
        events->PointerDown({fromX, 150});
        events->PointerMove({(fromX + toX) * 0.5f, 150});
        events->PointerMove({toX, 150});
        events->PointerUp({toX, 150});
    }

    // Looks the page up by its present child index, which shifts when an earlier page is removed.
    RectTransform& Page(int i) {
        return *pagesContent->gameObject().GetChild(i)->GetComponent<RectTransform>();
    }

    HorizontalScrollSnap* snap = nullptr;
    RectTransform* pagesContent = nullptr;
    std::vector<int> pages;
};

// The view's lower-left corner is at (-400, -300) on the canvas, and the starting page fills it,
// with the next one 400 to the right. Starting on page 2 is no page change, so nothing is
// reported.
TEST_F(SnapTest, PagesFillTheViewSideBySideFromTheStartingPage) {
    snap->startingScreen = 2;
    Frames(1);
    EXPECT_EQ(snap->pageCount(), 4);
    EXPECT_EQ(snap->CurrentPage(), 2);
    ExpectRect(Page(2).CanvasRect(), {-400, -300, 400, 300});
    ExpectRect(Page(3).CanvasRect(), {0, -300, 400, 300});
    EXPECT_TRUE(pages.empty());
}

TEST_F(SnapTest, GoToScreenEasesThereAndReportsTheNewPage) {
    Frames(1);
    snap->GoToScreen(3);
    // A twentieth of a second is too short to arrive, which shows that the move is eased and not a
    // jump.
    Frames(3);
    EXPECT_LT(snap->CurrentPage(), 3);
    Frames(120);
    EXPECT_EQ(snap->CurrentPage(), 3);
    // Exactly three page widths of 400 to the left; the easing must end on the page and not just
    // near it.
    EXPECT_EQ(pagesContent->anchoredPosition().x, -1200.0f);
    EXPECT_EQ(pages.back(), 3);
    // There is no page 9, and the pager must still be on its last page afterwards.
    snap->GoToScreen(9);
    Frames(120);
    EXPECT_EQ(snap->CurrentPage(), 3);
}

TEST_F(SnapTest, HardSwipeTurnsOnePageOnlyPastTheThreshold) {
    snap->useHardSwipe = true;
    snap->fastSwipeThreshold = 20.0f;
    Frames(1);
    struct Case {
        float fromX;
        float toX;
        int expected;
    };
    // The cases build on each other: the page goes from 0 to 1, stays at 1, returns to 0 and stays
    // there. The swipes are 200, 10, 290 and 80 long against a threshold of 20, and their order
    // can't be changed without new expected pages.
    const Case cases[] = {
        {300, 100, 1},  // left: the next page
        {300, 290, 1},  // too short: back to where it started
        {100, 390, 0},  // right: the previous page, never more than one
        {300, 380, 0},  // right on the first page: stays on the first page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromX) + " to " + std::to_string(c.toX));
        Swipe(c.fromX, c.toX);
        Frames(120);
        EXPECT_EQ(snap->CurrentPage(), c.expected);
        EXPECT_EQ(pagesContent->anchoredPosition().x, -400.0f * c.expected);
    }
}

TEST_F(SnapTest, ASlowSwipeSettlesOnTheNearestPage) {
    snap->useFastSwipe = false;
    Frames(1);
    // 250 of the 400 is more than half a page, so page 1 is the nearest even without a fast swipe.
    Swipe(350, 100);  // most of a page
    Frames(180);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_EQ(pagesContent->anchoredPosition().x, -400.0f);
}

TEST_F(SnapTest, PagesAddedAndRemovedAtRunTime) {
    snap->startingScreen = 3;
    Frames(1);
    SceneObject& extra = scene().CreateObject("extra");
    // Gives the new page a rectangle before the pager takes it over and sizes it.
    extra.AddComponent<RectTransform>();
    snap->AddChild(extra);
    EXPECT_EQ(snap->pageCount(), 5);
    // Page 3 is shown, so the new page 4 lies one view width to its right.
    ExpectRect(Page(4).CanvasRect(), {0, -300, 400, 300});

    // The removed page is handed back detached from the pager, not destroyed.
    SceneObject* removed = snap->RemoveChild(0);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->name(), "page0");
    EXPECT_EQ(removed->parent(), nullptr);
    // The page that was shown stays shown.
    EXPECT_EQ(snap->CurrentPage(), 2);
    // Every page after the removed one moves down by one index, so page3 is now at 2 and the
    // current page number has to follow it.
    EXPECT_EQ(Page(2).gameObject().name(), "page3");
    // An index beyond the four remaining pages gives null.
    EXPECT_EQ(snap->RemoveChild(7), nullptr);
}

}  // namespace
}  // namespace engine::test
