/*
 * Shows textures at screen points for a set time, with one screen texture kept per path. AddEffect
 * finds or makes the path's screen texture, appends a rectangle and records an effect; KillEffect
 * only marks effects, and Update takes out the marked and expired ones together with their
 * rectangles. These methods and Clear hold m_kLock while they change the map or the list.
 */
#include "client/world/render/QdScreenEffect.h"

#include "base/util/Clock.h"
#include "client/ui/Qd2DString.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ScreenRectCut.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiSourceTexture.h"

namespace ScreenEffect {

namespace {

constexpr uint16_t kEffectChangeFlags = 15;

}  // namespace

QdScreenEffect& QdScreenEffect::GetInstance() {
  static QdScreenEffect s_kInstance;
  return s_kInstance;
}

// Emptying the map first releases the screen textures, so Clear then finds no rectangles to remove
// and only drops the effects.
QdScreenEffect::~QdScreenEffect() {
  m_kScreens.clear();
  Clear();
}

NiScreenTexture* QdScreenEffect::GetScreenTexture(const std::string& kPath) const {
  auto kFound = m_kScreens.find(kPath);
  return kFound == m_kScreens.end() ? nullptr : kFound->second;
}

void QdScreenEffect::AddEffect(const std::string& kPath, float x, float y, int32_t iID, uint32_t uiDuration,
                               uint32_t uiFadeTime) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  // The lookup makes an empty entry for a new path. If the texture does not load, the entry has to
  // be erased again, since Clear and Draw use the entries without testing them for null.
  NiPointer<NiScreenTexture>& spScreen = m_kScreens[kPath];
  if (!spScreen) {
    NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(kPath);
    if (!pkTexture) {
      m_kScreens.erase(kPath);
      return;
    }
    spScreen = new NiScreenTexture(pkTexture);
    spScreen->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  }
  const NiTexture* pkTexture = spScreen->GetTexture();
  const ScreenRectCut kCut = ScreenRectCut::PlaceOnScreen(x, y, static_cast<int32_t>(pkTexture->GetWidth()),
                                                          static_cast<int32_t>(pkTexture->GetHeight()));
  if (!kCut.bVisible) return;
  m_kEffects.push_back({kPath, kCut.AddTo(*spScreen), Kt::TimeGetTime(), uiDuration, uiFadeTime, iID, false});
  spScreen->AddChangeFlags(kEffectChangeFlags);
}

// Several effects may share an identifier, and each of them is marked. Their rectangles stay until
// Update, whose walk works out the current indices.
void QdScreenEffect::KillEffect(int32_t iID) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (Effect& kEffect : m_kEffects)
    if (kEffect.iID == iID) kEffect.bKill = true;
}

bool QdScreenEffect::Update(float fAccumTime, float) {
  m_fLastTime = fAccumTime;
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (m_kEffects.empty()) return true;
  const uint32_t uiNow = Kt::TimeGetTime();
  std::map<std::string, uint32_t> kKept;
  for (auto kIt = m_kEffects.begin(); kIt != m_kEffects.end();) {
    NiScreenTexture* pkScreen = GetScreenTexture(kIt->kPath);
    if (!pkScreen) {
      kIt = m_kEffects.erase(kIt);
      continue;
    }
    // The number of kept effects of this path is the index of the current effect's rectangle. If
    // three effects share a path and the second is killed, the first keeps index 0, rectangle 1 is
    // removed and the third takes index 1.
    uint32_t& ruiKept = kKept[kIt->kPath];
    // Ages, not end times, are compared: the tick wraps every 49.7 days.
    if (kIt->bKill || uiNow - kIt->uiStart > kIt->uiDuration) {
      pkScreen->RemoveScreenRect(ruiKept);
      pkScreen->AddChangeFlags(kEffectChangeFlags);
      kIt = m_kEffects.erase(kIt);
      continue;
    }
    kIt->uiRect = ruiKept++;
    ++kIt;
  }
  return true;
}

// Through the interface's draw routine, as the screen cracks are.
void QdScreenEffect::Draw(QdRenderer* pkRenderer) {
  if (!QdRenderer::GetRenderer(pkRenderer) || m_fLastTime == 0.0f || m_kEffects.empty()) return;
  for (auto& kEntry : m_kScreens) Qd2DString::DrawToRenderer(pkRenderer, kEntry.second, 0, Qd2DString::DrawInfo());
}

void QdScreenEffect::Clear() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (auto& kEntry : m_kScreens) kEntry.second->RemoveAllScreenRects();
  m_kEffects.clear();
}

}  // namespace ScreenEffect
