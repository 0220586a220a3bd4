/*
 * Holds the client's scenes by id, updates and draws them, and turns graphic options into renderer
 * and post effect settings. AddScene and RemoveScene mostly queue their changes; Update runs the
 * scenes in order-key order and then lets InvalidateSceneContainer carry out the removals before
 * the additions. Scenes are either owned, and released when they leave, or program-wide, and
 * merely forgotten. Anti-aliasing and glow depend on each other when the FSAA effect is in use, so
 * both option handlers also look at the other option's stored value.
 */
#include "client/world/render/QdRenderMan.h"

#include <strings.h>

#include <cstring>

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/QdError.h"
#include "client/app/QdIInputManager.h"
#include "client/app/QdOption.h"
#include "client/world/render/BrightBloom.h"
#include "client/world/render/IsFSAA2Needed.h"
#include "client/world/render/QdIPostProcessEffect.h"
#include "client/world/render/QdIScene.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderWorld.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiLogger.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

constexpr uint32_t kRenderStateMultisampleAntiAlias = 161;

// Compares only as many characters as the option name has, ignoring case: "anti_alias_2" names
// ANTI_ALIAS, but "ANTI" does not.
bool KeyNames(const char* pcKey, const char* pcOption) {
  return strncasecmp(pcKey, pcOption, std::strlen(pcOption)) == 0;
}

// Only a stored value of exactly 1 counts as on.
bool GraphicOptionIsOn(const char* pcKey) { return QdOption::Instance().GetGraphicValue(pcKey) == 1; }

}  // namespace

QdRenderMan& QdRenderMan::GetInstance() {
  static QdRenderMan s_kInstance;
  return s_kInstance;
}

QdRenderMan::~QdRenderMan() { Terminate(); }

// Makes a scene through the factory and queues it; it is neither updated nor found by FindScene
// until InvalidateSceneContainer has run. Null means an empty id, no factory, a failed creation or
// a refused insertion.
QdIScene* QdRenderMan::AddScene(const char* pcID, bool bFromFile) {
  if (!pcID) {
    NiLogger(16, "[ASSERT](%s-%d) pcID\n", "QdRenderMan::AddScene", __LINE__);
    return nullptr;
  }
  if (pcID[0] == '\0') {
    NiLogger(16, "[ASSERT](%s-%d) pcID[0] != '\\0'\n", "QdRenderMan::AddScene", __LINE__);
    return nullptr;
  }
  NiLogger(12, "[QdRenderMan] AddScene - Start Create %s Scene\n", pcID);
  // The factory clears this flag for a scene whose lifetime belongs to someone else; such a scene
  // must not be deleted here, even on failure.
  bool bOwned = true;
  QdIXmlObject* pkObject = m_kSceneFactory ? m_kSceneFactory(pcID, bFromFile, this, bOwned) : nullptr;
  auto* pkScene = dynamic_cast<QdIScene*>(pkObject);
  if (!pkScene) {
    if (bOwned) delete pkObject;
    QdError("QdRenderMan::AddScene", "[QdRenderMan] Scene '%s' Create Failed", pcID);
    return nullptr;
  }
  NiLogger(12, "[QdRenderMan] AddScene - End Create %s(%#lX) Scene\n", pcID,
           static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pkScene)));
  // A program-wide scene is held once: two ids would let it go twice.
  if (m_kAddWaitScene.count(pcID) || (!bOwned && Holds(pkScene))) {
    // Only the waiting list is tested for the id. An id already in the container passes, and the
    // new scene replaces the old one when it joins.
    QdError("QdRenderMan::AddScene", "[QdRenderMan] Scene '%s' : Can't Insert Container", pcID);
    if (bOwned) QdIScene::Release(pkScene);
    return nullptr;
  }
  m_kAddWaitScene.emplace(pcID, pkScene);
  // This mark is what later makes ReleaseScene leave the object alive.
  if (!bOwned) m_kProgramWide.insert(pkScene);
  return pkScene;
}

// Looks only among the joined scenes: one still waiting to join is not found, while one reserved
// for removal is found until it has actually gone.
QdIScene* QdRenderMan::FindScene(const char* pcID) const {
  if (!pcID) return nullptr;
  auto kFound = m_kSceneContainer.find(pcID);
  if (kFound != m_kSceneContainer.end()) return kFound->second;
  NiLogger(9, "unknown scene : %s\n", pcID);
  return nullptr;
}

