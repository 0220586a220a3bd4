#include "client/app/QdClientParts.h"

#include <lua.hpp>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "base/util/Saturate.h"
#include "client/app/NiAppCommandLine.h"
#include "client/app/NiAppWindow.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientAppHooks.h"
#include "client/app/QdClientDisplayHooks.h"
#include "client/app/QdClientEmotions.h"
#include "client/app/QdClientRenderHooks.h"
#include "client/app/QdClientBuildingSigns.h"
#include "client/app/QdClientOverlays.h"
#include "client/app/QdClientDropBoxNameText.h"
#include "client/app/QdClientEffects.h"
#include "client/app/QdClientShaders.h"
#include "client/app/QdClientWorkerHooks.h"
#include "client/app/QdClientWorldObjectHooks.h"
#include "client/app/QdClientPlayerHooks.h"
#include "client/app/QdClientWorldSeams.h"
#include "client/app/QdClientEffectSeams.h"
#include "client/app/QdClientCameraSeams.h"
#include "client/app/QdClientLaunchDropBox.h"
#include "client/app/QdClientActionSeams.h"
#include "client/app/QdClientActorUtilSeams.h"
#include "client/app/QdClientPickUp.h"
#include "client/app/QdClientSequenceSource.h"
#include "client/app/QdClientComboHooks.h"
#include "client/app/QdClientHooks.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdAMPool2.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdClientSkillServices.h"
#include "client/app/QdClientSound.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/GameTitle.h"
#include "client/app/QdAMCloneWorker.h"
#include "client/app/QdError.h"
#include "client/app/QdErrorCodeTable.h"
#include "client/app/QdFollowTarget.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/NiInputKeyboard.h"
#include "client/app/QdIInputManager.h"
#include "client/app/QdIInputObserver.h"
#include "client/app/QdInput.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdNiFile.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/QdScreenUpdateThread.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/WorldFactoryRows.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/LuaClass.h"
#include "client/script/QdScripting.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/world/lwWorld.h"
#include "client/ui/EmotiPackets.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldObjectPool.h"
#include "client/script/world/lwZoneDrawing.h"
#include "client/script/lwPacket.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdBalloonEmoticonMgr.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/QdChainAttack.h"
#include "client/ui/QdComboAdvisor.h"
#include "client/ui/QdHeadBuffIconListMgr.h"
#include "client/ui/QdQuestMarkMng.h"
#include "client/ui/QdUIInputEvent.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIServices.h"
#include "client/ui/QdUISound.h"
#include "client/ui/QdTextDialogMng.h"
#include "client/ui/QdTextTable.h"
#include "client/ui/QdUIXmlSource.h"
#include "client/ui/WidgetDataRows.h"
#include "client/ui/WidgetWindowClasses.h"
#include "client/uiscript/UIIconLookups.h"
#include "client/uiscript/QdSkillGauge.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/ResourceVariants.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionTargetTransferInfoMan.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/QdWeaponSoundManager.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdDynamicTextureMan.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/scene/QdSceneNames.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/animation/NiActorManager.h"
#include "engine/physics/NiPhysXManager.h"
#include "net/framework/CProcessConfig.h"
#include "platform/physics/NxControllerManager.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "rules/content/JumpingEventStartUp.h"
#include "rules/defs/DefinitionStartUp.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/LoadTBData.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

constexpr uint16_t kKeySetSavePacket = 79;

// The local player's connection start and the game clock's now, for the
// play time a channel change carries over; false without a local player.
bool LocalPlayerPlayTime(int64_t& llStart, int64_t& llNow) {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit());
  if (pkPlayer == nullptr) return false;
  llStart = pkPlayer->GetPlayStart();
  llNow = Kt::SaturatingAdd(llStart, pkPlayer->GetConnectTime());
  return true;
}

// The UI reads its documents the way every XML file is read.
class QdLoaderXmlSource : public QdUIXmlSource {
 public:
  bool LoadFile(TiXmlDocument& kDocument, const std::string& kPath) override {
    if (kPath.empty()) return false;
    kDocument.SetValue(kPath.c_str());
    return QdXmlLoader::LoadFile(kDocument, UNI(kPath));
  }
};

// What the parts below own for the run of the program.
struct ClientPartsState {
  QdLoaderXmlSource kXmlSource;
  QdClientUIServices kUIServices;
  QdClientUIScriptServices kUIScriptServices;
  QdClientOverlayServices kOverlayServices;
  QdClientWorldServices kWorldServices;
  QdAMCloneWorker kCloneWorker{QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY)};
  // The render manager holds the UI scene as a program-wide scene; these
  // parts own it and take it back from there before they destroy it.
  std::unique_ptr<QdUIScene> spUIScene;
  QdUIScene::MiniMapFactory kMiniMapFactory;
  // How the worlds draw their frames, on the application's renderer.
  std::unique_ptr<Lumvexa::Renderer::DrawWorkflow> spDrawWorkflow;
  bool bInstalled = false;
};

