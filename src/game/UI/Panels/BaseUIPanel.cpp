/*
 * Shows and hides a panel by switching its canvas, and builds panel elements from a layout file.
 * BuildLayout keeps the loaded result in _layout, may adopt its root as the canvas that OpenPanel
 * and ClosePanel switch, and ties the labels to language changes until OnDestroy.
 */
#include "game/UI/Panels/BaseUIPanel.h"

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc {

engine::Canvas* BaseUIPanel::SelfCanvas() const {
    return _selfCanvas.Get<engine::Canvas>();
}

bool BaseUIPanel::IsCanvasEnable() const {
    engine::Canvas* canvas = SelfCanvas();
    return canvas != nullptr && canvas->Enabled();
}

void BaseUIPanel::OpenPanel() {
    // The event is raised even when there is no canvas to enable, so listeners can't take it as
    // proof that something became visible.
    if (engine::Canvas* canvas = SelfCanvas()) {
        canvas->SetEnabled(true);
    }
    PanelOpenedAction.Invoke();
}

void BaseUIPanel::ClosePanel() {
    if (engine::Canvas* canvas = SelfCanvas()) {
        canvas->SetEnabled(false);
    }
    PanelClosedAction.Invoke();
}

void BaseUIPanel::BindPart(const engine::UIElement& root, engine::ElementRef& part,
                           std::string_view path) const {
    if (part) {
        return;
    }
    part = root.Find(path);
    if (!part) {
        engine::Log::Error("Layout " + root.Name() + ": no element " + std::string(path));
    }
}

engine::UIElement* BaseUIPanel::BuildLayout(const std::string& file) {
    return BuildLayout(file, {});
}

engine::UIElement* BaseUIPanel::BuildLayout(const std::string& file,
                                            const std::string& templateFile) {
    // Without an engine or a UI tree nothing is loaded and null comes back, so callers check the
    // result before binding parts.
    if (!HasEngine() || Engine().ui == nullptr) {
        return nullptr;
    }
    engine::Localization* localization = Engine().localization;
    engine::UILayoutLoader loader;
    loader.SetTheme(Engine().theme);
    loader.SetLocalization(localization);
    if (!templateFile.empty()) {
        loader.LoadTemplates(templateFile);
    }
    _layout = loader.LoadFile(file, Engine().ui->Root());
    engine::UIElement* root = _layout.Root();
    if (root != nullptr && !_selfCanvas && root->Get<engine::Canvas>() != nullptr) {
        _selfCanvas = root;
    }
    // The count check keeps a repeated build from subscribing twice. One handler is enough,
    // because it reads _layout when it fires and so relabels the latest build.
    if (localization != nullptr && _layoutSubs.Count() == 0 && !_layout.labels.empty()) {
        _layoutSubs.Add(localization->LanguageChanged,
                        [this, localization] { _layout.Relocalize(*localization); });
    }
    return root;
}

void BaseUIPanel::OnDestroy() {
    _layoutSubs.Clear();
}

}  // namespace vc
