/*
 * Edits a UTF-8 string held in text_ and keeps the label and placeholder in step with it. Typed
 * characters and Backspace go through ProcessTextInput to SetText and Assign, so the limit, the
 * change test and the label update sit in one place. focused_ decides whether input is taken;
 * selection, clicks, Return and disabling switch it.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the other bytes
// counts characters.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

// The byte length of the first `characters` characters.
std::size_t PrefixBytes(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For "aéb" and 2 characters, the lead bytes are at 0, 1 and 3; the third one finds seen
        // at 2, and the prefix is 3 bytes long.
        if (!IsContinuationByte(text[i]) && seen++ == characters)
            return i;
    }
    return text.size();
}

void RemoveLastCharacter(std::string& text) {
    // Drops the trailing continuation bytes, then the lead byte, so no broken character stays
    // behind.
    while (!text.empty() && IsContinuationByte(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

}  // namespace

bool InputField::Assign(std::string text) {
    if (characterLimit > 0)
        text.resize(PrefixBytes(text, static_cast<std::size_t>(characterLimit)));
    // Compares after clipping, so typing into a full field counts as no change and raises no
    // event.
    if (text == text_)
        return false;
    text_ = std::move(text);
    UpdateLabel();
    return true;
}

void InputField::SetText(std::string text) {
    if (Assign(std::move(text)))
        onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Assign(std::move(text));
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        label->text = contentType == ContentType::Password ? std::string(CharacterCount(text_), '*') : text_;
    }
    if (Graphic* hint = placeholder.Get())
        hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable())
        focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    // Cleared before the event, so a listener that deactivates the field again returns at once and
    // onEndEdit is raised once per edit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::ProcessTextInput(std::string_view typed) {
    // Checks focused_ on every pass because an onValueChanged listener may end the edit midway;
    // the rest of the input is then dropped.
    for (std::size_t i = 0; i < typed.size() && focused_;) {
        const char c = typed[i];
        if (c == '\n' || c == '\r') {
            // onEndEdit comes before onSubmit, and whatever follows the line break is discarded.
            DeactivateInputField();
            onSubmit.Invoke(text_);
            return;
        }
        std::string next = text_;
        std::size_t length = 1;
        if (c == '\b') {
            RemoveLastCharacter(next);
        } else {
            // One whole character: the lead byte and its continuation bytes.
            while (i + length < typed.size() && IsContinuationByte(typed[i + length]))
                ++length;
            // Leaves out control characters. The cast matters where char is signed: lead bytes of
            // multi-byte characters would compare as negative and be lost.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
                next.append(typed.substr(i, length));
        }
        i += length;
        SetText(std::move(next));
    }
}

void InputField::Update() {
    if (!focused_)
        return;
    if (!Input::inputString().empty())
        ProcessTextInput(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace))
        ProcessTextInput("\b");
    if (Input::GetKeyDown(KeyCode::Return))
        ProcessTextInput("\n");
    // Tests focused_ again, since the input handled above may have ended the edit.
    if (focused_ && Input::GetKeyDown(KeyCode::Tab) && arrivedByTabInFrame_ != Time::frameCount())
        MoveOnTab();
}

void InputField::MoveOnTab() {
    Selectable* next = navigateOnTab.Get();
    EventSystem* system = EventSystem::Instance();
    // With nowhere to go, the field keeps its focus.
    if (!next || !system || !next->IsInteractable())
        return;
    // The field it lands on updates later in this frame and sees the same key press.
    if (auto* field = dynamic_cast<InputField*>(next))
        field->arrivedByTabInFrame_ = Time::frameCount();
    system->SetSelectedGameObject(&next->gameObject());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

// Return ends the edit without changing the selection, so a click is a way to resume editing a
// field that is still selected.
void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    ActivateInputField();
}

}  // namespace engine