ClientPartsState& Parts() {
  static ClientPartsState kState;
  return kState;
}

QdUIScene& UIScene() {
  ClientPartsState& kParts = Parts();
  if (!kParts.spUIScene) {
    kParts.spUIScene = std::make_unique<QdUIScene>();
    kParts.spUIScene->SetServices(&kParts.kUIServices);
    kParts.spUIScene->SetXmlSource(&kParts.kXmlSource);
    InstallIconLookups(*kParts.spUIScene);
    kParts.spUIScene->SetMiniMapFactory(kParts.kMiniMapFactory);
  }
  return *kParts.spUIScene;
}

// The loading screen's picture: the window layer over a cleared target.
void DrawLoadingFrame(float fFrameTime) {
  QdRenderer* pkContext = QdRenderer::Instance();
  if (!pkContext || !Parts().spUIScene || !pkContext->BeginFrame()) return;
  pkContext->BeginUsingDefaultRenderTargetGroup(7);
  pkContext->EndUsingRenderTargetGroup();
  Parts().spUIScene->DrawUI(pkContext, fFrameTime);
  pkContext->EndFrame();
  pkContext->DisplayFrame();
}

void DestroyUIScene() {
  ClientPartsState& kParts = Parts();
  if (!kParts.spUIScene) return;
  QdRenderMan::GetInstance().WithdrawScene(kParts.spUIScene.get());
  kParts.spUIScene->Terminate();
  kParts.spUIScene.reset();
  // The views the scene drew go with it, while the engine that holds their
  // render targets still runs (a program-wide container would free them
  // only at exit, after the engine's memory is gone).
  QdUIModelContainer::Instance().Clear();
}

void SendKeySetRecord() {
  Kt::Stream kPacket(kKeySetSavePacket);
  QdOption::Instance().WriteKeySetRecord(kPacket);
  g_kNetwork.SendPacket(kPacket);
}

bool SendScriptPacket(const Kt::Stream& kPacket) { return g_kNetwork.SendPacket(kPacket); }

// Option_ script functions of the equipment-hide flags.
bool OptionGetCashItemEquipHide(int iPosition) {
  const uint32_t uiBit = QdOption::CashHideBit(iPosition);
  return uiBit != 0 && (QdOption::Instance().GetEquipHideFlags() & uiBit) != 0;
}
bool OptionGetItemEquipHide(int iPosition) {
  const uint32_t uiBit = QdOption::NormalHideBit(iPosition);
  return uiBit != 0 && (QdOption::Instance().GetEquipHideFlags() & uiBit) != 0;
}
void OptionSetCashItemEquipHide(int iPosition, bool bHide) { QdOption::Instance().SetCashItemEquipHide(iPosition, bHide); }
void OptionSetItemEquipHide(int iPosition, bool bHide) { QdOption::Instance().SetItemEquipHide(iPosition, bHide); }

void RegisterOptionScripts(lua_State* L) {
  lua_tinker::def(L, "Option_GetCashItemEquipHide", &OptionGetCashItemEquipHide);
  lua_tinker::def(L, "Option_GetItemEquipHide", &OptionGetItemEquipHide);
  lua_tinker::def(L, "Option_SetCashItemEquipHide", &OptionSetCashItemEquipHide);
  lua_tinker::def(L, "Option_SetItemEquipHide", &OptionSetItemEquipHide);
}

void ClearBalloons() {
  g_kBalloonMan2D.Clear();
  g_kBalloonMan3D.Clear();
}

// The model cache keeps them for the shadows, target marks, interface
// quads and combo numbers that clone them later; the loader's own copies go
// at once.
void PreloadCachedModels() {
  QdNifMan& kModels = QdNifMan::Instance();
  kModels.GetNif("../Data/5_Effect/0_Common/CircleShadowGeom.nif");
  kModels.GetTexture("../Data/5_effect/9_Tex/CircleShadow.dds");
  for (const char* pcPath : {"../Data/5_Effect/0_Common/e_target_01.nif", "../Data/6_UI/Quad.Nif",
                             "../Data/6_ui/Combo/combo.nif", "../Data/6_ui/Combo/DamageNum.nif"})
    kModels.GetNif(pcPath);
}

