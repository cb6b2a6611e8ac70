#include "app/EngineServices.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/AppControl.h"
#include "app/StorageChange.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/assets/Theme.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/events/MainThreadQueue.h"
#include "engine/format/Culture.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/services/LinkSettings.h"
#include "engine/services/MemoryClipboard.h"

#include "engine/scene/World.h"
#include "engine/services/JsonLinesAnalyticsService.h"
#include "engine/services/NullAdsService.h"
#include "engine/services/NullHapticsService.h"
#include "engine/services/OfflineRemoteConfigService.h"
#include "engine/services/SimulatedAdsService.h"
#include "engine/storage/Database.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveTransfer.h"
#include "engine/storage/StoredNotificationService.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITree.h"
#include "platform/audio/SdlAudioMixer.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/http/HttpRemoteConfigService.h"
#include "platform/sdl/GamepadHaptics.h"
#include "platform/sdl/SdlClipboard.h"

namespace vc::app {

// Defined here so that the header needs none of the engine's service headers. Members are
// destroyed in reverse order of declaration, so whatever the destructor does not reset itself
// still goes before the clock, which is declared first. Keep a new member below the ones it refers
// to.
struct EngineServices::Owned {
    std::unique_ptr<engine::Clock> clock;
    std::unique_ptr<engine::RoutineRunner> routines;
    engine::Random random;
    engine::MainThreadQueue mainThread;
    engine::Database database;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::SaveFile> saveFile;
    engine::Localization localization;
    engine::TweenManager tweens;
    engine::UITree ui;
    engine::AssetLoader assets;
    std::unique_ptr<engine::ModelLibrary> models;
    engine::World world;
    engine::SpriteRegistry sprites;
    engine::Theme theme;
    std::unique_ptr<engine::RemoteConfigService> remoteConfig;
    std::unique_ptr<engine::AudioMixer> audio;
    std::unique_ptr<engine::AdsService> ads;
    std::unique_ptr<engine::HapticsService> haptics;
    std::unique_ptr<engine::StoredNotificationService> notifications;
    std::unique_ptr<engine::SaveTransfer> saves;
    std::unique_ptr<engine::ClipboardService> clipboard;
    std::unique_ptr<AppControl> control;
    engine::LinkSettings links;
    std::unique_ptr<engine::AnalyticsService> analytics;
};

namespace {

// "ru_RU.UTF-8" -> "ru"; empty when the system names no language.
std::string SystemLanguage() {
    // This is the POSIX order of precedence, and a variable that is set but empty counts as unset.
    // Cutting at '_', '.' or '@' turns "de@euro" into "de"; a value with none of them is used
    // whole.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            std::string code(value);
            return code.substr(0, code.find_first_of("_.@"));
        }
    }
    return {};
}

// Only a language that was asked for earns a warning; an unavailable system language quietly
// leaves the current one. The asked code is not shortened as the system's is, so it must match an
// available code exactly: "ru" is found where "ru_RU" would not be, if the list holds just "ru".
void ChooseLanguage(engine::Localization& localization, const std::string& asked) {
    std::string code = asked.empty() ? SystemLanguage() : asked;
    auto available = localization.AvailableLanguages();
    if (std::find(available.begin(), available.end(), code) != available.end()) {
        localization.SetLanguage(code);
    } else if (!asked.empty()) {
        engine::Log::Warning("Language '" + asked + "' is not available; using " +
                             localization.CurrentLanguage());
    }
}

// An empty address selects the offline service. Both kinds are given the main-thread queue, which
// Owned declares earlier and therefore destroys later.
std::unique_ptr<engine::RemoteConfigService> MakeRemoteConfig(const std::string& url,
                                                              engine::MainThreadQueue& queue) {
    if (url.empty()) {
        return std::make_unique<engine::OfflineRemoteConfigService>(queue);
    }
    platform::HttpRemoteConfigSettings settings;
    settings.url = url;
    return std::make_unique<platform::HttpRemoteConfigService>(queue, settings);
}

}  // namespace

