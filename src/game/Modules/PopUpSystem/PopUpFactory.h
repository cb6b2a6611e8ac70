#pragma once

#include <memory>
#include <string>

namespace vc::engine {
class TweenManager;
class UIElement;
class UILayoutLoader;
struct UILayoutResult;
}  // namespace vc::engine

namespace vc {

class PopUpBucket;

// Builds a pop-up from its layout file: the "root" element tree and a "popUp" section that
// names the key and binds the components to elements of the tree:
//   "popUp": { "key": "ReturnX2PopUp", "addToOpeningQueue": true, "canvas": ".",
//              "buttons": [ { "key": "Accept", "path": "Card/Buttons/Accept",
//                             "closeAutomatically": true } ],
//              "texts": [ { "key": "MainInfo", "path": "Card/Soft/Amount" } ],
//              "animation": { "scale": "Card", "fade": ".", "spinner": "...", "hold": 0 },
//              "slider": "Card/Progress", "image": "Card/Picture" }
// Paths are below the root ("." is the root). A component is switched on by its entry.
// Problems are logged with the file and field; the pop-up keeps what could be bound.
class PopUpFactory {
public:
    PopUpFactory(engine::UILayoutLoader& loader, engine::TweenManager* tweens)
        : _loader(loader), _tweens(tweens) {}

    // Null when the file cannot be read or names no pop-up key. The pop-up starts hidden.
    std::unique_ptr<PopUpBucket> Build(const std::string& file, engine::UIElement& parent,
                                       engine::UILayoutResult& layout);

private:
    engine::UILayoutLoader& _loader;
    engine::TweenManager* _tweens;
};

}  // namespace vc
