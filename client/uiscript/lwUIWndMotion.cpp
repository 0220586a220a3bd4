// Move-animated windows, blinking, slide effects, roulettes, snapped forms
// and the line that alternates between the map's name and the channel.
#include "client/uiscript/lwUIWnd.h"

#include <utility>

#include "client/script/InterfaceText.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "platform/crt/Format.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// AppTime writes through the reference, and its success flag is dropped here, so seconds stays 0
// when nothing was written. ConnectedInfo checks the flag instead.
float AppSeconds() {
  float seconds = 0.0f;
  UIScriptServices().AppTime(seconds);
  return seconds;
}

// The flight of a move-animated window changed by the function; nothing for
// other windows.
template <typename Change>
void ChangeMoveState(XUI::CXUI_Wnd* window, Change change) {
  // The state is a local copy that is read, changed and written back whole. The change function
  // runs only once the window is known to be non-null, which is why InitMoveState and SetupMove
  // may use window_ inside theirs without a check of their own.
  UIMoveState state;
  if (window == nullptr || !UIScriptServices().MoveState(window, state)) return;
  change(state);
  UIScriptServices().SetMoveState(window, state);
}

// Callers must look at found before they use the state: for a null window, or one that has no
// flight, the returned state says nothing about the window.
UIMoveState MoveStateOf(XUI::CXUI_Wnd* window, bool& found) {
  UIMoveState state;
  found = window != nullptr && UIScriptServices().MoveState(window, state);
  return state;
}

// The member pointer picks start, end, modify1 or modify2, so the four point getters share one
// lookup. A window without a flight gives a default lwPoint3.
lwPoint3 MovePoint(XUI::CXUI_Wnd* window, NiPoint3 UIMoveState::*point) {
  bool found = false;
  const UIMoveState state = MoveStateOf(window, found);
  return found ? lwPoint3(state.*point) : lwPoint3();
}

// The channel line: text 710037 for channel 100, else text 460001 with the
// channel number, at most 259 characters.
std::wstring ChannelText(uint16_t channel) {
  if (channel == 100) return TTW(710037);
  std::wstring text = crt::Format(TTW(460001).c_str(), static_cast<int32_t>(channel));
  if (text.size() > 259) text.resize(259);
  return text;
}

}  // namespace

// Restarts the flight at its stored start point: percent goes back to 0, the clock starts now and
// the pause bookkeeping is cleared. The points, moveTime and pauseTime are kept.
void lwUIWnd::InitMoveState() {
  ChangeMoveState(window_, [this](UIMoveState& state) {
    state.percent = 0.0f;
    // The casts cut off the fraction, so a start of 10.9 places the window at 10.
    window_->VSetLocation(static_cast<int32_t>(state.start.x), static_cast<int32_t>(state.start.y), true);
    state.startTime = AppSeconds();
    state.paused = false;
    state.pauseStartTime = 0.0f;
    state.pausedTime = 0.0f;
  });
}

// Both tests must hold: percent is exactly 1.0, and the time since the start, less the time spent
// paused, has reached moveTime. With a start at 10.0, 0.5 spent paused and a moveTime of 2.0, the
// answer can turn true from 12.5 on.
bool lwUIWnd::IsMoveComplate() const {
  bool found = false;
  const UIMoveState state = MoveStateOf(window_, found);
  return found && state.percent == 1.0f && AppSeconds() - state.startTime - state.pausedTime >= state.moveTime;
}

bool lwUIWnd::IsMovePause() const {
  bool found = false;
  // The left side of && is evaluated first, so found is already set when it is read. Swapping the
  // operands would read it before the lookup.
  return MoveStateOf(window_, found).paused && found;
}

float lwUIWnd::GetMovePercent() const {
  bool found = false;
  const UIMoveState state = MoveStateOf(window_, found);
  return found ? state.percent : 0.0f;
}