void InstallFactoryRows() {
  QdXmlObjectFactory& kFactory = QdXmlObjectFactory::Instance();
  kFactory.Register("CONFIG", [] { return static_cast<QdIXmlObject*>(&QdOption::Instance()); }, true);
  kFactory.Register("KEYSET_TABLE", [] { return static_cast<QdIXmlObject*>(&QdOption::Instance()); }, true);
  kFactory.Register("ERROR", [] { return static_cast<QdIXmlObject*>(new QdErrorCodeTable); }, false);
  kFactory.Register("INPUT", [] { return static_cast<QdIXmlObject*>(new QdLocalManager); }, false);
  kFactory.Register("REMOTEINPUT", [] { return static_cast<QdIXmlObject*>(new QdRemoteManager); }, false);
  kFactory.Register("ACTION", [] { return static_cast<QdIXmlObject*>(QdActionPool::Instance().CreateAction("", false)); },
                    false);
  kFactory.Register("UI", [] { return static_cast<QdIXmlObject*>(&UIScene()); }, true);
  InstallWidgetDataRows(kFactory);
  InstallWorldFactoryRows(kFactory);
  InstallWidgetWindowClasses();
}

// The render manager's scenes come from the XML loader, which tells a new
// scene (the render manager's) from a program-wide one (its owner's).
void InstallSceneFactory() {
  QdRenderMan::GetInstance().SetSceneFactory(
      [](const char* pcID, bool bFromFile, QdRenderMan* pkOwner, bool& bOwned) -> QdIXmlObject* {
        QdXmlLoader* pkLoader = QdXmlLoader::Get();
        if (!pkLoader) return nullptr;
        return bFromFile ? pkLoader->CreateObjectFromFile(pcID, pkOwner, bOwned)
                         : pkLoader->CreateObject(pcID, pkOwner, bOwned);
      });
  // A joining world: the status effects waiting for the former map's actors
  // are dropped.
  QdRenderMan::GetInstance().SetWorldAddedHook(
      "status effects", [](const std::string&, QdRenderWorld&) { QdStatusEffectMan::Instance().ClearMapLists(); });
}

}  // namespace

void QdClientParts::InstallTableSeams() {
  TableDataSeams& kSeams = Kt::TSingleton<TableDataSeams>::Instance();
  kSeams.prepareXmlDocument = [](const std::string& kPath, int iTag) {
    QdXmlLoader* pkLoader = QdXmlLoader::Get();
    return pkLoader && pkLoader->PrepareXmlDocument(kPath.c_str(), iTag, true);
  };
  kSeams.engineLog = [](int iChannel, const std::string& kLine) { NiLogger(iChannel, "%s", kLine.c_str()); };
  kSeams.engineSeconds = [] { return NiSystemSeconds(); };
  kSeams.installResourceVariants = &InstallResourceVariants;
  InstallJumpingCharEvents();
}

void QdClientParts::InstallPacketDispatch() {
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::PACKET_DISPATCH, &InitPacketDispatch);
}

