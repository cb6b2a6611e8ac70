#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/TextLayout.h"

namespace vc::engine {

class DrawList;
class UIElement;
class UITree;

// Walks the tree layer by layer and writes what is visible into a DrawList. Used by
// UITree::BuildDrawList.
class DrawListBuilder {
public:
    DrawListBuilder(UITree& tree, DrawList& list) : _tree(tree), _list(list) {}
    void Build();

private:
    void DrawElement(UIElement& element, float alpha, const Rect& clip, bool canvasLayer);
    void DrawImage(UIElement& element, float alpha, const Rect& box, float rotation, float scale);
    void DrawText(UIElement& element, float alpha, const Rect& box, float rotation, float scale);
    void DrawCaret(UIElement& field, const Rect& clip);

    UITree& _tree;
    DrawList& _list;
    TextLayoutResult _layout;
};

}  // namespace vc::engine
