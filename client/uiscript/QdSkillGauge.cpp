/*
 * Runs the timed bar in two steps: SetCoolTime stamps a run with the world's clock, and
 * SkillOnTick adds up frame time, turns it into progress and writes that to the window. The hold
 * is measured against the world's clock instead. The single instance keeps one run, so a new one
 * replaces the last.
 */
#include "client/uiscript/QdSkillGauge.h"

#include <algorithm>

#include "base/text/TextConvert.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

QdSkillGauge& QdSkillGauge::Instance() {
  static QdSkillGauge gauge;
  return gauge;
}

void QdSkillGauge::SetCoolTime(float seconds, const char* caption) {
  float now = 0.0f;
  if (!UIScriptServices().WorldTime(now)) return;
  start_ = now;
  end_ = now + seconds;
  holdUntil_ = end_ + 0.2f;
  elapsed_ = 0.0f;
  caption_ = caption != nullptr ? std::string(caption).substr(0, 254) : std::string();
}

void QdSkillGauge::SkillOnTick(float frameTime) {
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  float now = 0.0f;
  // Reset zeroes holdUntil_ and progress_, so the check below closes the bar in this same tick.
  if (!UIScriptServices().WorldTime(now)) Reset();
  if (holdUntil_ == 0.0f && progress_ == 0) {
    manager.Close(L"DelayBar");
    return;
  }
  XUI::CXUI_Wnd* window = manager.FindActive(L"DelayBar");
  if (window == nullptr || window->IsClosed()) window = manager.Call(L"DelayBar", false, L"");
  if (end_ != 0.0f && start_ + elapsed_ <= end_) {
    const float length = end_ - start_;
    elapsed_ = std::min(elapsed_ + frameTime, length);
    // With 0.5 s of a 2 s run elapsed this gives 1000 * 0.5 / 2 = 250; a run of length 0 goes
    // straight to 1000 instead of dividing by zero.
    progress_ = length > 0.0f ? static_cast<int32_t>(1000.0f * elapsed_ / length) : 1000;
    if (start_ + elapsed_ >= end_) start_ = end_ = elapsed_ = 0.0f;
  }
  // The 0 is still drawn in this tick; the next one finds both values 0 and closes the window.
  if (now >= holdUntil_) {
    holdUntil_ = 0.0f;
    progress_ = 0;
  }
  // Checked only after the timing, so a run goes on even when its window can't be had.
  if (window == nullptr) return;
  XUI::CXUI_Wnd* gauge = window->GetControl(L"Guage");
  if (gauge == nullptr) {
    NiLogger(9, "[SkillOnTick] Can't find Guage\n");
    return;
  }
  auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(gauge);
  if (bar == nullptr) return;
  bar->SetNow(progress_);
  bar->SetMax(1000);
  bar->VSetText(UNI(caption_));
}