void QdRenderMan::RemoveScene(const char* pcID) {
  if (!pcID) return;
  NiLogger(12, "[QdRenderMan] RemoveScene - Reserve remove %s Scene\n", pcID);
  auto kWaiting = m_kAddWaitScene.find(pcID);
  // A scene that never joined has no place in the update list, so it is released at once and
  // without its removal callbacks. A joined scene under the same id is left alone by this call.
  if (kWaiting != m_kAddWaitScene.end()) {
    NiLogger(8, "[QdRenderMan] RemoveScene - %s Scene removed from addWaitScene\n", pcID);
    ReleaseScene(kWaiting->second);
    m_kAddWaitScene.erase(kWaiting);
    return;
  }
  auto kFound = m_kSceneContainer.find(pcID);
  if (kFound == m_kSceneContainer.end()) {
    QdError("QdRenderMan::RemoveScene", "[QdRenderMan] try to remove unknown scene : %s", pcID);
    return;
  }
  // A repeated request stops here, so OnReserveRemoveScene runs once per reservation.
  if (m_kRemoveWaitScene.count(pcID)) return;
  kFound->second->OnReserveRemoveScene();
  QdIInputManager::RemoveInputObserver(kFound->second);
  // The scene stays in the container and the update list for now, because this may be called while
  // Update walks that list.
  m_kRemoveWaitScene.emplace(pcID, kFound->second);
}

bool QdRenderMan::RemoveAllScene(const char* pcExcept) {
  NiLogger(12, "[QdRenderMan] RemoveAllScene %s %s\n", pcExcept ? "except" : "", pcExcept ? pcExcept : "");
  NiLogger(12, "[QdRenderMan]\t  RemoveAllScene currently %d scene exist\n",
           static_cast<int>(m_kSceneContainer.size()));
  // The ids are copied first, so no container iterator is held while the scenes'
  // OnReserveRemoveScene callbacks run. Scenes still waiting to join are not included.
  std::list<std::string> kIDs;
  for (const auto& kEntry : m_kSceneContainer)
    if (!pcExcept || kEntry.first != pcExcept) kIDs.push_back(kEntry.first);
  for (const std::string& kID : kIDs) {
    NiLogger(12, "[QdRenderMan]   RemoveAllScene %s scene removed\n", kID.c_str());
    RemoveScene(kID.c_str());
  }
  // The result is false whatever was reserved, so it says nothing about success.
  return false;
}

void QdRenderMan::SortUpdateList() {
  // A list sort is stable: scenes with equal keys keep the order in which they joined. It has to
  // follow each batch of additions, since these are appended at the end.
  m_kUpdateList.sort([](const QdIScene* a, const QdIScene* b) { return a->GetOrderKey() < b->GetOrderKey(); });
}

// Carries out the queued changes. Removals come first, so an id freed here can be taken by a new
// scene in the same call without going through the replacement branch below.
bool QdRenderMan::InvalidateSceneContainer() {
  if (!m_kRemoveWaitScene.empty()) {
    for (const auto& kEntry : m_kRemoveWaitScene) {
      QdIScene* pkScene = kEntry.second;
      NiLogger(12, "[QdRenderMan] %s scene(%#lX) remove start\n", kEntry.first.c_str(),
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pkScene)));
      m_kSceneContainer.erase(kEntry.first);
      m_kUpdateList.remove(pkScene);
      // Called once the scene is out of the container and the update list but still alive; the
      // world hook after it also needs the live object.
      pkScene->OnRemoveScene();
      TellWorldRemoved(pkScene);
      // A program-wide scene may leave under one id and join under another
      // in the same frame (the reset to the log-in scene): it stays held.
      if (!IsJoining(pkScene)) ReleaseScene(pkScene);
      NiLogger(12, "[QdRenderMan] %s scene remove end\n", kEntry.first.c_str());
    }
    m_kRemoveWaitScene.clear();
    SortUpdateList();
    NiLogger(12, "[QdRenderMan] After Remove %d scene remains\n", static_cast<int>(m_kUpdateList.size()));
  }
  if (!m_kAddWaitScene.empty()) {
    // Taken out first: a joining scene's hooks may ask for further scenes.
    std::map<std::string, QdIScene*> kJoining;
    // Requests made by the hooks land in the emptied waiting list and are handled by the next
    // call.
    kJoining.swap(m_kAddWaitScene);
    for (const auto& kEntry : kJoining) {
      QdIScene* pkScene = kEntry.second;
      NiLogger(12, "[QdRenderMan] %s scene(%#lX) added\n", kEntry.first.c_str(),
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pkScene)));
      QdIInputManager::AddInputObserver(pkScene);
      auto kPlace = m_kSceneContainer.find(kEntry.first);
      // The replaced scene leaves the update list and is released, but gets no OnRemoveScene call.
      if (kPlace != m_kSceneContainer.end()) {
        // An id already in the list: the new scene takes its place.
        m_kUpdateList.remove(kPlace->second);
        QdIInputManager::RemoveInputObserver(kPlace->second);
        // A hook run earlier in this loop may have reserved the old scene for removal; keeping
        // that entry would leave a pointer to a released scene.
        m_kRemoveWaitScene.erase(kEntry.first);
        TellWorldRemoved(kPlace->second);
        ReleaseScene(kPlace->second);
        kPlace->second = pkScene;
      } else {
        m_kSceneContainer.emplace(kEntry.first, pkScene);
      }
      m_kUpdateList.push_back(pkScene);
      // Runs after the scene is in the container and the update list, so the callback can already
      // find it by id. The world hooks follow, and thus see a world whose OnAddScene has finished.
      pkScene->OnAddScene();
      auto* pkWorld = dynamic_cast<QdRenderWorld*>(pkScene);
      if (pkWorld) {
        for (const auto& kHook : m_kWorldAddedHooks) kHook.second(kEntry.first, *pkWorld);
      }
    }
    SortUpdateList();
    NiLogger(12, "[QdRenderMan] After Add %d scene remains\n", static_cast<int>(m_kUpdateList.size()));
  }
  QdIInputManager::ApplyObservers();
  return true;
}

