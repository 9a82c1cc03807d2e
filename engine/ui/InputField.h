#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An editable line of text. Selecting it (pressing it) starts editing; while editing, typed text
// is appended at the end, Backspace removes the last character and Return ends the edit, as does
// selecting something else. Every change of the text, typed (a character at a time) or set,
// raises onValueChanged with the new text (SetTextWithoutNotify does not); the end of an edit raises
// onEndEdit, and an edit ended by Return also onSubmit (a form sends on it). Tab while editing selects
// navigateOnTab (the next field of a form), at most one move a frame, so the field it lands on does not
// take the same key press on. In password mode the label shows one asterisk per character. The
// placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Password };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters (not bytes); 0 for no limit
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;
    Ref<Selectable> navigateOnTab;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    void DeactivateInputField();
    // Typed input while focused: UTF-8 text; '\b' removes the last character, '\n' or '\r' ends
    // the edit. Ignored while not focused.
    void ProcessTextInput(std::string_view typed);

    void Update() override;
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    // Clips to the character limit; true when the text changed.
    bool Assign(std::string text);
    void UpdateLabel();
    void MoveOnTab();

    std::string text_;
    bool focused_ = false;
    long arrivedByTabInFrame_ = -1;
};

}  // namespace engine
