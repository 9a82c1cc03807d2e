#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Text;
}  // namespace engine

namespace velmora {

// Pages through a paged text label on its own object (the label's paged mode) and raises the
// scene's first, middle and last page events. It goes back to the first page whenever it is
// enabled or disabled. Without a label the current page and the page count are 1.
class TextPageController : public engine::Component {
public:
    engine::UIEvent<> onFirstPage;
    engine::UIEvent<> onMiddlePage;
    engine::UIEvent<> onLastPage;
    engine::Ref<engine::Text> text;

    int CurrentPage() const;
    int TotalPages() const;

    void Awake() override;
    void OnEnable() override { FirstPage(); }
    void OnDisable() override { FirstPage(); }

    void FirstPage();
    void LastPage();
    void PreviousPage();
    void NextPage();

private:
    bool Paging() const;
    void RaiseForPage();
};

}  // namespace velmora
