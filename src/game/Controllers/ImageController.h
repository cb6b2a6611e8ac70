#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/ImageEnum.h"
#include "game/Interfaces/IAchievementNotificationable.h"
#include "game/SO/ImagesDataSO.h"
#include "game/UI/Models/ImageUIModel.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class AudioManager;
class DataManager;

// The image panel: the host's parts of style, unlocked and levelled up for coins or gems;
// every `_spinLevel`-th level earns a spin of the wheel.
class ImageController final : public BaseUIPanel, public IAchievementNotificationable {
public:
    static constexpr const char* _imageLocalizeKey = "Image.{0}";

    struct Refs {
        DataManager& data;
        AudioManager* audio = nullptr;  // optional
    };

    engine::Action<ImageEnum> SpinReadyAction;

    ImageController();
    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    void PrepareImageData();
    // Reads content/images.json (parts in display order, prices, spin level).
    bool LoadContent(const std::string& path);
    const ImageItemData* Find(ImageEnum image) const;

    std::string _layoutFile = "image.json";

private:
    int IndexOf(ImageEnum image) const;
    void OnUnlock(ImageEnum image, CurrencyEnum currency);
    void OnUpgrade(ImageEnum image, CurrencyEnum currency);
    void Show(int index);

    DataManager* _dataManager = nullptr;
    AudioManager* _audioManager = nullptr;
    ImagesDataSO _imagesDataSO;
    std::vector<std::unique_ptr<ImageUIModel>> _imageUIModels;
    engine::ElementRef _closePanelButton;
    int _spinLevel = 5;
    engine::Subscriptions _subs;
};

}  // namespace vc
