/*
 * Moves the label's page number, which counts from 1, and raises the event for the page reached.
 * Without a paged label the other moves do nothing, while NextPage still raises an event for the
 * current page.
 */
#include "ui/widgets/TextPageController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace velmora {

void TextPageController::Awake() {
    if (!text)
        text = GetComponent<engine::Text>();
}

int TextPageController::CurrentPage() const {
    return text ? text->pageToDisplay : 1;
}

int TextPageController::TotalPages() const {
    return text ? text->pageCount() : 1;
}

bool TextPageController::Paging() const {
    return text && text->paged;
}

void TextPageController::FirstPage() {
    if (!Paging())
        return;
    text->pageToDisplay = 1;
    onFirstPage.Invoke();
}

void TextPageController::LastPage() {
    if (!Paging())
        return;
    text->pageToDisplay = TotalPages();
    onLastPage.Invoke();
}

void TextPageController::PreviousPage() {
    if (!Paging())
        return;
    const int page = CurrentPage();
    if (page < 2) {
        FirstPage();
        return;
    }
    // A page past the end goes to the last page: 7 of 5 becomes 5, not 6.
    if (page > TotalPages()) {
        LastPage();
        return;
    }
    text->pageToDisplay = page - 1;
    if (CurrentPage() == 1)
        onFirstPage.Invoke();
    else if (CurrentPage() < TotalPages())
        onMiddlePage.Invoke();
}

void TextPageController::NextPage() {
    if (Paging()) {
        const int page = CurrentPage();
        // A page number of 0 or less counts as page 1, so the next is 2, or 1 if there is no
        // second page.
        if (page <= 0)
            text->pageToDisplay = TotalPages() < 2 ? 1 : 2;
        else if (page < TotalPages())
            text->pageToDisplay = page + 1;
    }
    // On the last page the number stays put and the last page event is raised again.
    RaiseForPage();
}

void TextPageController::RaiseForPage() {
    const int page = CurrentPage();
    // Testing for the last page first makes a single page raise that event; page 1 of several
    // raises none.
    if (page == TotalPages())
        onLastPage.Invoke();
    else if (page >= 2 && page < TotalPages())
        onMiddlePage.Invoke();
}

}  // namespace velmora
