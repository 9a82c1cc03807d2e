#pragma once

#include <string>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label: text laid out in the rectangle with the font and size in canvas units, aligned by
// the anchor, wrapped at the rectangle's width, with rich-text tags, and, when paged, showing
// one page of the lines that fit the rectangle's height. Its preferred layout width is the
// unwrapped text's, its preferred height the wrapped text's at the current width.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    FontPtr font;  // null: the default font
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    bool paged = false;
    int pageToDisplay = 1;  // from 1

    // The layout for the current text, settings and rectangle.
    const TextLayout& layout();
    int pageCount() { return layout().pageCount; }
    // The page shown after clamping to the page count.
    int currentPage() { return layout().page; }

    void AppendQuads(std::vector<DrawQuad2D>& quads) override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    TextSettings Settings(const Rect& box) const;

    TextLayout layout_;
    std::string laidOutText_;
    TextSettings laidOutSettings_;
    bool laidOut_ = false;
};

}  // namespace engine
