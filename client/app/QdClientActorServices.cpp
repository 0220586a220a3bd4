#include "client/app/QdClientActorServices.h"

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/NiInputKeyboard.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdOskavel.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/script/ServerTimeSequence.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldActorNumbers.h"
#include "client/world/QdWorldServices.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/skill/QdSkillTargetMan.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/scene/NiCamera.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kGlowMapGround = 512;
constexpr float kScreenEpsilon = 0.001f;

// What the loaded world keeps for actors: its floating numbers, effect
// times, its players' plates and equipment, what lies next to the player;
// and the skill targeting's searches.
void InstallWorldAnswers(ActorServices& kServices) {
  kServices.removeEffectTimes = [](const Kt::GUID& kGuid) {
    if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RemoveEffectTimeItems(kGuid);
  };
  kServices.refreshPlayers = [] {
    if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RefreshPlayers();
  };
  kServices.objectKindNearPlayer = [] {
    QdWorld* pkWorld = QdWorld::GetWorld();
    const QdIWorldObject* pkObject = pkWorld != nullptr ? pkWorld->PickObjectNearPlayer() : nullptr;
    return pkObject != nullptr ? pkObject->GetObjectKind() : 0;
  };
  kServices.numbers = &QdWorldActorNumbers::Current;
  kServices.mapNo = [] {
    const QdWorld* pkWorld = QdWorld::GetWorld();
    return pkWorld != nullptr ? pkWorld->GetMapNo() : 0;
  };
  // Models keep their glow maps on maps whose ground keeps them, as the
  // scene's own glow-map pass decides.
  kServices.worldGlowMap = [] {
    const QdWorld* pkWorld = QdWorld::GetWorld();
    return pkWorld != nullptr && pkWorld->IsGroundAttr(kGlowMapGround);
  };
  kServices.setGlowMap = [](NiAVObject* pkObject, bool bOn) { QdRenderUtil::SetGlowMapEnable(pkObject, bOn); };
  kServices.forgetSkillTarget = [](const Kt::GUID& kGuid) { g_kSkillTargetMan.RemoveCaster(kGuid); };
  kServices.learnedSkillOfAction = [](const QdAction& kAction) {
    const QdSkillTree::stTreeNode* pkNode = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNoOfAction(&kAction));
    return pkNode != nullptr ? pkNode->m_iSkillNo : 0;
  };
  kServices.contentHPChanged = [](CUnit& kUnit, int32_t iBefore, int32_t iAfter) {
    if (g_pkContents != nullptr) g_pkContents->OnHpChange(kUnit, iBefore, iAfter);
  };
  kServices.culledActorsStopAnimating = [] { return ClientSwitches().bUseActorControllerUpdateOptimize.load(); };
  // The pilots' direction keys steer the local player's actor.
  kServices.playerActor = []() -> IActor* {
    return dynamic_cast<QdActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  };
  kServices.playerUnit = []() -> const CUnit* { return Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit(); };
  // Written also outside the view, so that far actors read as far.
  kServices.screenPosition = [](const NiPoint3& kPoint, NiPoint3& kScreen) {
    const QdWorld* pkWorld = QdWorld::GetWorld();
    const NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCamera() : nullptr;
    if (pkCamera == nullptr) return false;
    pkCamera->ProjectWorldPointDepth(kPoint, kScreen.x, kScreen.y, kScreen.z, kScreenEpsilon);
    return true;
  };
}

// Effects that actors carry are the scene-file particles.
void InstallParticleAnswers(ActorServices& kServices) {
  // Attached effects stay hidden in the scene; the actor's overlay pass
  // draws them with the renderer's current camera.
  kServices.cullAndDraw = [](NiAVObject* pkObject) {
    if (QdRenderer* pkRenderer = QdRenderer::Instance()) pkRenderer->CullAndDraw(pkObject);
  };
  kServices.particle = [](const std::string& kName) -> NiPointer<NiAVObject> {
    return NiPointer<NiAVObject>(static_cast<QdParticle*>(QdParticleMan::Instance().GetScaledParticle(kName, 1.0f)));
  };
  kServices.isEffectParticle = [](NiAVObject* pkObject) { return NiDynamicCast<QdNifParticle>(pkObject) != nullptr; };
  kServices.scaleParticle = [](NiAVObject* pkObject, float fScale) {
    if (auto* pkParticle = NiDynamicCast<QdNifParticle>(pkObject)) {
      pkParticle->SetScale(fScale);
      pkParticle->SetEffectScale(fScale);
    }
  };
  kServices.setParticleFrequency = [](NiAVObject* pkObject, float fFrequency) {
    QdParticle::SetControllerFrequencyRecursive(pkObject, fFrequency);
  };
  kServices.followsCharacterAlpha = [](NiAVObject* pkObject) {
    const auto* pkParticle = NiDynamicCast<QdNifParticle>(pkObject);
    return pkParticle != nullptr && pkParticle->IsFollowCharacterAlpha();
  };
}

}  // namespace

void InstallClientActorServices() {
  ActorServices& kServices = ActorServices::Get();
  kServices.keyHeld = [](int32_t iKeyCode) {
    const NiInputKeyboard* pkKeyboard = QdLocalManager::LocalKeyboard();
    return pkKeyboard != nullptr && pkKeyboard->KeyIsDown(static_cast<uint32_t>(iKeyCode));
  };
  kServices.editFocus = [] { return XUI::CXUI_Manager::Instance().FocusedEdit() != nullptr; };
  kServices.restartBar = [](XUI::CXUI_Wnd* pkBar, int32_t iLength) { lwUIWnd(pkBar).SetStartTime(iLength); };
  // Broadcasts stamp the scripts' time: the frame's, never the same twice.
  kServices.serverTime = [] { return ServerTimeSequence::Next(true); };
  kServices.frameNumber = [] { return g_pkApp != nullptr ? static_cast<int32_t>(g_pkApp->GetFrameCount()) : 0; };
  kServices.floorBelow = [](const NiPoint3& kPoint) {
    NiPoint3 kFloor = kPoint;
    QdWorldServices::Get().FindFloor(kPoint, kFloor);
    return kFloor;
  };
  InstallWorldAnswers(kServices);
  InstallParticleAnswers(kServices);
  InstallStatusEffectActorServices(kServices);
  InstallInputActorServices(kServices);
  InstallPlayerActorServices(kServices);
  InstallBalloonActorServices(kServices);
  InstallSayActorServices(kServices);
  InstallSkillActorServices(kServices);
  InstallTriggerActorServices(kServices);
  InstallMapObjectActorServices(kServices);
  InstallNpcServices();
  InstallActorNameServices();
  IStatusEffectWorld::SetCurrent(&QdClientStatusEffectWorld::Instance());
}