void QdClientParts::InstallStartUp() {
  QdStartUpRegistry& kSteps = QdStartUpRegistry::Instance();
  // Textures on the device let go of their pixel data; scene files find
  // their textures in the map, effect and housing texture folders.
  kSteps.Add(QdStartUpRegistry::TEXTURE_SETUP, [] {
    NiSourceTexture::SetDestroyAppDataFlag(true);
    NiBaseImageConverter::SetImageSearchFolder("../Data/3_World/Map_Textures", 0);
    NiBaseImageConverter::SetImageSearchFolder("../Data/5_Effect/9_Tex", 1);
    NiBaseImageConverter::SetImageSearchFolder("../Data/3_World/97_Myhome/09_Texture", 2);
    return true;
  });
  QdClientParts::InstallPacketDispatch();
  kSteps.Add(QdStartUpRegistry::RENDER_MANAGER, [] {
    NiDX9Renderer* pkRenderer = g_pkApp ? g_pkApp->GetRenderer() : nullptr;
    return pkRenderer && QdRenderMan::GetInstance().SetRenderer(pkRenderer);
  });
  kSteps.Add(QdStartUpRegistry::DRAW_WORKFLOW, [] {
    NiDX9Renderer* pkRenderer = g_pkApp ? g_pkApp->GetRenderer() : nullptr;
    if (pkRenderer) Parts().spDrawWorkflow = std::make_unique<Lumvexa::Renderer::DrawWorkflow>(pkRenderer);
    return pkRenderer != nullptr;
  });
  kSteps.Add(QdStartUpRegistry::FONTS, [] { return Qd2DString::InstallFontCallbacks(); });
  kSteps.Add(QdStartUpRegistry::PHYSICS, [] {
    NiPhysXManager* pkManager = NiPhysXManager::GetPhysXManager();
    if (!pkManager || !pkManager->InitializeSDK()) return false;
    // The physics simulation's tuning by parameter number, as the maps expect.
    NxPhysicsSDK* pkSDK = pkManager->GetPhysXSDK();
    for (const auto& [uiParameter, fValue] : {std::pair<NxU32, NxReal>{9, 1.0f}, {39, 1.0f}, {37, 15.0f}, {12, 1.0f}})
      pkSDK->setParameter(uiParameter, fValue);
    return true;
  });
  // The pilots hear the keys and the server's packets as input.
  kSteps.Add(QdStartUpRegistry::INPUT_OBSERVERS,
             [] { return QdIInputManager::AddInputObserver(&Kt::TSingleton<QdPilotMan>::Instance()); });
  kSteps.Add(QdStartUpRegistry::STEP0_PREPARE, [] {
    ClearBalloons();
    QdAMPool2& kPool = QdAMPool2::Instance();
    kPool.SetCloneWorker(&Parts().kCloneWorker);
    if (g_pkApp) kPool.SetConfigPath(g_pkApp->GetConfigPath());
    // While the pool builds a manager, other threads' file reads may yield.
    kPool.SetFileLoadPriority(&QdNiFile::SetBackgroundLoad);
    return true;
  });
  kSteps.Add(QdStartUpRegistry::DEFINITION_TABLES, [] {
    InstallDefinitionHub();
    QdClientParts::InstallTableSeams();
    return LoadTBData(L"../Table/");
  });
  kSteps.Add(QdStartUpRegistry::NETWORK, [] { return g_kNetwork.Init(); });
  kSteps.Add(QdStartUpRegistry::OPENING_MOVIE, [] {
    QdMovieMgr::Instance().Play("opening");
    return true;
  });
  kSteps.Add(QdStartUpRegistry::SOUND_SYSTEM, [] { return QdClientSound::Instance().Start(); });
  kSteps.Add(QdStartUpRegistry::BGM_PREPARATION, [] {
    QdClientSound::Instance().ApplyActivation(true);
    return true;
  });
  kSteps.Add(QdStartUpRegistry::SOUND_TABLE,
             [] { return !ClientSwitches().bSound || QdSoundMan::Instance().ParseXml("sound.xml"); });
  kSteps.Add(QdStartUpRegistry::WEAPON_SOUNDS, [] { return Kt::TSingleton<QdWeaponSoundManager>::Instance().Init(); });
  kSteps.Add(QdStartUpRegistry::UI_SCENE, [] { return UIScene().Initialize(); });
  kSteps.Add(QdStartUpRegistry::UI_SECOND_STAGE, [] {
    UIScene().SetUseOffscreen(ClientSwitches().bUseUIOffscreenRendering);
    g_kChainAttack.Init();
    g_kComboAdvisor.Init();
    QdHeadBuffIconListMgr::Instance().SetEnabled();
    return true;
  });
  for (uint32_t uiStep = 9; uiStep <= 16; ++uiStep) {
    const auto eSlot = static_cast<QdStartUpRegistry::Slot>(QdStartUpRegistry::BASE_ACTOR_9 + (uiStep - 9));
    kSteps.Add(eSlot, [uiStep] {
      // Preloaded into the pool; the result is not used.
      QdAMPool2::Instance().LoadActorManager(QdStartUpRegistry::BaseActorFile(uiStep), 1, true);
      return true;
    });
  }
  kSteps.Add(QdStartUpRegistry::STEP7_TABLES, [] {
    // The NPC placements, the movie tables and the follow camera's
    // placements; the step goes on without them.
    Kt::TSingleton<QdWorldNpcMgr>::Instance().LoadFile("All_Npc.xml");
    QdMovieMgr& kMovies = QdMovieMgr::Instance();
    kMovies.ParseXml("movie.xml");
    kMovies.ParseScenarioXml("ScenarioMovie.xml");
    kMovies.ParseQuestXml("QuestMovie.xml");
    QdCameraMan::ParseXml("camera.xml");
    g_kSkillTree.ParseXml_BasicCombo();
    PreloadCachedModels();
    return true;
  });
  kSteps.Add(QdStartUpRegistry::IME, [] {
    if (!g_pkApp) return false;
    return XUI::CXUI_Manager::Instance().CreateImeWindows(g_pkApp->GetWindowReference(),
                                                          NiApplication::GetInstanceHandle());
  });
}