// A failed scene stops the frame's updates; the later scenes and the
// pending changes wait for the next call.
QdIScene* QdRenderMan::GetWindowLayer() const {
  // The list is sorted by order key, so with several window layers the one with the lowest key
  // wins.
  for (QdIScene* pkScene : m_kUpdateList) {
    if (pkScene && pkScene->IsWindowLayer()) return pkScene;
  }
  return nullptr;
}

void QdRenderMan::SetWorldAddedHook(const std::string& kPart, WorldAddedHook kHook) {
  // One hook is kept per part name. Setting it again replaces it in place, so the calling order
  // stays that of first registration.
  for (auto& kHeld : m_kWorldAddedHooks) {
    if (kHeld.first == kPart) {
      kHeld.second = std::move(kHook);
      return;
    }
  }
  m_kWorldAddedHooks.emplace_back(kPart, std::move(kHook));
}

bool QdRenderMan::Update(float fAccumTime, float fFrameTime) {
  for (QdIScene* pkScene : m_kUpdateList) {
    if (!pkScene || !pkScene->Update(fAccumTime, fFrameTime)) {
      NiLogger(16, "[ASSERT](%s-%d) !\"scene updating failed\"\n", "QdRenderMan::Update", __LINE__);
      return false;
    }
  }
  // Applied after the loop, so scenes may ask for additions and removals from their own Update
  // without disturbing the iteration.
  InvalidateSceneContainer();
  return true;
}

// A world draws the frame itself (nothing while it is not ready); without
// one, or under the full-screen world map, the window layer gets a frame of
// its own.
void QdRenderMan::Draw(float, float fFrameTime) {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  QdRenderWorld* pkWorld = QdRenderWorld::GetInstance();
  if (pkWorld && !pkWorld->IsWorldMapShown()) {
    pkWorld->GetScene().Draw(pkRenderer, fFrameTime);
    return;
  }
  if (!pkRenderer) return;
  pkRenderer->BeginFrame();
  // Without a window layer the frame is still begun, ended and displayed, showing just what
  // BeginFrame left.
  if (QdIScene* pkWindowLayer = GetWindowLayer()) pkWindowLayer->Draw(pkRenderer, fFrameTime);
  pkRenderer->EndFrame();
  pkRenderer->DisplayFrame();
}

bool QdRenderMan::SetRenderer(NiDX9Renderer* pkRenderer) {
  // The old wrapper goes before the new one is made, so a failure leaves no former renderer to
  // fall back on.
  delete QdRenderer::Instance();
  QdRenderer* pkWrapper = QdRenderer::Create(pkRenderer);
  if (!pkWrapper) {
    NiLogger(16, "[ASSERT](%s-%d) !\"QdRenderer creatation failed\"\n", "QdRenderMan::SetRenderer", __LINE__);
    return false;
  }
  pkWrapper->SetBackgroundColor(NiColor(0.0f, 0.0f, 0.0f));
  return true;
}

