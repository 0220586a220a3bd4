// A full-screen picture over the world: a tinted white image or a texture,
// static, fading its alpha, or switching between two pictures. Scripts use
// it for fades and flashes; the map move and the effect-time warning too.
#include <algorithm>

#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

const char* const kWhiteTexture = "../Data/6_UI/whitebg.tga";
// Passed to AddChangeFlags whenever a rectangle is added or its colour is changed in place.
constexpr uint16_t kAllChanges = 15;

// Unpacks red, green and blue from the low three bytes and ignores the top byte, because the alpha
// comes from the argument. 0xFF8000 with alpha 0.5 gives about (1.0, 0.502, 0.0, 0.5).
NiColorA ColorOf(uint32_t uiColor, float fAlpha) {
  return NiColorA(static_cast<float>((uiColor >> 16) & 0xFF) / 255.0f, static_cast<float>((uiColor >> 8) & 0xFF) / 255.0f,
                  static_cast<float>(uiColor & 0xFF) / 255.0f, fAlpha);
}

// One screen-sized rectangle of the texture in the colour; null without a
// texture.
NiScreenTexture* MakeFilterImage(const std::string& kTexture, const NiColorA& kColor) {
  QdWorldServices& kServices = QdWorldServices::Get();
  uint32_t uiWidth = 0;
  uint32_t uiHeight = 0;
  if (!kServices.GetScreenSize(uiWidth, uiHeight)) {
    client::AssertLine("QdWorld::SetShowWorldFocusFilter", __LINE__, "pkRenderer");
    return nullptr;
  }
  NiTexture* pkTexture = kServices.LoadTexture(kTexture);
  if (pkTexture == nullptr) return nullptr;
  // Either option doubles the rectangle, and both together still double it only once: 1920x1080
  // becomes 3840x2160.
  if (kServices.GetGraphicOption("ANTI_ALIAS") == 1 || kServices.GetGraphicOption("GLOW_EFFECT") == 1) {
    uiWidth *= 2;
    uiHeight *= 2;
  }
  NiScreenTexture* pkImage = new NiScreenTexture(pkTexture);
  if (NiTexturingProperty* pkProperty = pkImage->GetTexturingProperty()) {
    if (NiTexturingProperty::Map* pkBase = pkProperty->GetBaseMap()) {
      pkBase->SetClampMode(NiTexturingProperty::WRAP_S_WRAP_T);
    }
  }
  pkImage->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  // The rectangle takes 16-bit sizes, so a larger value is held at 65535 instead of wrapping to a
  // small one in the cast.
  pkImage->AddScreenRect(0, 0, static_cast<uint16_t>(std::min<uint32_t>(uiWidth, 0xFFFF)),
                         static_cast<uint16_t>(std::min<uint32_t>(uiHeight, 0xFFFF)), 0, 0, kColor);
  pkImage->AddChangeFlags(kAllChanges);
  return pkImage;
}

}  // namespace

// Besides dropping the pictures and timing, this turns the text and background drawing back on,
// since a fade at full alpha may have switched them off. Each way of starting a filter comes
// through here first, so an interrupted fade can't leave the world hidden.
void QdWorld::ResetWorldFocusFilter() {
  m_spFocusFilter = nullptr;
  m_spFocusFilterFrom = nullptr;
  m_spFocusFilterTo = nullptr;
  m_kFocusFilterInfo = SFocusFilterInfo();
  SetDrawWorldText(true);
  SetDrawBG(true);
}

// Sets no start time or duration after the reset. UpdateFocusFilter skips a filter where either is
// zero, and that is what keeps this picture static.
void QdWorld::SetShowWorldFocusFilter(bool bOn, const std::string& kTexture, float fAlpha) {
  ResetWorldFocusFilter();
  if (bOn) m_spFocusFilter = MakeFilterImage(kTexture, NiColorA(1.0f, 1.0f, 1.0f, fAlpha));
}