namespace {

void InstallFrame() {
  QdFrameRegistry& kFrame = QdFrameRegistry::Instance();
  // The cast gauge runs on the world's clock; the frame only hands it the
  // frame's time.
  kFrame.Add(QdFrameRegistry::SKILL_CAST_GAUGE,
             [](float, float fFrame) { QdSkillGauge::Instance().SkillOnTick(fFrame); });
  kFrame.Add(QdFrameRegistry::RENDER_UPDATE,
             [](float fAccum, float fFrame) { QdRenderMan::GetInstance().Update(fAccum, fFrame); });
  kFrame.Add(QdFrameRegistry::ACTOR_MANAGER_POOL, [](float, float) {
    QdActionPool::Instance().ApplyPendingResults();
    QdAMPool2::Instance().Update();
  });
  kFrame.Add(QdFrameRegistry::DRAW,
             [](float fAccum, float fFrame) { QdRenderMan::GetInstance().Draw(fAccum, fFrame); });
  kFrame.Add(QdFrameRegistry::SCRIPT_RELOAD, [](float, float) { QdScripting::Update(); });
  kFrame.Add(QdFrameRegistry::SOUND_MANAGER,
             [](float, float fFrameTime) { QdClientSound::Instance().UpdateEnvironment(fFrameTime); });
  kFrame.Add(QdFrameRegistry::ENGINE_AUDIO, [](float fAccum, float) { QdClientSound::Instance().UpdateAll(fAccum); });
  kFrame.Add(QdFrameRegistry::SCRIPT_DEBUGGER, [](float, float) { QdScripting::RunDebuggerRequests(); });
  kFrame.Add(QdFrameRegistry::MOVIES, [](float, float) { QdMovieMgr::Instance().Update(); });
  kFrame.SetMoviePlaying([] { return QdMovieMgr::Instance().IsPlay(); });
  QdScreenUpdateThread& kLoading = QdScreenUpdateThread::Instance();
  kLoading.SetUpdate([](float fAccum) {
    QdAMPool2::Instance().Update();
    if (Parts().spUIScene) Parts().spUIScene->Update(fAccum, QdScreenUpdateThread::kFrameTime);
  });
  kLoading.SetDraw([] { DrawLoadingFrame(QdScreenUpdateThread::kFrameTime); });
}

void InstallShutDown() {
  QdShutDownRegistry& kShutDown = QdShutDownRegistry::Instance();
  kShutDown.Add(QdShutDownRegistry::UI_SCENE, &DestroyUIScene);
  kShutDown.Add(QdShutDownRegistry::BALLOONS_2D, [] { g_kBalloonMan2D.Clear(); });
  kShutDown.Add(QdShutDownRegistry::CHAIN_ATTACK, [] { g_kChainAttack.Terminate(); });
  kShutDown.Add(QdShutDownRegistry::COMBO_ADVISOR, [] { g_kComboAdvisor.Terminate(); });
  kShutDown.Add(QdShutDownRegistry::LINKED_PLANES, [] { g_kLinkedPlaneGroupMan.ReleaseAll(); });
  kShutDown.Add(QdShutDownRegistry::HEAD_BUFF_ICONS, [] { QdHeadBuffIconListMgr::Instance().Clear(); });
  kShutDown.Add(QdShutDownRegistry::QUEST_MARK_HELP, [] { QdQuestMarkMng::Instance().Clear(); });
  kShutDown.Add(QdShutDownRegistry::BALLOONS_3D, [] { g_kBalloonMan3D.Clear(); });
  kShutDown.Add(QdShutDownRegistry::ACTOR_MANAGER_POOL, [] { QdAMPool2::Instance().Destroy(); });
  kShutDown.Add(QdShutDownRegistry::CONTROLLER_SEQUENCES, &QdClientSequenceSource::Withdraw);
  kShutDown.Add(QdShutDownRegistry::ACTION_POOL, [] { QdActionPool::Instance().Destroy(); });
  kShutDown.Add(QdShutDownRegistry::ACTION_TRANSFERS, [] { QdActionTargetTransferInfoMan::Instance().Destroy(); });
  kShutDown.Add(QdShutDownRegistry::MODEL_CACHE, [] { QdNifMan::Instance().DeleteAll(); });
  // The worlds go with their scenes: nothing reports entity errors after.
  kShutDown.Add(QdShutDownRegistry::RENDER_MANAGER, [] {
    QdRenderMan::GetInstance().Terminate();
    Parts().spDrawWorkflow.reset();
    QdReleaseEntityErrors();
  });
  // The worlds are gone: the pilots go, and the units they held with them.
  kShutDown.Add(QdShutDownRegistry::PILOTS, [] {
    QdIInputManager::RemoveInputObserver(&Kt::TSingleton<QdPilotMan>::Instance());
    Kt::TSingleton<QdPilotMan>::Instance().ClearAllPilots();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  });
  kShutDown.Add(QdShutDownRegistry::BGM_FADE_OUT, [] { QdSoundMan::Instance().StopBgSound(false); });
  kShutDown.Add(QdShutDownRegistry::UI_SOUNDS, [] {
    // A window destroyed while open plays its close sound, and the last
    // windows go with the program's statics, after the sound manager: the
    // window library plays nothing once the interface sounds are down.
    XUI::Globals().mediaPlayer = nullptr;
    QdUISound::Instance().Shutdown();
  });
  kShutDown.Add(QdShutDownRegistry::WEAPON_SOUNDS, [] { Kt::TSingleton<QdWeaponSoundManager>::Instance().Clear(); });
  kShutDown.Add(QdShutDownRegistry::SOUND_MANAGER, [] { QdClientSound::Instance().Stop(); });
  kShutDown.Add(QdShutDownRegistry::SCRIPTING, [] { QdScripting::Terminate(); });
  kShutDown.Add(QdShutDownRegistry::PHYSICS, [] {
    if (NiPhysXManager* pkManager = NiPhysXManager::GetPhysXManager()) pkManager->Shutdown();
  });
  kShutDown.Add(QdShutDownRegistry::DYNAMIC_TEXTURES, [] { g_DynamicTextureMan.DestroyAll(); });
  // The windows went just before; their templates go with them.
  kShutDown.Add(QdShutDownRegistry::WINDOW_MANAGER, [] { XUI::CXUI_Manager::Instance().ClearTemplates(); });
  kShutDown.Add(QdShutDownRegistry::CHARACTER_CONTROLLERS, [] { NxControllerManager::Shared().purgeControllers(); });
  kShutDown.Add(QdShutDownRegistry::FONTS, [] { XUI::CXUI_FontManager::Instance().Clear(); });
}

// What the application's own parts forget when the connection is lost.
void InstallDisconnectResets() {
  QdResetRegistry& kResets = QdResetRegistry::Instance();
  kResets.Add(QdResetRegistry::BALLOON_EMOTICONS, [] { QdBalloonEmoticonMgr::Instance().ReleasePlays(); });
  kResets.Add(QdResetRegistry::WORKER_QUEUES, [] {
    for (int32_t i = 0; i < QdClientWorkerThread::GROUP_COUNT; ++i)
      QdClientWorkerThread::Group(static_cast<QdClientWorkerThread::GroupId>(i)).ClearAllWorks(true);
  });
  kResets.Add(QdResetRegistry::SCRIPT_FILE_CACHE, &QdScripting::OnDisconnect);
  kResets.Add(QdResetRegistry::SCENES, [] { QdRenderMan::GetInstance().RemoveAllScene(nullptr); });
  kResets.Add(QdResetRegistry::LOCAL_PLAYER, [] {
    // A channel move enters the map again with the same character, named
    // before the reset removed its pilot: the name stays for its arrival.
    QdPilotMan& kPilots = QdPilotMan::Get();
    if (g_kNetwork.IsChannelChanging() && kPilots.IsMyPlayer(g_kNetwork.GetCharacterGuid())) {
      kPilots.ClearPlayerKeepingName();
    } else {
      kPilots.ClearPlayer();
    }
  });
  kResets.Add(QdResetRegistry::CHAIN_ATTACK, [] { g_kChainAttack.Reset(); });
  kResets.Add(QdResetRegistry::LOGIN_SCENE, [] { QdRenderMan::GetInstance().AddScene("s_login", false); });
}

void InstallScripts() {
  // Before the scripts start: every script state gets the window classes
  // and the values actions hand to scripts.
  InstallUIScriptLibrary();
  StartUpActions();
  SetUIScriptServices(&Parts().kUIScriptServices);
  QdScriptSettings kSettings;
  kSettings.usePack = ClientSwitches().bUsePack;
  QdScripting::Configure(kSettings);
  // The script start reads the remote debugger's address, at most 255
  // characters.
  QdScripting::SetFrameCounter([] {
    const NiApplication* pkApp = NiApplication::ms_pkApplication;
    return pkApp != nullptr ? static_cast<uint32_t>(pkApp->GetFrameCount()) : 0u;
  });
  QdScripting::SetMainWindowReader([]() -> HWND {
    const NiApplication* pkApp = NiApplication::ms_pkApplication;
    return pkApp != nullptr && pkApp->GetAppWindow() != nullptr ? pkApp->GetAppWindow()->GetWindowReference() : nullptr;
  });
  QdScripting::SetDebugOptionReader([] {
    char acDebug[256] = {};
    NiAppCommandLine* pkCommand = NiAppCommandLine::GetCommand();
    return pkCommand != nullptr && pkCommand->GetStringOption("luadebug", acDebug, sizeof acDebug) != 0
               ? std::string(acDebug)
               : std::string();
  });
  // The overlays' times (gauges, chain attack, combo advisor) and the
  // scripts' are the application's, which the UI scene hands its updates.
  RuntimeGlobals::SetApplicationClock([] { return g_pkApp != nullptr ? g_pkApp->GetAccumTime() : 0.0f; });
  RuntimeGlobals::SetFrameClock([] { return g_pkApp != nullptr ? g_pkApp->GetFrameTime() : 0.0f; });
  RuntimeGlobals::SetWorldClocks(
      [] {
        const QdWorld* pkWorld = QdWorld::GetWorld();
        return pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f;
      },
      [] {
        const QdWorld* pkWorld = QdWorld::GetWorld();
        return pkWorld != nullptr ? pkWorld->GetFrameTime() : 0.0f;
      });
  AddScriptRegistration(&RegisterOptionScripts);
  AddScriptRegistration(&QdFollowTarget::RegisterScript);
  AddScriptRegistration(&RegistTextDialogScript);
  InstallWorldScriptLibrary();
  InstallWorldScriptClass();
  lwPacket::SetSender(&SendScriptPacket);
}

// What world objects ask of the pilots, the actor-manager pool and the
// model cache.
void InstallWorldObjectSeams() {
  WorldObjectSeams& kObjects = worldobject::Seams();
  kObjects.pilotGuid = [](const QdPilot* pkPilot) { return pkPilot->GetGuid(); };
  kObjects.isMyPlayer = [](const Kt::GUID& kGuid) { return Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kGuid); };
  kObjects.playerPosition = [](NiPoint3& kPosition) {
    const QdIWorldObject* pkActor = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor();
    if (pkActor == nullptr) return false;
    kPosition = pkActor->GetWorldTranslate();
    return true;
  };
  // Definitions load their models as pooled object kind 1.
  kObjects.loadActorManager = [](const std::string& kPath) {
    return QdAMPool2::Instance().LoadActorManager(kPath, 1, false);
  };
  kObjects.returnActorManager = [](NiActorManager* pkManager) { QdAMPool2::Instance().ReturnActorManager(pkManager); };
  kObjects.loadNif = [](const std::string& kPath) { return NiPointer<NiAVObject>(QdNifMan::Instance().GetNif(kPath)); };
  InstallClientWorldObjectHooks();
  // New pilots make their objects from the loader's definitions.
  PilotSeams& kPilots = Kt::TSingleton<PilotSeams>::Instance();
  kPilots.createWorldObject = [](const std::string& kID, int32_t iKind, const char* pcParam) {
    return QdWorldObjectPool::Get().CreateObject(kID, iKind, pcParam);
  };
  // Nothing else holds an object that never got its pilot.
  kPilots.releaseWorldObject = [](QdIWorldObject* pkObject) { NiPointer<QdIWorldObject> spLast(pkObject); };
  // A class's pilot definition; the registry owns the pilot it answers.
  kPilots.loadPilot = [](const std::string& kPath) -> QdPilot* {
    QdXmlLoader* pkLoader = QdXmlLoader::Get();
    bool bNew = false;
    QdIXmlObject* pkObject = pkLoader ? pkLoader->CreateObjectFromFile(kPath.c_str(), nullptr, bNew) : nullptr;
    auto* pkPilot = dynamic_cast<QdPilot*>(pkObject);
    if (pkPilot == nullptr && bNew) delete pkObject;
    return bNew ? pkPilot : nullptr;
  };
}

