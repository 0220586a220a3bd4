// Gauge bars and timed bars, window times and money texts. A timed bar runs
// on the application clock: the script steps it on each tick or display,
// and it prints its time or percentage with a format the script gives. The
// format is checked against the one value it gets, so a format asking for
// anything else prints as written.
#include "client/uiscript/lwUIWnd.h"

#include <algorithm>
#include <string>

#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "rules/items/MoneyParts.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndEvent.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

// Milliseconds of the application clock, truncated.
uint32_t AppMilliseconds() {
  // Starts at zero, so the result is 0 if the service leaves the value unset.
  float seconds = 0.0f;
  UIScriptServices().AppTime(seconds);
  const float ms = seconds * 1000.0f;
  // The limits are tested before the cast, because converting a float outside the range of
  // uint32_t is undefined. 1.5 seconds gives 1500.
  return ms <= 0.0f ? 0 : ms >= 4294967295.0f ? UINT32_MAX : static_cast<uint32_t>(ms);
}

// The script's format (at most 255 characters) with one value, in a buffer
// of the size; empty when the text does not fit.
template <typename Value>
std::wstring FormatBarText(const char* format, size_t buffer, const Value& value) {
  std::wstring wideFormat = UNI(format);
  if (wideFormat.size() > 255) wideFormat.resize(255);
  const std::wstring text = crt::Format(wideFormat.c_str(), value);
  // The size counts a place for the terminator: with a buffer of 50, a text of 49 characters
  // passes and one of 50 comes out empty.
  return text.size() < buffer ? text : std::wstring();
}

}  // namespace

// One step of a timed bar: measures the elapsed time, fires the due event, closes the parent if
// needed and otherwise moves the gauge. The window must be a gauge bar, which both callers check
// first. After false the bar may be gone, so a caller must return without touching it.
bool lwUIWnd::RunBarTimer(uint32_t& elapsed) {
  auto* bar = As<XUI::CXUI_AniBar>();
  const uint32_t max = static_cast<uint32_t>(std::max(bar->Max(), 0));
  // Capped at the maximum: with a maximum of 5000 and a start at 12000, a clock of 14500 gives
  // 2500 and a clock of 20000 gives 5000.
  elapsed = std::min(AppMilliseconds() - bar->StartTime(), max);
  // The event's script may destroy the bar: nothing of it is touched then.
  const uint32_t generation = ScriptBorrowRegistry::Enter(bar);
  // Compares only the number registered for the address and never reads through the pointer, so it
  // can be called after the bar is destroyed.
  const auto destroyed = [bar, generation] { return ScriptBorrowRegistry::Generation(bar) != generation; };
  // A close time other than 0 replaces the full-bar handling: ON_BAR_FULL is not fired while it is
  // set, whatever the bar's type.
  if (bar->CloseTime() != 0) {
    if (elapsed >= bar->CloseTime()) {
      bar->FireEvent(XUI::ON_BAR_CLOSE);
      if (destroyed()) return false;
      bar->SetFullFired(true);
      // A bar without a parent gives a nil value here, whose Close does nothing.
      lwUIWnd(bar->Parent()).Close();
      return false;
    }
  } else if (elapsed >= max && !bar->FullFired()) {
    // Fired once per run: the flag set below blocks it on later steps until SetStartTime clears
    // it.
    bar->FireEvent(XUI::ON_BAR_FULL);
    if (destroyed()) return false;
    bar->SetFullFired(true);
    // Type 1 closes its parent when full. Other types stay open and keep showing the full value.
    if (bar->BarType() == 1) {
      lwUIWnd(bar->Parent()).Close();
      return false;
    }
  }
  bar->SetNow(static_cast<int32_t>(elapsed));
  return true;
}

void lwUIWnd::BarMax(int32_t max) {
  if (auto* bar = As<XUI::CXUI_AniBar>()) bar->SetMax(max);
}

void lwUIWnd::BarNow(int32_t value) {
  if (auto* bar = As<XUI::CXUI_AniBar>()) bar->SetNow(value);
}

int32_t lwUIWnd::GetBarMax() const {
  const auto* bar = As<XUI::CXUI_AniBar>();
  return bar != nullptr ? bar->Max() : 0;
}

int32_t lwUIWnd::GetBarNow() const {
  const auto* bar = As<XUI::CXUI_AniBar>();
  return bar != nullptr ? bar->Now() : 0;
}