void QdWorld::StartFocusFade(const std::string& kTexture, const NiColorA& kColor, float fStartAlpha, float fEndAlpha,
                             float fDuration, bool bResetAtEnd, bool bBehindObjects, bool bKeepWorld) {
  // The reset replaces the whole m_kFocusFilterInfo, so it has to run before the fields are
  // filled.
  ResetWorldFocusFilter();
  m_kFocusFilterInfo.fStartAlpha = fStartAlpha;
  m_kFocusFilterInfo.fEndAlpha = fEndAlpha;
  m_kFocusFilterInfo.fDuration = fDuration;
  m_kFocusFilterInfo.bResetAtEnd = bResetAtEnd;
  m_kFocusFilterInfo.bBehindObjects = bBehindObjects;
  m_kFocusFilterInfo.bKeepWorld = bKeepWorld;
  m_kFocusFilterInfo.fStartTime = QdWorldServices::Get().GetEngineSeconds();
  // The start alpha replaces whatever alpha the colour came with, so the first frame matches the
  // start of the fade.
  NiColorA kStart = kColor;
  kStart.a = fStartAlpha;
  m_spFocusFilter = MakeFilterImage(kTexture, kStart);
}

void QdWorld::SetShowWorldFocusFilter(uint32_t uiColor, float fStartAlpha, float fEndAlpha, float fDuration,
                                      bool bResetAtEnd, bool bBehindObjects, bool bKeepWorld) {
  StartFocusFade(kWhiteTexture, ColorOf(uiColor, fStartAlpha), fStartAlpha, fEndAlpha, fDuration, bResetAtEnd,
                 bBehindObjects, bKeepWorld);
}

void QdWorld::SetShowWorldFocusFilter(const std::string& kTexture, float fStartAlpha, float fEndAlpha, float fDuration,
                                      bool bResetAtEnd, bool bBehindObjects, bool bKeepWorld) {
  StartFocusFade(kTexture, NiColorA(1.0f, 1.0f, 1.0f, fStartAlpha), fStartAlpha, fEndAlpha, fDuration, bResetAtEnd,
                 bBehindObjects, bKeepWorld);
}

// Alternates two pictures by time instead of changing an alpha; each keeps the alpha of its own
// colour.
void QdWorld::StartFocusSwitch(const std::string& kTextureA, const NiColorA& kColorA, const std::string& kTextureB,
                               const NiColorA& kColorB, float fDuration, float fPeriod) {
  ResetWorldFocusFilter();
  m_kFocusFilterInfo.fDuration = fDuration;
  m_kFocusFilterInfo.fSwitchPeriod = fPeriod;
  m_kFocusFilterInfo.fStartTime = QdWorldServices::Get().GetEngineSeconds();
  m_spFocusFilterFrom = MakeFilterImage(kTextureA, kColorA);
  // m_spFocusFilter is set only once both pictures exist. If either texture is missing it stays
  // null, and updating and drawing then do nothing.
  if (m_spFocusFilterFrom == nullptr) return;
  m_spFocusFilterTo = MakeFilterImage(kTextureB, kColorB);
  if (m_spFocusFilterTo == nullptr) return;
  m_spFocusFilter = m_spFocusFilterFrom;
}

void QdWorld::SetShowWorldFocusFilter(uint32_t uiColorA, uint32_t uiColorB, float fAlphaA, float fAlphaB,
                                      float fDuration, float fPeriod) {
  StartFocusSwitch(kWhiteTexture, ColorOf(uiColorA, fAlphaA), kWhiteTexture, ColorOf(uiColorB, fAlphaB), fDuration,
                   fPeriod);
}

void QdWorld::SetShowWorldFocusFilter(const std::string& kTextureA, const std::string& kTextureB, float fAlphaA,
                                      float fAlphaB, float fDuration, float fPeriod) {
  StartFocusSwitch(kTextureA, NiColorA(1.0f, 1.0f, 1.0f, fAlphaA), kTextureB, NiColorA(1.0f, 1.0f, 1.0f, fAlphaB),
                   fDuration, fPeriod);
}

// The alpha of the picture now shown: during a fade the value last written by UpdateFocusFilter,
// during a switch that of the current picture, and 0 with no picture.
float QdWorld::GetWorldFocusFilterAlpha() const {
  if (m_spFocusFilter == nullptr || m_spFocusFilter->GetNumScreenRects() == 0) return 0.0f;
  return m_spFocusFilter->GetScreenRect(0).m_kColor.a;
}