// What the world's parts ask of the application: reports, the loader's
// documents and files, and the two ways a packet leaves.
void InstallWorldServices() {
  ClientServices& kServices = Kt::TSingleton<ClientServices>::Instance();
  kServices.error = [](const char* pcFunction, const std::string& kText) { QdError(pcFunction, "%s", kText.c_str()); };
  kServices.xmlError = [](const char* pcFunction, const TiXmlNode* pkNode, const std::string& kText) {
    QdXmlError(pcFunction, pkNode, "%s", kText.c_str());
  };
  kServices.messageBox = [](const std::string& kCaption, const std::string& kText) {
    _QdMessageBox(kCaption.c_str(), "%s", kText.c_str());
  };
  // The cache keeps the document until it is released; readers use it at once.
  kServices.xmlDocumentById = [](const std::string& kID) -> const TiXmlDocument* {
    QdXmlLoader* pkLoader = QdXmlLoader::Get();
    return pkLoader ? pkLoader->GetXmlDocumentByID(kID.c_str()).get() : nullptr;
  };
  kServices.createXmlObject = [](const std::string& kID, bool& bOwned) -> QdIXmlObject* {
    QdXmlLoader* pkLoader = QdXmlLoader::Get();
    return pkLoader ? pkLoader->CreateObject(kID.c_str(), nullptr, bOwned) : nullptr;
  };
  kServices.xmlDocumentByPath = [](const std::string& kPath) -> const TiXmlDocument* {
    QdXmlLoader* pkLoader = QdXmlLoader::Get();
    return pkLoader ? pkLoader->GetXmlDocumentInCacheByPath(kPath.c_str(), nullptr).get() : nullptr;
  };
  kServices.loadXmlFile = [](TiXmlDocument& kDocument, const std::string& kName) {
    return QdXmlLoader::LoadFile(kDocument, UNI(kName));
  };
  kServices.sendPacket = [](Kt::Stream& kPacket) { return g_kNetwork.SendPacket(kPacket); };
  kServices.addPacket = [](const Kt::Stream& kPacket) { g_kNetwork.QueuePacket(kPacket); };
  kServices.noteSendTime = [] {
    if (g_pkRemoteManager != nullptr) g_pkRemoteManager->NoteSendTime();
  };
  kServices.outputDebug = [](const std::string& kText) { QdOutputDebugString("%s", kText.c_str()); };
  kServices.gameTitle = [] { return std::string(GetGameTitle()); };
  QdWorldServices::Set(&Parts().kWorldServices);
  QdClientWorldServices::InstallProgressMapSeam();
  QdClientWorldServices::InstallHomeSeam();
  InstallWorldObjectSeams();
  InstallActionSeams();
  InstallClientWorldSeams();
  InstallClientEffectSeams();
  InstallClientCameraSeams();
}

