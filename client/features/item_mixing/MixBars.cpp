/*
 * Animates bars, gears and blinking images from times kept in each control's custom data. A start
 * function writes the record, and the matching advance function, called repeatedly, compares it
 * with the accumulated time and redraws. Since the state lives on the control, one control can
 * serve only one of these animations at a time.
 */
#include "client/features/item_mixing/MixBars.h"

#include "client/script/RuntimeGlobals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

// From this share on a bar counts as full: one of 2 s is done after 1.98 s.
constexpr float kFullFraction = 0.99f;
constexpr float kGearStep = 0.05f;
constexpr float kBlinkStep = 0.05f;
constexpr float kSubBarSeconds = 0.34f;
constexpr float kSubBarDelay = 0.2f;
constexpr float kSubBarStep = 0.32f;

}  // namespace

void StartMixBar(XUI::CXUI_Wnd* pkBar, float fDuration, float fStart) {
  if (pkBar == nullptr) return;
  const SMixBarRecord kRecord{fDuration, fStart};
  pkBar->SetCustomData(&kRecord, sizeof kRecord);
}

// Step 2 starts 0.2 + 0.64 = 0.84 s after fNow. Steps lie 0.32 s apart but last 0.34 s, so
// neighbours overlap slightly.
void StartMixSubBar(XUI::CXUI_Wnd* pkBar, float fNow, int iStep) {
  StartMixBar(pkBar, kSubBarSeconds, fNow + kSubBarDelay + kSubBarStep * static_cast<float>(iStep));
}

bool AdvanceMixBar(XUI::CXUI_Wnd* pkBar) {
  SMixBarRecord kRecord;
  // The zero test also guards the division below.
  if (pkBar == nullptr || !pkBar->CopyCustomDataTo(&kRecord, sizeof kRecord) || kRecord.fDuration == 0.0f) return false;
  const float fNow = RuntimeGlobals::GetAccumTime();
  if (kRecord.fStart > fNow) return false;
  float fFraction = (fNow - kRecord.fStart) / kRecord.fDuration;
  if (fFraction >= kFullFraction) fFraction = 1.0f;
  if (auto* pkAniBar = dynamic_cast<XUI::CXUI_AniBar*>(pkBar)) {
    pkAniBar->SetNow(static_cast<int32_t>(fFraction * 100.0f));
  } else {
    pkBar->SetImgSize(POINT2(pkBar->ImgSize().x, static_cast<int32_t>(static_cast<float>(pkBar->Height()) * fFraction)));
  }
  // The exact comparison is sound because the line above the drawing sets exactly 1.0f, which also
  // caps a late frame's larger value.
  return fFraction == 1.0f;
}

bool IsMixBarFull(XUI::CXUI_Wnd* pkBar) { return pkBar != nullptr && pkBar->ImgSize().y == pkBar->Height(); }

void ResetMixBar(XUI::CXUI_Wnd* pkBar) {
  if (pkBar == nullptr) return;
  pkBar->ClearCustomData();
  pkBar->SetImgSize(POINT2(pkBar->ImgSize().x, 0));
}

void StartMixGear(XUI::CXUI_Wnd* pkGear, float fNow) {
  if (pkGear != nullptr) pkGear->SetCustomData(&fNow, sizeof fNow);
}

void AdvanceMixGear(XUI::CXUI_Wnd* pkGear) {
  float fLast = 0.0f;
  if (pkGear == nullptr || !pkGear->CopyCustomDataTo(&fLast, sizeof fLast)) return;
  if (RuntimeGlobals::GetAccumTime() < fLast + kGearStep) return;
  // Steps on from the kept time, not from now, so after a slow frame the gear catches up by one
  // cell per call.
  const float fNext = fLast + kGearStep;
  pkGear->SetCustomData(&fNext, sizeof fNext);
  const XUI::SUVInfo& kUV = pkGear->UVInfo();
  // Cells count from 1: with 4 x 2 cells, 8 is followed by 9, which is past the end and becomes 1.
  const int32_t iIndex = kUV.Index + 1;
  pkGear->SetUVIndex(iIndex > kUV.U * kUV.V ? 1 : iIndex);
}

void BlinkMixImage(XUI::CXUI_Wnd* pkImage, EBlinkStep eStep) {
  if (pkImage == nullptr) return;
  const float fNow = RuntimeGlobals::GetAccumTime();
  float fLast = fNow;
  // A missing record starts at now instead of catching up from nothing.
  if (!pkImage->CopyCustomDataTo(&fLast, sizeof fLast)) pkImage->SetCustomData(&fNow, sizeof fNow);
  if (fLast + kBlinkStep >= fNow) return;
  // FromNow puts the kept time ahead: a switch at 10.00 keeps 10.05, and the next comes only after
  // 10.10. FromKeptTime with 10.00 kept and a switch at 10.06 also keeps 10.05, so it holds a 0.05
  // s pace.
  const float fNext = (eStep == EBlinkStep::FromNow ? fNow : fLast) + kBlinkStep;
  pkImage->SetCustomData(&fNext, sizeof fNext);
  pkImage->SetUVIndex(pkImage->UVInfo().Index == 1 ? 2 : 1);
}