bool QdWorld::IsEndShowWorldFocusFilter() const {
  const SFocusFilterInfo& kInfo = m_kFocusFilterInfo;
  // With no picture, or with a zero start time or duration, there is nothing to wait for, so the
  // answer is true.
  if (m_spFocusFilter == nullptr || kInfo.fStartTime == 0.0f || kInfo.fDuration == 0.0f) return true;
  // Reaching the end exactly counts as ended: started at 10 with duration 2, it is true from 12
  // on. UpdateFocusFilter resets only after 12.
  return !(kInfo.fStartTime + kInfo.fDuration > QdWorldServices::Get().GetEngineSeconds());
}

void QdWorld::MapMoveCompleteFade() {
  const SMapMoveFade& kFade = m_kMapMoveCompleteFade;
  if (kFade.fTime <= 0.0f) return;
  // Fading in runs the alpha from 1 to 0, fading out from 0 to 1. Nothing resets at the end, so a
  // finished fade out keeps covering the world until another filter or a reset replaces it.
  SetShowWorldFocusFilter(kFade.uiColor, kFade.bFadeIn ? 1.0f : 0.0f, kFade.bFadeIn ? 0.0f : 1.0f, kFade.fTime, false,
                          false, false);
}

void QdWorld::UpdateFocusFilter() {
  const SFocusFilterInfo& kInfo = m_kFocusFilterInfo;
  if (m_spFocusFilter == nullptr || kInfo.fStartTime == 0.0f || kInfo.fDuration == 0.0f) return;
  const float fElapsed = QdWorldServices::Get().GetEngineSeconds() - kInfo.fStartTime;
  // Without bResetAtEnd a finished fade goes on below, where the clamp holds it at its end alpha.
  if (fElapsed > kInfo.fDuration && kInfo.bResetAtEnd) {
    ResetWorldFocusFilter();
    return;
  }
  // A period other than zero marks a switch. With a period of 0.5, 0.7 seconds is turn 1 and shows
  // the second picture; 1.2 seconds is turn 2 and shows the first again.
  if (kInfo.fSwitchPeriod != 0.0f) {
    const int64_t iTurn = static_cast<int64_t>(fElapsed / kInfo.fSwitchPeriod);
    m_spFocusFilter = iTurn % 2 == 0 ? m_spFocusFilterFrom : m_spFocusFilterTo;
    return;
  }
  // std::clamp needs its bounds in order, and a fade may run downwards. From 1 to 0 over 2
  // seconds, the alpha at 0.5 seconds is 0.75, and late frames stay at 0.
  const float fLow = std::min(kInfo.fStartAlpha, kInfo.fEndAlpha);
  const float fHigh = std::max(kInfo.fStartAlpha, kInfo.fEndAlpha);
  const float fAlpha =
      std::clamp(kInfo.fStartAlpha + (kInfo.fEndAlpha - kInfo.fStartAlpha) / kInfo.fDuration * fElapsed, fLow, fHigh);
  // At full alpha the picture hides the world, so text and background are not drawn unless
  // bKeepWorld asks for them.
  const bool bDrawWorld = kInfo.bKeepWorld || fAlpha != 1.0f;
  SetDrawWorldText(bDrawWorld);
  SetDrawBG(bDrawWorld);
  if (m_spFocusFilter->GetNumScreenRects() == 0) return;
  NiScreenTexture::ScreenRect& kRect = m_spFocusFilter->GetScreenRect(0);
  // Change flags are raised only when the alpha differs, so a fade holding its end value marks
  // nothing as changed.
  if (kRect.m_kColor.a != fAlpha) {
    kRect.m_kColor.a = fAlpha;
    m_spFocusFilter->AddChangeFlags(kAllChanges);
  }
}

void QdWorld::DrawFocusFilter(QdRenderer* pkRenderer) {
  NiRenderer* pkDevice = pkRenderer != nullptr ? static_cast<NiRenderer*>(pkRenderer->GetRenderer()) : nullptr;
  if (m_spFocusFilter != nullptr && pkDevice != nullptr) m_spFocusFilter->Draw(pkDevice);
}

void QdWorld::SetDrawBG(bool bDraw) { QdWorldServices::Get().CallWithFlag("SetDrawBG", bDraw); }

void QdWorld::SetDrawWorldText(bool bDraw) { QdWorldServices::Get().CallWithFlag("SetDrawWorldText", bDraw); }