void InstallNetwork() {
  DispatchPorts& kPorts = Ports();
  kPorts.session = &g_kNetwork;
  kPorts.Install(EPacketReceiver::ServerOptions,
                 [](uint16_t, Kt::Stream& kPacket) { QdOption::Instance().ReadKeySetPacket(kPacket); });
  kPorts.Install(EPacketReceiver::EmotionResult, &RecvEmotiPacket);
  QdClientEmotions::Install();
  QdOption::SetKeyMapReader([](QdOption& kOptions, const TiXmlElement* pkElement) { kOptions.ReadKeyMap(pkElement); });
  QdOption::SetSendHook(&SendKeySetRecord);
  QdClientNetwork::PrepareCore();
  // The client is no server process: its process configuration is never
  // fed, so the rules' questions (server type, notice switch, sends to other
  // servers) get its empty answers and the server-only paths stay silent.
  CProcessConfig::Instance().InstallHooks();
}

}  // namespace

void QdClientParts::SetMiniMapFactory(std::function<QdMiniMapBase*()> kFactory) {
  ClientPartsState& kParts = Parts();
  kParts.kMiniMapFactory = std::move(kFactory);
  if (kParts.spUIScene) kParts.spUIScene->SetMiniMapFactory(kParts.kMiniMapFactory);
}