bool QdRenderMan::ApplyInitialGraphicOptions() {
  if (!QdRenderer::Instance()) return false;
  // Glow comes last on purpose of order: with both options on and the FSAA effect in use, the
  // anti-alias step switches that effect off, and the glow step then makes the bloom and sizes its
  // target for anti-aliasing.
  for (const char* pcKey : {"VIEW_DISTANCE", "ANTI_ALIAS", "GLOW_EFFECT"})
    ApplyGraphicOption(pcKey, GraphicOptionIsOn(pcKey) ? 1 : 0);
  return true;
}

// Passes one changed option on. The world options forward only which option changed, not iValue,
// and do nothing without a world; the other two treat any value but 1 as off.
void QdRenderMan::ApplyGraphicOption(const char* pcKey, int32_t iValue) {
  if (!pcKey) return;
  static const struct {
    const char* pcName;
    QdRenderWorld::GraphicOption eOption;
  } s_akWorldOptions[] = {{"WORLD_QUALITY", QdRenderWorld::WORLD_QUALITY},
                          {"VIEW_DISTANCE", QdRenderWorld::VIEW_DISTANCE},
                          {"TEXTURE_RES", QdRenderWorld::TEXTURE_RES},
                          {"TEXTURE_FILTERING", QdRenderWorld::TEXTURE_FILTERING}};
  for (const auto& kOption : s_akWorldOptions)
    if (KeyNames(pcKey, kOption.pcName))
      if (QdRenderWorld* pkWorld = QdRenderWorld::GetInstance()) pkWorld->ApplyGraphicOption(kOption.eOption);
  if (KeyNames(pcKey, "ANTI_ALIAS")) ApplyAntiAlias(iValue == 1);
  if (KeyNames(pcKey, "GLOW_EFFECT")) ApplyGlow(iValue == 1);
}

namespace {

QdPostProcess* PostEffectList() {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  return pkRenderer ? pkRenderer->GetPostProcess() : nullptr;
}

// The effect of the type, made when the list has none; null when it cannot
// be made.
QdIPostProcessEffect* FindOrAddEffect(QdPostProcess& kList, int32_t iType) {
  // The list is asked again after adding, so a failed creation shows up as null.
  if (QdIPostProcessEffect* pkEffect = kList.GetEffect(iType)) return pkEffect;
  kList.AddEffectByType(iType);
  return kList.GetEffect(iType);
}

// Does not create a missing effect, and leaves an existing one in the list to be switched on
// again.
void DeactivateEffect(QdPostProcess& kList, int32_t iType) {
  if (QdIPostProcessEffect* pkEffect = kList.GetEffect(iType)) pkEffect->SetActive(false);
}

}  // namespace

void QdRenderMan::ApplyAntiAlias(bool bOn) {
  // Without the FSAA effect, anti-aliasing is just a device render state and the post effect list
  // is not touched.
  if (!IsFSAA2Needed()) {
    NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(QdRenderer::Instance());
    if (pkRenderer && pkRenderer->GetD3DDevice())
      pkRenderer->GetD3DDevice()->SetRenderState(kRenderStateMultisampleAntiAlias, bOn ? 1 : 0);
    return;
  }
  QdPostProcess* pkList = PostEffectList();
  if (!pkList) return;
  // The new anti-alias value comes from the caller, the glow value from the stored options. With
  // glow on, the bloom's target takes over, so the separate effect stays off.
  const bool bUseEffect = bOn && !GraphicOptionIsOn("GLOW_EFFECT");
  // The cast relies on the list holding a BrightBloom under the BLOOM type.
  if (auto* pkBloom = static_cast<BrightBloom*>(pkList->GetEffect(QdIPostProcessEffect::BLOOM)))
    pkBloom->ResizeSceneTarget(bOn);
  if (!bUseEffect) {
    DeactivateEffect(*pkList, QdIPostProcessEffect::FSAA);
    return;
  }
  if (QdIPostProcessEffect* pkEffect = FindOrAddEffect(*pkList, QdIPostProcessEffect::FSAA)) pkEffect->SetActive(true);
}