int32_t lwUIWnd::GetBarCurrent() const {
  const auto* bar = As<XUI::CXUI_AniBar>();
  return bar != nullptr ? bar->Current() : 0;
}

// Without the time shown, the null format still runs the timer with its events and closing, and
// the bar's text is emptied.
void lwUIWnd::DisplayTimeBar(bool showTime) { DisplayTimeBarMsg(showTime ? "%.2f" : nullptr, showTime); }

void lwUIWnd::DisplayTimeBarMsg(const char* format, bool asFloat) {
  auto* bar = As<XUI::CXUI_AniBar>();
  uint32_t elapsed = 0;
  if (bar == nullptr || !RunBarTimer(elapsed)) return;
  std::wstring text;
  if (format != nullptr) {
    // Type 1 counts down and the others count up: with a maximum of 5000 and 1200 elapsed, type 1
    // shows 3800 and another type 1200.
    const uint32_t value = bar->BarType() == 1 ? static_cast<uint32_t>(bar->Max()) - elapsed : elapsed;
    if (asFloat) {
      text = FormatBarText(format, 256, static_cast<double>(value) / 1000.0);
    } else {
      // Whole seconds are rounded up, so a countdown reaches 0 only when no time is left: 3800
      // gives 4, 3000 gives 3.
      text = FormatBarText(format, 256, static_cast<int32_t>(value / 1000 + (value % 1000 != 0 ? 1 : 0)));
    }
  }
  bar->VSetText(text);
}

void lwUIWnd::DisplayPerBarMsg(const char* format, int32_t step, bool asFloat) {
  auto* bar = As<XUI::CXUI_AniBar>();
  if (bar == nullptr) return;
  // Leaves before the timer step, so a bar with maximum 0 fires no event and closes nothing here,
  // and the percentage is never divided by 0.
  if (bar->Max() == 0) {
    bar->VSetText(format != nullptr ? FormatBarText(format, 50, 0) : std::wstring());
    return;
  }
  uint32_t elapsed = 0;
  if (!RunBarTimer(elapsed)) return;
  std::wstring text;
  if (format != nullptr) {
    // A step of 0 counts as 1: the percentage is never divided by 0. The
    // value is cut to a multiple of the step before the percentage is taken
    // (a negative step's sign cancels); products come before the division
    // by the maximum, so whole percentages come out whole in single
    // precision.
    const int64_t unit = step != 0 ? step : 1;
    const int64_t value = bar->BarType() == 1 ? static_cast<int64_t>(bar->Max()) - elapsed : elapsed;
    const float max = static_cast<float>(bar->Max());
    if (asFloat) {
      const float percent = static_cast<float>(value) / static_cast<float>(unit) * static_cast<float>(unit) * 100.0f / max;
      text = FormatBarText(format, 50, static_cast<double>(percent));
    } else {
      // The integer division does the cutting: 1250 with a step of 500 becomes 1000, which of a
      // maximum of 3000 prints as 33.
      const float cut = static_cast<float>(value / unit * unit);
      text = FormatBarText(format, 50, static_cast<int32_t>(cut * 100.0f / max));
    }
  }
  bar->VSetText(text);
}

// Begins a new run of a timed bar, with the maximum as its length in milliseconds. It drops an
// earlier close time and lets the full event fire again, so SetCloseTime has to come after it.
void lwUIWnd::SetStartTime(int32_t max) {
  auto* bar = As<XUI::CXUI_AniBar>();
  if (bar == nullptr) return;
  bar->SetStartTime(AppMilliseconds());
  bar->SetCloseTime(0);
  bar->SetFullFired(false);
  bar->SetNow(0);
  bar->SetCurrent(0);
  bar->SetMax(max);
}

void lwUIWnd::SetCloseTime(int32_t ms) {
  auto* bar = As<XUI::CXUI_AniBar>();
  if (bar == nullptr) {
    NiLogger(9, "[SetCloseTime] Can't find pWnd\n");
    return;
  }
  const int64_t elapsed = static_cast<uint32_t>(AppMilliseconds() - bar->StartTime());
  const int64_t remaining = static_cast<int64_t>(bar->Max()) - elapsed;
  // The close time counts from the bar's start and never lies past its maximum, since RunBarTimer
  // caps the elapsed time there and could not reach a later one. With a maximum of 10000 and 4000
  // elapsed, 2000 ms gives 6000, while 9000 ms gives 10000.
  const int64_t close = elapsed + (remaining > ms ? static_cast<int64_t>(ms) : remaining);
  // A result of 0 means no close time to RunBarTimer, so the bar then follows the full-bar
  // handling.
  bar->SetCloseTime(static_cast<uint32_t>(std::clamp<int64_t>(close, 0, UINT32_MAX)));
}

