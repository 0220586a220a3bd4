/*
 * Shows short-lived crack pictures over the screen. AddBreak appends a rectangle to one of the
 * screen textures made by LoadTextures and a matching entry to m_kBreaks; Update ages the entries,
 * fades them and takes them out, and Draw hands the textures to the interface's draw routine. List
 * and rectangles must stay in step: the entries of one texture stand in the list in the order of
 * its rectangles.
 */
#include "client/world/render/QdScreenBreak.h"

#include "base/util/Clock.h"
#include "client/ui/Qd2DString.h"
#include "base/util/Random.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ScreenRectCut.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiSourceTexture.h"

QdScreenBreak g_kScreenBreak;

namespace {

constexpr uint16_t kScreenChangeFlags = 15;
constexpr uint32_t kCrackFullMs = 1000;
constexpr uint32_t kCrackLifeMs = 2000;

const char* const kCrackTextures[QdScreenBreak::TEXTURE_COUNT] = {
    "../Data/5_effect/9_Tex/EF_screen_break_01.dds", "../Data/5_effect/9_Tex/EF_screen_break_02.dds",
    "../Data/5_effect/9_Tex/EF_screen_break_03.dds"};

}  // namespace

void QdScreenBreak::LoadTextures() {
  m_fLastTime = 0.0f;
  for (int i = 0; i < TEXTURE_COUNT; ++i) {
    m_aspScreens[i] = new NiScreenTexture(QdNifMan::Instance().GetTexture(kCrackTextures[i]));
    m_aspScreens[i]->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  }
}

void QdScreenBreak::AddBreak(float x, float y) {
  const ScreenRectCut kCut = ScreenRectCut::PlaceOnScreen(x, y, CRACK_SIZE, CRACK_SIZE);
  if (!kCut.bVisible) return;
  const int iTexture = Kt::RandomBelow(TEXTURE_COUNT);
  NiScreenTexture* pkTexture = m_aspScreens[iTexture];
  if (!pkTexture) return;
  m_kBreaks.push_back({iTexture, kCut.AddTo(*pkTexture), Kt::TimeGetTime()});
  pkTexture->AddChangeFlags(kScreenChangeFlags);
}

bool QdScreenBreak::Update(float fAccumTime, float) {
  m_fLastTime = fAccumTime;
  if (m_kBreaks.empty()) return true;
  const uint32_t uiNow = Kt::TimeGetTime();
  bool bChanged = false;
  // Counts the entries kept so far for each texture, which is also the index of the next entry's
  // rectangle, because removing a rectangle moves the later ones down. With three cracks on one
  // texture and the first expired, rectangle 0 is removed and the other two become 0 and 1.
  uint32_t auiKept[TEXTURE_COUNT] = {};
  for (auto kIt = m_kBreaks.begin(); kIt != m_kBreaks.end();) {
    NiScreenTexture& kScreen = *m_aspScreens[kIt->iTexture];
    const uint32_t uiRect = auiKept[kIt->iTexture];
    const uint32_t uiAge = uiNow - kIt->uiStart;
    if (uiAge > kCrackLifeMs) {
      kScreen.RemoveScreenRect(uiRect);
      kIt = m_kBreaks.erase(kIt);
      bChanged = true;
      continue;
    }
    // Alpha falls from 1 towards 0 over the second half of the life: at age 1500 it is (2000 -
    // 1500) / 1000 = 0.5.
    if (uiAge > kCrackFullMs && uiAge < kCrackLifeMs) {
      kScreen.GetScreenRect(uiRect).m_kColor.a = static_cast<float>(kCrackLifeMs - uiAge) / 1000.0f;
      bChanged = true;
    }
    kIt->uiRect = uiRect;
    ++auiKept[kIt->iTexture];
    ++kIt;
  }
  if (bChanged)
    for (NiPointer<NiScreenTexture>& spScreen : m_aspScreens) spScreen->AddChangeFlags(kScreenChangeFlags);
  return true;
}

// Through the interface's draw routine, without draw flags: no pixel shader
// an earlier interface draw left stays set.
void QdScreenBreak::Draw(QdRenderer* pkRenderer) {
  // The last time is 0 from LoadTextures until an Update brings a non-zero time, so nothing is
  // drawn before that.
  if (!QdRenderer::GetRenderer(pkRenderer) || m_fLastTime == 0.0f || m_kBreaks.empty()) return;
  for (NiPointer<NiScreenTexture>& spScreen : m_aspScreens)
    if (spScreen) Qd2DString::DrawToRenderer(pkRenderer, spScreen, 0, Qd2DString::DrawInfo());
}

void QdScreenBreak::Clear() {
  for (NiPointer<NiScreenTexture>& spScreen : m_aspScreens)
    if (spScreen) spScreen->RemoveAllScreenRects();
  m_kBreaks.clear();
}

// With the pointers dropped first, Clear has no rectangles to remove and only empties the list.
void QdScreenBreak::Release() {
  for (NiPointer<NiScreenTexture>& spScreen : m_aspScreens) spScreen = nullptr;
  Clear();
}