// Gives milliseconds although SetMoveTime takes seconds: a moveTime of 1.5 comes back as 1500.
int32_t lwUIWnd::GetMoveTime() const {
  bool found = false;
  const UIMoveState state = MoveStateOf(window_, found);
  return found ? static_cast<int32_t>(state.moveTime * 1000.0f) : 0;
}

lwPoint3 lwUIWnd::GetStartPoint() const { return MovePoint(window_, &UIMoveState::start); }

lwPoint3 lwUIWnd::GetEndPoint() const { return MovePoint(window_, &UIMoveState::end); }

lwPoint3 lwUIWnd::GetModifyPoint1() const { return MovePoint(window_, &UIMoveState::modify1); }

lwPoint3 lwUIWnd::GetModifyPoint2() const { return MovePoint(window_, &UIMoveState::modify2); }

// Stores the point, z included, without moving the window or restarting the clock; InitMoveState
// does both.
void lwUIWnd::SetStartPoint(lwPoint3 point) {
  ChangeMoveState(window_, [&point](UIMoveState& state) { state.start = point(); });
}

void lwUIWnd::SetEndPoint(lwPoint3 point) {
  ChangeMoveState(window_, [&point](UIMoveState& state) { state.end = point(); });
}

// Sets both ends and the duration, places the window at the start and restarts the clock in one
// write. The arguments have no z, so the z of the stored start and end is carried over.
void lwUIWnd::SetupMove(lwPoint2 start, lwPoint2 end, float seconds) {
  ChangeMoveState(window_, [this, &start, &end, seconds](UIMoveState& state) {
    state.start = NiPoint3(static_cast<float>(start.GetX()), static_cast<float>(start.GetY()), state.start.z);
    state.end = NiPoint3(static_cast<float>(end.GetX()), static_cast<float>(end.GetY()), state.end.z);
    state.moveTime = seconds;
    window_->VSetLocation(start.GetX(), start.GetY(), true);
    state.startTime = AppSeconds();
    state.paused = false;
    state.pauseStartTime = 0.0f;
    state.pausedTime = 0.0f;
  });
}

// Turns the path round, for example for a flight back. The clock and the window's place stay as
// they are until InitMoveState starts the flight from the new start.
void lwUIWnd::SwapMovePoint() {
  ChangeMoveState(window_, [](UIMoveState& state) { std::swap(state.start, state.end); });
}

// Takes milliseconds but stores seconds, so 500 is kept as 0.5, and 0.5 is also what GetPauseTime
// returns.
void lwUIWnd::SetPauseTime(int32_t ms) {
  ChangeMoveState(window_, [ms](UIMoveState& state) { state.pauseTime = static_cast<float>(ms) / 1000.0f; });
}

float lwUIWnd::GetPauseTime() const {
  bool found = false;
  const UIMoveState state = MoveStateOf(window_, found);
  return found ? state.pauseTime : 0.0f;
}

void lwUIWnd::SetModifyPoint1(lwPoint3 point) {
  ChangeMoveState(window_, [&point](UIMoveState& state) { state.modify1 = point(); });
}

void lwUIWnd::SetModifyPoint2(lwPoint3 point) {
  ChangeMoveState(window_, [&point](UIMoveState& state) { state.modify2 = point(); });
}

void lwUIWnd::SetMoveTime(float seconds) {
  ChangeMoveState(window_, [seconds](UIMoveState& state) { state.moveTime = seconds; });
}

bool lwUIWnd::IsTwinkle() const { return window_ != nullptr && window_->Twinkle(); }

// Wipes the time and the interval as well as the flag, so a later SetTwinkle with interval 0 finds
// no earlier interval to fall back on.
void lwUIWnd::ClearTwinkleInfo() {
  if (window_ == nullptr) return;
  window_->SetTwinkle(false);
  window_->SetTwinkleInterval(0);
  window_->SetTwinkleTime(0);
}