void lwUIWnd::SetBarReverse(bool reverse) {
  if (auto* bar = As<XUI::CXUI_AniBar>()) bar->SetReverse(reverse);
}

// Shows the last attacked unit on this bar: ability 101 as the value, 7003 as the maximum and the
// unit's name as the text. If the unit is not found or its ability 101 is not above 0, the given
// window is closed instead. When this window is no bar, that window stays open.
bool lwUIWnd::SetLastTargetInfo(lwUIWnd closeOnMiss) {
  auto* bar = As<XUI::CXUI_AniBar>();
  if (bar == nullptr) {
    LogNoSelf("SetLastTargetInfo");
    return false;
  }
  CUnit* unit = nullptr;
  if (UIScriptServices().FindPilot(UIScriptLayer().lastAttackTarget, unit) && unit != nullptr && unit->GetAbil(101) > 0) {
    bar->SetNow(unit->GetAbil(101));
    bar->SetMax(unit->GetAbil(7003));
    bar->VSetText(unit->GetName());
    return true;
  }
  if (!closeOnMiss.IsNil()) closeOnMiss.Close();
  return false;
}

uint32_t lwUIWnd::GetAliveTime() const {
  if (window_ == nullptr) {
    LogNoSelf("GetAliveTime");
    return 0;
  }
  return window_->AliveTime();
}

uint32_t lwUIWnd::GetLiveTime(bool seconds) const {
  if (window_ == nullptr) return 0;
  // Unsigned subtraction stays right when the millisecond counter wraps: called at 4294967000 and
  // read at 704, it gives 1000.
  const uint32_t ms = Kt::TimeGetTime() - window_->CalledTime();
  return seconds ? ms / 1000 : ms;
}

uint32_t lwUIWnd::GetTickInterval() const {
  if (window_ == nullptr) {
    LogNoSelf("GetTickInterval");
    return 0;
  }
  return window_->TickInterval();
}

// The type is used twice: here it picks the amount, and in DrawMoneyByValue it picks the part of
// that amount to print. Unlisted types read ability 513. Without a player nothing is drawn, not
// even the guild money of type 6.
void lwUIWnd::DrawMoney(int32_t type) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return;
  int64_t amount = 0;
  switch (type) {
    case 4:
      amount = player->GetAbil64(570);
      break;
    case 5:
      amount = player->GetAbil64(600);
      break;
    case 6:
      amount = UIScriptServices().GuildMoney();
      break;
    default:
      amount = player->GetAbil64(513);
      break;
  }
  DrawMoneyByValue(type, amount);
}

void lwUIWnd::DrawMoneyByValue(int32_t type, int64_t amount) {
  if (window_ == nullptr) {
    LogNoSelf("DrawMoneyByValue");
    return;
  }
  // Prints one part of the amount as plain digits, without separators, so a full money display
  // takes one window for each part.
  window_->VSetText(std::to_wstring(GetMoneyPart(type, amount)));
}

void lwUIWnd::DrawEmoticonMoney() {
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (window_ == nullptr || player == nullptr) return;
  // Uses the same ability as DrawMoney's default case, but the whole amount becomes one text
  // instead of a single part.
  window_->VSetText(UIScriptServices().CoinMoneyText(player->GetAbil64(513)));
}

void lwUIWnd::SetAliveTime(int32_t ms) {
  if (window_ == nullptr) {
    LogNoSelf("SetAliveTime");
    return;
  }
  // The cast keeps the bits, so 1500 stays 1500 and -1 arrives as 4294967295.
  window_->SetAliveTime(static_cast<uint32_t>(ms));
}

void lwUIWnd::SetTickInterval(int32_t ms) {
  if (window_ == nullptr) {
    LogNoSelf("SetTickInterval");
    return;
  }
  window_->SetTickInterval(static_cast<uint32_t>(ms));
}

void lwUIWnd::RefreshCalledTime() {
  if (window_ == nullptr) {
    LogNoSelf("RefreshCalledTime");
    return;
  }
  window_->RefreshCalledTime();
}

void lwUIWnd::RefreshLastTickTime() {
  if (window_ == nullptr) {
    LogNoSelf("RefreshLastTickTime");
    return;
  }
  window_->RefreshLastTickTime();
}
