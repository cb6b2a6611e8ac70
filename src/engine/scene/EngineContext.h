#pragma once

#include <string>

namespace vc::engine {

class Clock;
class RoutineRunner;
class Random;
class MainThreadQueue;
class PreferenceStore;
class SaveFile;
class Localization;
class TweenManager;
class UITree;
class AudioMixer;
class RemoteConfigService;
class AdsService;
class NotificationService;
class HapticsService;
class AnalyticsService;
class AssetLoader;
class ModelLibrary;
class World;
class Culture;
class ApplicationService;
class ClipboardService;
class LinkSettings;
class SaveTransfer;
class Theme;
class SnapshotRenderer;

// Engine options components may set (the frame loop reads them).
struct EngineOptions {
    int targetFrameRate = -1;  // -1: the platform default
    bool logOutputEnabled = true;
    // The language was chosen on the command line for this run; it wins over the stored one.
    bool languageFromCommandLine = false;
};

// The engine services a scene runs on. Owned by whoever builds the scene (the app or a test);
// components receive a pointer from GameScene. Members a build does not provide stay null.
struct EngineContext {
    Clock* clock = nullptr;
    RoutineRunner* routines = nullptr;
    Random* random = nullptr;
    MainThreadQueue* mainThread = nullptr;
    PreferenceStore* prefs = nullptr;
    SaveFile* saveFile = nullptr;
    Localization* localization = nullptr;
    const Culture* culture = nullptr;
    // Loaded once; layouts take their colours, sizes and shadows from it.
    const Theme* theme = nullptr;
    TweenManager* tweens = nullptr;
    UITree* ui = nullptr;
    AudioMixer* audio = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    AdsService* ads = nullptr;
    NotificationService* notifications = nullptr;
    HapticsService* haptics = nullptr;
    AnalyticsService* analytics = nullptr;
    AssetLoader* assets = nullptr;
    ApplicationService* application = nullptr;
    ClipboardService* clipboard = nullptr;
    const LinkSettings* links = nullptr;
    SaveTransfer* saves = nullptr;

    ModelLibrary* models = nullptr;
    World* world = nullptr;                 // the 3D scene
    SnapshotRenderer* snapshots = nullptr;  // off-screen pictures of the scene (GL builds only)
    EngineOptions options;
    std::string dataDir;  // the app's data folder (pictures the game keeps); "" for none
};

}  // namespace vc::engine