EngineServices::EngineServices(const ServicesOptions& options)
    : _owned(std::make_unique<Owned>()), _dataDir(options.dataDir) {
    Owned& o = *_owned;
    if (options.manualClock) {
        auto manual = std::make_unique<engine::ManualClock>(
            options.manualStart.value_or(engine::ManualClock::DefaultStart()));
        // The raw pointer is taken before the move. Moving a unique_ptr does not move the clock
        // itself, so _manual stays valid as long as Owned keeps it; with a real clock it stays
        // null.
        _manual = manual.get();
        o.clock = std::move(manual);
    } else {
        o.clock = std::make_unique<engine::RealClock>();
    }
    o.routines = std::make_unique<engine::RoutineRunner>(*o.clock);
    if (options.seed) {
        o.random.Seed(*options.seed);
    }

    // Opening needs the clock's time, so the clock must exist by now. The fallback has to be
    // settled before the preference store, save file, notifications and save transfer are built on
    // this same database object.
    if (!o.database.Open(_dataDir, o.clock->Now())) {
        // Progress cannot be kept, but the game still runs; the player is told on screen.
        engine::Log::Error("Cannot open the save database in '" + _dataDir +
                           "'; playing on storage in memory, nothing will be kept");
        o.database.OpenInMemory();
    }
    o.prefs = std::make_unique<engine::PreferenceStore>(o.database);
    o.saveFile = std::make_unique<engine::SaveFile>(o.database, *o.clock);

    // Must come before the context stores the address of Culture::Current() further down.
    engine::Culture::SetCurrent(engine::Culture::FromEnvironment());
    o.localization.Load(engine::Localization::DefaultDirectory());
    ChooseLanguage(o.localization, options.language);
    o.sprites.Load(engine::SpriteRegistry::DefaultPath());
    // The index names come from the registry, so the sprites have to be loaded first.
    o.ui.SetSpriteIndexNames(o.sprites.IndexNames());
    o.theme.Load(engine::Theme::DefaultPath());
    o.remoteConfig = MakeRemoteConfig(options.remoteConfigUrl, o.mainThread);
    if (options.deviceAudio) {
        o.audio = std::make_unique<platform::SdlAudioMixer>();
    } else {
        o.audio = std::make_unique<engine::NullAudioMixer>();
    }
    // Sounds are registered with whichever mixer was chosen, the silent one included, so the setup
    // is the same in both cases.
    engine::AudioSynth::RegisterAll(*o.audio);
    // Rumble has no option of its own: it follows deviceAudio.
    if (options.deviceAudio) {
        o.haptics = std::make_unique<platform::GamepadHaptics>();
    } else {
        o.haptics = std::make_unique<engine::NullHapticsService>();
    }
    // The simulated service is built on the UI tree, the routine runner and the queue, which is
    // why the destructor releases it before the routines. Localization is set while the concrete
    // type is still at hand, before the pointer becomes a plain AdsService.
    if (options.simulatedAds) {
        auto ads = std::make_unique<engine::SimulatedAdsService>(o.ui, *o.routines, o.mainThread);
        ads->SetLocalization(&o.localization);
        o.ads = std::move(ads);
    } else {
        o.ads = std::make_unique<engine::NullAdsService>();
    }

    o.notifications = std::make_unique<engine::StoredNotificationService>(o.database);
    // Backups go next to the database in use (the fallback one when the data folder failed).
    const std::filesystem::path inUse = o.database.FilePath().parent_path();
    // A database path without a folder part gives an empty parent, and the data folder is used
    // instead.
    o.saves = std::make_unique<engine::SaveTransfer>(
        o.database, inUse.empty() ? std::filesystem::path(_dataDir) : inUse);
    CheckPlayerDocuments(*o.saves);
    // Loading comes first so that the NAME=URL entries from the options are applied over the
    // file's.
    o.links.Load(engine::LinkSettings::DefaultPath());
    for (const std::string& link : options.links) {
        o.links.Override(link);
    }
    // Without a desktop the clipboard lives in memory and AppControl is created with no way to
    // open an address, so a headless run does not touch the user's clipboard or browser.
    if (options.desktop) {
        o.clipboard = std::make_unique<platform::SdlClipboard>();
        o.control = std::make_unique<AppControl>(
            [](const std::string& url) { return platform::UrlOpener::Open(url); });
    } else {
        o.clipboard = std::make_unique<engine::MemoryClipboard>();
        o.control = std::make_unique<AppControl>();
    }
    // Records that a language was asked for, not that it was found: it is true even when
    // ChooseLanguage fell back.
    _context.options.languageFromCommandLine = !options.language.empty();
    // Without this option analytics stays null, and so does the context's pointer, so users of the
    // context have to check it. The log goes to the data folder even when the database fell back
    // to memory.
    if (options.analyticsLog) {
        o.analytics = std::make_unique<engine::JsonLinesAnalyticsService>(
            std::filesystem::path(_dataDir) / "analytics.jsonl", *o.clock);
    }

    // These are borrowed pointers and are not refreshed later. Replacing a service after this
    // point would leave the context pointing at the old one, and a new service must be created
    // before its pointer is copied.
    _context.clock = o.clock.get();
    _context.dataDir = _dataDir;
    _context.routines = o.routines.get();
    _context.random = &o.random;
    _context.mainThread = &o.mainThread;
    _context.prefs = o.prefs.get();
    _context.saveFile = o.saveFile.get();
    _context.localization = &o.localization;
    _context.culture = &engine::Culture::Current();
    _context.theme = &o.theme;
    _context.tweens = &o.tweens;
    _context.ui = &o.ui;
    _context.remoteConfig = o.remoteConfig.get();
    _context.audio = o.audio.get();
    _context.ads = o.ads.get();
    _context.assets = &o.assets;
    // Created this late, but still before its pointer is taken on the next statement. An empty
    // modelsRoot means the content folder fixed at build time by VC_CONTENT_DIR.
    o.models = std::make_unique<engine::ModelLibrary>(
        o.assets, options.modelsRoot.empty() ? std::string(VC_CONTENT_DIR) : options.modelsRoot);
    _context.models = o.models.get();
    _context.world = &o.world;
    _context.haptics = o.haptics.get();
    _context.notifications = o.notifications.get();
    _context.saves = o.saves.get();
    _context.clipboard = o.clipboard.get();
    _context.application = o.control.get();
    _context.links = &o.links;
    _context.analytics = o.analytics.get();
}

// Both branches of the desktop choice create a control, so once the constructor has finished there
// is one to dereference. The reference must not outlive this object.
AppControl& EngineServices::Control() const {
    return *_owned->control;
}

engine::StoredNotificationService& EngineServices::Notifications() const {
    return *_owned->notifications;
}

EngineServices::~EngineServices() {
    // Services may hold routine handles; routines may hold references into services.
    _owned->ads.reset();
    _owned->routines.reset();
    // The remote configuration goes while the main-thread queue it was given still exists, since
    // the queue is a plain member of Owned and is destroyed later.
    _owned->audio.reset();
    _owned->remoteConfig.reset();
    _owned->saves.reset();
    _owned->notifications.reset();
    _owned->saveFile.reset();
    _owned->prefs.reset();
    // The save transfer, notifications, save file and preferences were all built on this database,
    // so they are gone before it closes. What remains in Owned is destroyed after this body ends.
    _owned->database.Close();
}

bool EngineServices::StorageOpen() const {
    return _owned->database.IsOpen();
}

void EngineServices::SetTextMeasurer(const engine::TextMeasurer* measurer) {
    _owned->ui.SetTextMeasurer(measurer);
}

}  // namespace vc::app