// An interval of 0 keeps the one already set. The flag is raised last, when time and interval are
// in place.
void lwUIWnd::SetTwinkle(uint32_t time, uint32_t interval) {
  if (window_ == nullptr) return;
  window_->SetTwinkleTime(time);
  if (interval != 0) window_->SetTwinkleInterval(interval);
  window_->SetTwinkle(true);
}

bool lwUIWnd::NowTwinkleOn() const { return window_ != nullptr && window_->TwinkleLit(); }

// Does nothing unless the window itself blinks and has a parent. The search starts at the parent,
// so the window's own flag is not the one cleared; OffTwinkleSelf is for that.
void lwUIWnd::OffTwinkle() {
  if (window_ == nullptr || !window_->Twinkle() || window_->Parent() == nullptr) return;
  XUI::CXUI_Wnd* ancestor = window_->Parent();
  while (ancestor->Twinkle() && ancestor->Parent() != nullptr) ancestor = ancestor->Parent();
  ancestor->SetTwinkle(false);
}

void lwUIWnd::OffTwinkleSelf() {
  if (window_ != nullptr) window_->SetTwinkle(false);
}

void lwUIWnd::ClearRouletteInfo() {
  // IsRoulette needs this variable as an out argument; its value plays no part in clearing.
  bool hasResult = false;
  if (window_ != nullptr && UIScriptServices().IsRoulette(window_, hasResult)) UIScriptServices().ClearRoulette(window_);
}

void lwUIWnd::SetRouletteStop() {
  bool hasResult = false;
  if (window_ == nullptr || !UIScriptServices().IsRoulette(window_, hasResult)) return;
  // A roulette that has its result gets a new spin time for this window alone. Without a result
  // the stop goes to the mission roulettes as a group, and the call names no window.
  if (hasResult) {
    UIScriptServices().SetRouletteSpinTime(window_, 9.0f);
  } else {
    UIScriptServices().StopMissionRoulettes();
  }
}

void lwUIWnd::StopMissionResult() { UIScriptServices().StopMissionResult(); }

// The three effect calls are fixed states passed to SetState: 2 opens, 1 stops and 0 clears.
void lwUIWnd::Effect_Open() { SetState(2); }

void lwUIWnd::Effect_Stop() { SetState(1); }

void lwUIWnd::Effect_Clear() { SetState(0); }

void lwUIWnd::SetState(int32_t state) {
  if (window_ != nullptr) window_->SetEffectState(state);
}

// Meant to be called again and again, since a call makes at most one switch. The timer and the
// flag live in the script layer and not in the window, so windows that call this share one rhythm.
void lwUIWnd::ConnectedInfo(int32_t mapNo, int32_t interval) {
  float now = 0.0f;
  if (window_ == nullptr || !UIScriptServices().AppTime(now)) return;
  UIScriptLayerState& layer = UIScriptLayer();
  // The first call only starts the timer. With interval 5 and a first call at 100 the switch time
  // is 105: a call at 105 still does nothing, and one at 106 switches and sets the next time to
  // 111.
  if (!layer.connectedInfoStarted) {
    layer.connectedInfoStarted = true;
    layer.connectedInfoNextSwitch = now + static_cast<float>(interval);
  }
  if (now <= layer.connectedInfoNextSwitch) return;
  layer.connectedInfoNextSwitch = now + static_cast<float>(interval);
  // The flag is flipped before the text is chosen, so it tells which of the two lines is on show
  // now. Between switches the text is not touched.
  layer.connectedInfoShowsMap = !layer.connectedInfoShowsMap;
  const std::wstring text =
      layer.connectedInfoShowsMap ? BuildValueText(mapNo) : ChannelText(UIScriptServices().ConnectedChannel());
  SetStaticTextW(lwWString(text));
}

void lwUIWnd::ReLocationSnapChild() {
  if (window_ != nullptr) UIScriptServices().RelocateSnappedChildren(window_);
}