// Switches the bloom and, where the FSAA effect is in use, decides who does the anti-aliasing.
// With anti-aliasing on, glow on gives bloom with a resized target and no FSAA; glow off gives
// FSAA alone. With both off, both effects are inactive.
void QdRenderMan::ApplyGlow(bool bOn) {
  QdPostProcess* pkList = PostEffectList();
  if (!pkList) return;
  if (!IsFSAA2Needed()) {
    if (!bOn) {
      DeactivateEffect(*pkList, QdIPostProcessEffect::BLOOM);
    } else if (QdIPostProcessEffect* pkBloom = FindOrAddEffect(*pkList, QdIPostProcessEffect::BLOOM)) {
      pkBloom->SetActive(true);
    }
    return;
  }
  const bool bAntiAlias = GraphicOptionIsOn("ANTI_ALIAS");
  if (bOn) {
    auto* pkBloom = static_cast<BrightBloom*>(FindOrAddEffect(*pkList, QdIPostProcessEffect::BLOOM));
    // If the bloom cannot be made, the FSAA effect keeps its present state.
    if (!pkBloom) return;
    pkBloom->SetActive(true);
    pkBloom->ResizeSceneTarget(bAntiAlias);
    // The bloom's own target carries the anti-aliasing.
    DeactivateEffect(*pkList, QdIPostProcessEffect::FSAA);
    return;
  }
  DeactivateEffect(*pkList, QdIPostProcessEffect::BLOOM);
  if (!bAntiAlias) {
    DeactivateEffect(*pkList, QdIPostProcessEffect::FSAA);
  } else if (QdIPostProcessEffect* pkEffect = FindOrAddEffect(*pkList, QdIPostProcessEffect::FSAA)) {
    pkEffect->SetActive(true);
  }
}

// Must run before the scene is released, as it needs the object's type and id. Scenes other than
// worlds are ignored.
void QdRenderMan::TellWorldRemoved(QdIScene* pkScene) {
  if (m_kWorldRemovedHook && dynamic_cast<QdRenderWorld*>(pkScene) != nullptr) m_kWorldRemovedHook(pkScene->GetID());
}

void QdRenderMan::Terminate() {
  delete QdRenderer::Instance();
  // Scenes reserved for removal are still in this container, so they are released here and the
  // reservation list is merely cleared. No removal callbacks or world hooks run. The cleared
  // containers also make the destructor's later call release nothing twice.
  for (auto& kEntry : m_kSceneContainer) {
    QdIInputManager::RemoveInputObserver(kEntry.second);
    ReleaseScene(kEntry.second);
  }
  for (auto& kEntry : m_kAddWaitScene) ReleaseScene(kEntry.second);
  m_kSceneContainer.clear();
  m_kAddWaitScene.clear();
  m_kRemoveWaitScene.clear();
  m_kUpdateList.clear();
}

// For a program-wide scene that is about to go away: drops each reference to it at once, without
// callbacks or release. Scenes not marked program-wide are left untouched. It edits the update
// list directly, so it must not be called from a scene's Update.
void QdRenderMan::WithdrawScene(QdIScene* pkScene) {
  if (!m_kProgramWide.erase(pkScene)) return;
  const auto EraseScene = [pkScene](std::map<std::string, QdIScene*>& kScenes) {
    // Goes through the whole map, since a program-wide scene can be leaving under one id and
    // joining under another; erase returns the next valid iterator.
    for (auto kIt = kScenes.begin(); kIt != kScenes.end();) kIt = kIt->second == pkScene ? kScenes.erase(kIt) : ++kIt;
  };
  EraseScene(m_kSceneContainer);
  EraseScene(m_kAddWaitScene);
  EraseScene(m_kRemoveWaitScene);
  m_kUpdateList.remove(pkScene);
  QdIInputManager::RemoveInputObserver(pkScene);
  QdIInputManager::ApplyObservers();
}

// A scene reserved for removal does not count as held, which lets AddScene queue a program-wide
// scene under a new id while the old one is on its way out.
bool QdRenderMan::Holds(const QdIScene* pkScene) const {
  for (const auto& kEntry : m_kSceneContainer)
    if (kEntry.second == pkScene && !m_kRemoveWaitScene.count(kEntry.first)) return true;
  return IsJoining(pkScene);
}

bool QdRenderMan::IsJoining(const QdIScene* pkScene) const {
  for (const auto& kEntry : m_kAddWaitScene)
    if (kEntry.second == pkScene) return true;
  return false;
}

void QdRenderMan::ReleaseScene(QdIScene* pkScene) {
  // Erasing the mark doubles as the test: a program-wide scene loses its mark and lives on, any
  // other is released.
  if (!m_kProgramWide.erase(pkScene)) QdIScene::Release(pkScene);
}

std::vector<std::string> QdRenderMan::NeutralEntries() const {
  // Each flag is true while that setter has supplied nothing. The two world hooks may stay unset,
  // but AddScene cannot make a scene without the factory.
  return neutral::Defaulted({{"SetSceneFactory", !m_kSceneFactory},
                             {"SetWorldAddedHook", m_kWorldAddedHooks.empty()},
                             {"SetWorldRemovedHook", !m_kWorldRemovedHook}});
}

NEUTRAL_TABLE(QdRenderMan, "QdRenderMan", [] { return QdRenderMan::GetInstance().NeutralEntries(); });
