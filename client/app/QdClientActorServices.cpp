#include "client/app/QdClientActorServices.h"

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/NiInputKeyboard.h"
#include "client/app/QdClientStatusEffectMan.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdOskavel.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/script/ScriptCall.h"
#include "client/script/ServerTimeSequence.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldActorNumbers.h"
#include "client/world/QdWorldServices.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/skill/QdSkillTargetMan.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffectDef.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/tables/DefString.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kGlowMapGround = 512;
// The chat log of the refusal lines.
constexpr uint8_t kChatLogSystem = 2;
constexpr size_t kMostEffectNameChars = 260;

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
  kServices.cameraDropActor = [](QdActor* pkActor) {
    if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->GetCameraMan().NotifyActorRemove(pkActor);
  };
  kServices.learnedSkillOfAction = [](const QdAction& kAction) {
    const QdSkillTree::stTreeNode* pkNode = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNoOfAction(&kAction));
    return pkNode != nullptr ? pkNode->m_iSkillNo : 0;
  };
  kServices.contentHPChanged = [](CUnit& kUnit, int32_t iBefore, int32_t iAfter) {
    if (g_pkContents != nullptr) g_pkContents->OnChangeHP(kUnit, iBefore, iAfter);
  };
  kServices.culledActorsStopAnimating = [] { return ClientSwitches().bUseActorControllerUpdateOptimize.load(); };
  kServices.prepareChangedModel = [](QdActor* pkActor) {
    PrepareCharacterModel(pkActor, ClientSwitches().bUseActorControllerUpdateOptimize.load());
  };
  // The pilots' direction keys steer the local player's actor.
  kServices.playerActor = []() -> IActor* {
    return dynamic_cast<QdActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  };
}

// The name of an effect as its definition names it (ability 557, else 540,
// else the first number of its hundred), at most 260 characters.
std::wstring EffectName(int32_t iEffectNo) {
  const CEffectDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(iEffectNo);
  int32_t iTextNo = pkDef != nullptr ? pkDef->GetAbil(557) : 0;
  if (iTextNo == 0 && pkDef != nullptr) iTextNo = pkDef->GetAbil(540);
  if (iTextNo == 0) iTextNo = iEffectNo / 100 * 100 + 1;
  const std::wstring* pkName = nullptr;
  if (!GetDefString(iTextNo, pkName) || pkName == nullptr) return std::wstring();
  return pkName->substr(0, kMostEffectNameChars);
}

// What the skill-use rules ask of the program: the local player's unit, the
// scripts' word on skills, the begin-cast request, the change to idle and
// the refusal lines on screen and in the chat log.
void InstallSkillUseAnswers(ActorServices& kServices) {
  kServices.playerUnit = []() -> const CUnit* { return Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit(); };
  kServices.isActivitySkill = [] { return CallScriptBool("IsActivitySkill"); };
  kServices.requestBeginCast = [](int32_t iSkillNo) { CallScript("Net_C_M_REQ_BEGINCAST", iSkillNo); };
  kServices.changeActionOnNextUpdate = [](QdActor* pkActor, const std::string& kAction) {
    skilllib::TryMustChangeActorAction(pkActor, kAction);
  };
  kServices.effectName = EffectName;
  kServices.warnLine = [](const std::wstring& kLine, int32_t iLevel, bool bFlag) { AddWarnData(kLine, iLevel, bFlag); };
  kServices.chatLogLine = [](const std::wstring& kLine) {
    ChatLineFlags kFlags;
    kFlags.show = true;
    kFlags.kind = 1;
    AddChatLine(kChatLogSystem, kLine, kFlags);
  };
  kServices.chatLogNote = [](uint8_t byMode, const std::wstring& kLine) { AddChatLine(byMode, kLine); };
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
  kServices.debugText = [] { return TextNumberDisplay().VisibleClassNo(); };
  kServices.frameNumber = [] { return g_pkApp != nullptr ? static_cast<int32_t>(g_pkApp->GetFrameCount()) : 0; };
  kServices.floorBelow = [](const NiPoint3& kPoint) {
    NiPoint3 kFloor = kPoint;
    QdWorldServices::Get().FindFloor(kPoint, kFloor);
    return kFloor;
  };
  InstallWorldAnswers(kServices);
  InstallSkillUseAnswers(kServices);
  InstallParticleAnswers(kServices);
  InstallStatusEffectActorServices(kServices);
  InstallInputActorServices(kServices);
  InstallPlayerActorServices(kServices);
  InstallBalloonActorServices(kServices);
  InstallSayActorServices(kServices);
  InstallTriggerActorServices(kServices);
  InstallMapObjectActorServices(kServices);
  InstallNpcServices();
  InstallActorNameServices();
  IStatusEffectWorld::SetCurrent(&QdClientStatusEffectWorld::Instance());
  IStatusEffectMan::SetCurrent(&QdClientStatusEffectMan::Instance());
}
