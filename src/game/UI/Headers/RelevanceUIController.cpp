/*
 * Drives a relevance bar: a multiplier text, an animated fill, a localised level word and a fire.
 * Awake loads the fill ranges if none were set and tries to build the bar under its host; Start
 * and UpdateRelevanceView try again while no bar exists, so a host created later is still picked
 * up. BuildBar loads the template and hands the result to BindBar, after which HasBar is true and
 * the retries stop. UpdateRelevanceView remembers the last value, which lets Start replay it on a
 * bar built late.
 */
#include "game/UI/Headers/RelevanceUIController.h"
#include "engine/assets/TextFile.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc {
namespace {}  // namespace

std::string RelevanceUIController::DefaultContentPath() {
    return std::string(VC_CONTENT_DIR) + "/ui/idle_relevance.json";
}

bool RelevanceUIController::LoadRanges(const std::string& path, std::vector<float>& ranges) {
    auto text = engine::ReadTextFile(path, "Relevance bar content");
    return text && ParseRanges(*text, path, ranges);
}

// Accepts fill amounts from 0 to 1 that do not fall along the list. [0.25, 0.5, 1] passes, while
// [0.5, 0.25] is refused at index 1 because 0.25 is below the 0.5 before it.
bool RelevanceUIController::ParseRanges(std::string_view json, std::string_view source,
                                        std::vector<float>& ranges) {
    const std::string where = "Relevance bar content " + std::string(source) + ": ";
    using Json = nlohmann::json;
    // With exceptions turned off, malformed text gives a discarded value that is not an object, so
    // it ends in the same error as a missing list.
    const Json doc = Json::parse(json, nullptr, false);
    const Json* list = nullptr;
    if (doc.is_object()) {
        auto bar = doc.find("relevanceBar");
        if (bar != doc.end() && bar->is_object()) {
            auto found = bar->find("ranges");
            list = found != bar->end() ? &*found : nullptr;
        }
    }
    if (list == nullptr || !list->is_array() || list->empty()) {
        engine::Log::Error(where + "relevanceBar: ranges: expected a non-empty list of numbers");
        return false;
    }
    std::vector<float> read;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& value = (*list)[i];
        const float previous = read.empty() ? 0.0f : read.back();
        if (!value.is_number() || value.get<double>() < previous || value.get<double>() > 1.0) {
            engine::Log::Error(where + "relevanceBar: ranges[" + std::to_string(i) +
                               "]: expected a fill amount from the previous one up to 1");
            return false;
        }
        read.push_back(value.get<float>());
    }
    // The caller's list is replaced only after each entry has passed; on failure it keeps what it
    // held.
    ranges = std::move(read);
    return true;
}

RelevanceUIController::RelevanceUIController() = default;

RelevanceUIController::~RelevanceUIController() = default;

std::string RelevanceUIController::ContentFile() const {
    return _contentFile.empty() ? DefaultContentPath() : _contentFile;
}

void RelevanceUIController::Awake() {
    // Ranges given by the scene win over the content file.
    if (_ranges.empty()) {
        LoadRanges(ContentFile(), _ranges);
    }
    if (!_hostPath.empty() && !HasBar()) {
        BuildBar();
    }
}

void RelevanceUIController::Start() {
    // The order of the tests matters: BuildBar runs only when a host is named and no bar exists,
    // and the value is replayed only after a successful build. _lastRelevance stays at -1 until
    // the first update, so nothing is shown if none was sent.
    if (!_hostPath.empty() && !HasBar() && BuildBar() && _lastRelevance >= 0) {
        UpdateRelevanceView(_lastRelevance);
    }
}

void RelevanceUIController::OnDestroy() {
    _fillTween.Kill();
    // The punch is completed rather than just stopped, which leaves the text at its normal size;
    // the fill simply stays where it is.
    _punchTween.Kill(true);
    _layoutSubs.Clear();
}

bool RelevanceUIController::BuildBar() {
    // False here is no error: the interface may not be ready yet, and the callers try again later.
    if (_hostPath.empty() || !HasEngine() || Engine().ui == nullptr) {
        return false;
    }
    engine::UIElement* host = Engine().ui->Find(_hostPath);
    if (host == nullptr) {
        return false;
    }
    engine::Localization* localization = Engine().localization;
    engine::UILayoutLoader loader;
    loader.SetTheme(Engine().theme);
    loader.SetLocalization(localization);
    if (!loader.LoadTemplates(ContentFile()) || !loader.HasTemplate(kBarTemplate)) {
        // BuildBar is repeated on each relevance update while there is no bar, so without this
        // flag a missing template would fill the log.
        if (!_templateReported) {
            engine::Log::Error("RelevanceUIController: " + ContentFile() + " has no " +
                               std::string(kBarTemplate) + " template");
            _templateReported = true;
        }
        return false;
    }
    // The host is the slot the layout made for the bar: the bar fills it.
    const std::string json = R"({"root": {"name": ")" + std::string(kBarName) +
                             R"(", "template": ")" + std::string(kBarTemplate) +
                             R"(", "rect": {"stretch": true, "size": [0, 0]}}})";
    _layout = std::make_unique<engine::UILayoutResult>(
        loader.LoadString(json, *host, "relevance bar under " + _hostPath));
    engine::UIElement* bar = _layout->Root();
    if (bar == nullptr) {
        return false;
    }
    BindBar(*bar);
    // The count test keeps a single subscription if the bar is built again. The handler reads
    // _layout when the language changes, so it serves whichever layout is current.
    if (localization != nullptr && _layoutSubs.Count() == 0 && !_layout->labels.empty()) {
        _layoutSubs.Add(localization->LanguageChanged, [this, localization] {
            if (_layout) {
                _layout->Relocalize(*localization);
            }
        });
    }
    return true;
}