NEUTRAL_HOOK(QdClientParts, SetMiniMapFactory, [] { return static_cast<bool>(Parts().kMiniMapFactory); });

void QdClientParts::Install() {
  ClientPartsState& kParts = Parts();
  if (kParts.bInstalled) return;
  kParts.bInstalled = true;
  InstallFactoryRows();
  InstallSceneFactory();
  InstallStartUp();
  InstallFrame();
  InstallShutDown();
  InstallDisconnectResets();
  InstallScripts();
  InstallNetwork();
  InstallWorldServices();
  InstallClientActorServices();
  InstallActorUtilSeams();
  QdClientSequenceSource::Install();
  InstallClientRenderHooks();
  InstallClientSkillServices();
  InstallClientLaunchDropBox();
  InstallClientPickUp();
  InstallClientBuildingSigns();
  InstallClientDropBoxNameText();
  InstallClientWorkerHooks();
  InstallClientOverlays();
  InstallClientEffects();
  InstallClientShaders();
  SetOverlayServices(&kParts.kOverlayServices);
  QdEffectSound::SetCurrent(&QdClientSound::Instance());
  QdSceneSoundMan::SetCurrent(&QdClientSound::Instance());
  QdClientSound::InstallManagerHooks();
  ClientHooks().activationSound = [](bool bActive) { QdClientSound::Instance().ApplyActivation(bActive); };
  InstallComboAdvisorHooks();
  InstallClientPlayerHooks();
  InstallClientAppHooks();
  InstallClientDisplayHooks();
  // A deactivated game window sees no key-up: no modifier counts as held.
  ClientHooks().clearHeldKeys = [] { XUI::CXUI_Wnd::ResetHotKeyModifier(); };
  // Local keys are the local player's: they carry its pilot's GUID.
  ClientHooks().playerPilotGuid = [](Kt::GUID& kPilot) {
    return Kt::TSingleton<QdPilotMan>::Instance().GetPlayerPilotGuid(kPilot);
  };
  QdClientNetwork::SetPlayTimeSource(&LocalPlayerPlayTime);
}
