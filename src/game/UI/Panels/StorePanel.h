#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/SO/BaseStoreUIDataSO.h"
#include "game/UI/Panels/BaseUIPanel.h"
#include "game/UI/Panels/StoreBlockPanel.h"

namespace vc {

class BoostersController;
class IdleManager;

// The store: blocks of offers (currency for an advert, hours of income for a price, timed
// boosters for hard currency).
class StorePanel final : public BaseUIPanel {
public:
    struct Block {
        std::string title;  // localisation key
        std::vector<std::unique_ptr<BaseStoreUIDataSO>> offers;
    };
    struct Content {
        std::vector<Block> blocks;
    };
    struct Refs {
        IdleManager& idle;
        BoostersController* boosters = nullptr;  // optional: marks running boosters as taken
    };

    engine::Action<const BaseStoreUIDataSO&> ClickOfferAction;

    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;
    void OpenPanel() override;

    // Prepares every block once (the conversion offers show the income of that moment).
    void Prepare();
    bool IsPrepared() const { return _isPrepared; }
    // Marks the boosters that run now as taken.
    void RefreshRunning();
    // The offer named so in content, or null.
    const BaseStoreUIDataSO* FindOffer(std::string_view name) const;
    const std::vector<std::unique_ptr<StoreBlockPanel>>& StoreBlockPanels() const {
        return _storeBlockPanels;
    }

    static std::string DefaultContentPath();
    static bool LoadContent(const std::string& path, Content& out);
    static bool ParseContent(std::string_view json, std::string_view source, Content& out);

    Content _content;
    std::string _contentFile;
    std::string _layoutFile = "store.json";

private:
    void BuildBlocks();

    IdleManager* _idleManager = nullptr;
    BoostersController* _boostersController = nullptr;
    engine::ElementRef _contentRect;
    engine::ElementRef _blockPrototype;
    engine::ElementRef _closeStoreButton;
    std::vector<std::unique_ptr<StoreBlockPanel>> _storeBlockPanels;
    engine::Subscriptions _subs;
    bool _isPrepared = false;
};

}  // namespace vc