void RelevanceUIController::BindBar(engine::UIElement& bar) {
    // Setting the canvas group is what makes HasBar true and ends further building.
    _canvasGroup = &bar;
    _xText = bar.Find("XText");
    _additiveText = bar.Find("AdditiveText");
    _fillImage = bar.Find("Track/Fill");
    _trandFireImage = bar.Find("Fire");
    // Reported only when all three parts are missing; a bar lacking just one is accepted, as each
    // part is tested before use.
    if (!_xText && !_additiveText && !_fillImage) {
        engine::Log::Error("RelevanceUIController: " + bar.Path() + " is not a relevance bar");
    }
}

void RelevanceUIController::UpdateRelevanceView(int relevance) {
    _lastRelevance = relevance;
    if (!HasBar() && !_hostPath.empty()) {
        BuildBar();
    }
    const int uncapped = _isInVideoRecord ? relevance + 1 : relevance;
    // The text stops at the maximum: relevance 12 shows x10. During a video record, relevance 4
    // counts as 5 and shows x5.
    const int n = std::min(uncapped, kMaxRelevance);
    if (auto* x = _xText.Get<engine::Text>()) {
        x->SetText(engine::Format::Composite(kXFormat, n));
    }
    // Stays 0 for a count of 0, so the word looked up is then Relevance.0.
    int k = 0;
    if (uncapped > 0) {
        k = n >= 2 ? n : 1;
        // A shorter list than the steps fills as far as it goes rather than reading past it.
        if (!_ranges.empty()) {
            // Step k uses entry k - 1. With four ranges, step 3 reads index 2 and step 6 is held
            // to the last, index 3.
            AnimateFill(_ranges[std::min<std::size_t>(k, _ranges.size()) - 1]);
        }
    }
    if (auto* additive = _additiveText.Get<engine::Text>()) {
        if (HasEngine() && Engine().localization != nullptr) {
            additive->SetText(
                Engine().localization->Localize(engine::Format::Composite(kRelevanceKey, k)));
        }
        PunchAdditiveText();
    }
    if (engine::UIElement* fire = _trandFireImage.Get()) {
        // The fire lights once the count reaches the number of ranges: with five ranges, from x5
        // on. Without ranges it stays off.
        fire->SetActive(!_ranges.empty() && static_cast<std::size_t>(n) >= _ranges.size());
    }
}

void RelevanceUIController::AnimateFill(float target) {
    auto* image = _fillImage.Get<engine::Image>();
    if (image == nullptr) {
        return;
    }
    // The old tween is stopped first, otherwise two of them would write different amounts to the
    // same image.
    _fillTween.Kill();
    // Without a tween manager the fill jumps straight to its target, so the bar still shows the
    // right amount.
    if (!HasEngine() || Engine().tweens == nullptr) {
        image->SetFillAmount(target);
        return;
    }
    // The callbacks hold a copy of the reference and look the image up at each step, so an element
    // that disappears while the tween runs is skipped instead of being used through a stale
    // pointer.
    const engine::ElementRef ref = _fillImage;
    _fillTween = Engine()
                     .tweens
                     ->To(
                         [ref] {
                             auto* i = ref.Get<engine::Image>();
                             return i != nullptr ? i->FillAmount() : 0.0f;
                         },
                         [ref](const float& v) {
                             if (auto* i = ref.Get<engine::Image>()) {
                                 i->SetFillAmount(v);
                             }
                         },
                         target, _sliderDuration)
                     .SetTarget(image);
}

void RelevanceUIController::PunchAdditiveText() {
    if (!HasEngine() || Engine().tweens == nullptr || !_additiveText) {
        return;
    }
    // Ending the previous punch first puts the text back at its size, so punches never drift.
    _punchTween.Kill(true);
    const engine::ElementRef ref = _additiveText;
    _punchTween = Engine().tweens->Punch(
        [ref] { return ref ? ref->Transform().LocalScale() : engine::Vector3::One(); },
        [ref](const engine::Vector3& v) {
            if (ref) {
                ref->Transform().SetLocalScale(v);
            }
        },
        engine::Vector3{_textPunchForce, _textPunchForce, _textPunchForce}, _textPunchDuration,
        _textPunchVibrato, 1.0f);
}

}  // namespace vc
