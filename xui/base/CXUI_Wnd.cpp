/*
 * Runs a window's life: it is called, ticked, closed and taken down, and each stage reaches its
 * children and its event scripts. Scripts may change the tree while it is being walked, so walks
 * that can run them go over a snapshot, and removed children are unlinked first and then handed to
 * WndDisposal. Focus, hover, capture and the list of unique types live in Globals(), so a window
 * that goes must clear its own traces there. Ticks drive the blinking and the alive time, both
 * measured against wrapping millisecond counters.
 */
#include "xui/base/CXUI_Wnd.h"

#include <algorithm>

#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "xui/ToUpper.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_HotKeyModifier.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/manager/CXUI_MediaPlayer_Base.h"
#include "xui/text/CXUI_2DString.h"

namespace XUI {

CXUI_Wnd::CXUI_Wnd() : calledTime_(Kt::TimeGetTime()), timeStamp_(calledTime_) {
  VSetLocation3(0, 0, 0, true);
  SetSize(0, 0, true);
  SetEffectState(0);
}

// Virtual calls made from here reach this class's versions, since the derived part is already
// gone. After TakeDown closed_ is set, so the window does not close a second time.
CXUI_Wnd::~CXUI_Wnd() {
  VRemoveAllChild(closed_);
  ReleaseImage();
  if (offscreenSurface_ != 0 && Globals().resourceManager != nullptr) {
    Globals().resourceManager->ReleaseResource(offscreenSurface_);
  }
  if (!closed_) Close(false);
  DeleteTextObject();
  // A window taken down told the script layer then, once.
  LetGo(!disposed_);
}

// disposed_ is set first so that a parent's VisitChildren skips this window from now on.
// eventsEnded_ comes only after Close, because FireEvent would otherwise swallow ON_CLOSE.
void CXUI_Wnd::TakeDown() {
  disposed_ = true;
  VRemoveAllChild(closed_);
  if (!closed_) Close(false);
  eventsEnded_ = true;
  LetGo(true);
}

void CXUI_Wnd::LetGo(bool tellScripts) {
  CXUI_Globals& g = Globals();
  if (g.mouseOver == this) g.mouseOver = nullptr;
  if (g.focused == this) g.focused = nullptr;
  if (g.captured == this) g.captured = nullptr;
  if (tellScripts && g.windowDestroyedHook != nullptr) g.windowDestroyedHook(this);
}

int32_t CXUI_Wnd::VType() const { return 0; }

void CXUI_Wnd::VClose() { Close(true); }

CXUI_Wnd* CXUI_Wnd::VClone() { return nullptr; }

bool CXUI_Wnd::VIsVisible() const { return visible_; }

bool& CXUI_Wnd::VVisibleFlag() { return visible_; }

bool CXUI_Wnd::VIsEditFocus() const { return false; }

bool CXUI_Wnd::VQueryChildren(bool flag) {
  return VisitChildren([flag](CXUI_Wnd* child) { return child->VQueryChildren(flag); });
}

void CXUI_Wnd::VUpWheal() {}

void CXUI_Wnd::VDownWheal() {}

void CXUI_Wnd::VSetMouseDown(bool down) { mouseDown_ = down; }

bool CXUI_Wnd::VIsVisibleAll() const {
  if (!visible_) return false;
  return parent_ == nullptr || parent_->VIsVisibleAll();
}

void CXUI_Wnd::VVisible(bool show) {
  if (show != visible_) SetInvalidate(true);
  // A window shown takes the focus unless it has it; an edit of its own that
  // its call focused keeps it only when the edit keeps its focus
  // (EDIT_DONT_LOSTFOCUS) or the window takes none (NO_FOCUS).
  if (show && !visible_ && Globals().focused != this) VFocus(this);
  // Set last, because the tests above compare with the old state.
  visible_ = show;
}

void CXUI_Wnd::SetInvalidate(bool up) {
  invalidate_ = true;
  if (!up) return;
  for (CXUI_Wnd* w = parent_; w != nullptr; w = w->parent_) w->invalidate_ = true;
}

void CXUI_Wnd::DeleteTextObject() {
  delete textObject_;
  textObject_ = nullptr;
}

// --- Focus -----------------------------------------------------------------

CXUI_Wnd* CXUI_Wnd::VFocus(CXUI_Wnd* window) {
  // Returns the previous holder, whether or not the focus moved. A null window clears the focus,
  // but a holder with keepFocus_ keeps it even then. The old window must lose the focus before
  // g.focused changes, since VLoseFocus returns at once for a window that is not the focused one.
  CXUI_Globals& g = Globals();
  if (window != nullptr && window->noFocus_) return g.focused;
  CXUI_Wnd* old = g.focused;
  if (old == window) return old;
  const bool keep = old != nullptr && old->keepFocus_;
  if (old != nullptr && !keep) old->VLoseFocus(false);
  if (!keep) g.focused = window;
  if (window != nullptr) FireEvent(ON_GET_FOCUS);
  return old;
}

void CXUI_Wnd::VLoseFocus(bool toParent) {
  CXUI_Globals& g = Globals();
  if (g.focused != this) return;
  // Cleared before the event, so that this assignment cannot wipe a focus the script sets.
  g.focused = nullptr;
  if (!FireEvent(ON_LOSE_FOCUS) && parent_ != nullptr && toParent) parent_->VLoseFocus(true);
  VSetMouseDown(false);
  if (IsMouseOver()) {
    g.mouseOver = nullptr;
    FireEvent(ON_MOUSE_OUT);
  }
}

// --- Calling and closing -----------------------------------------------------

void CXUI_Wnd::VOnCall() {
  const uint32_t now = Kt::TimeGetTime();
  SetClosed(false);
  calledTime_ = now;
  lastTickTime_ = now;
  FireEvent(ON_CALL);
  SetAlpha(0.2f);
  CXUI_Globals& g = Globals();
  if (hideOthers_ && g.manager != nullptr) g.manager->HideOthers(false);
  VisitChildren([](CXUI_Wnd* child) {
    child->VOnCall();
    return false;
  });
  SetInvalidateFlag(true);
  // Comes after ON_CALL because state 2 takes the current location as the slide's target, and the
  // script may have moved the window.
  if (effect_ != 0) SetEffectState(2);
  if (g.windowCalledHook != nullptr) {
    WndDisposal::Busy busy;
    g.windowCalledHook(this, 1);
  }
  ApplyTypingEffect();
  if (g.mediaPlayer != nullptr) g.mediaPlayer->VPlayByID(callSound_);
}

// Nothing here tests closed_, so a second call repeats the event and the sound; the destructor and
// TakeDown test it first. ON_CLOSE runs when the window is already marked closed and its children
// have had their VOnClose.
void CXUI_Wnd::Close(bool unregisterUnique) {
  if (unregisterUnique) UnregisterUniqueType(uniqueType_);
  VVisible(false);
  SetClosed(true);
  timeStamp_ = Kt::TimeGetTime();
  VOnClose();
  FireEvent(ON_CLOSE);
  if (Globals().mediaPlayer != nullptr) Globals().mediaPlayer->VPlayByID(closeSound_);
  DeleteTextObject();
}

void CXUI_Wnd::VOnClose() {
  CXUI_Globals& g = Globals();
  if (hideOthers_ && g.manager != nullptr) g.manager->RestoreHidden();
  // Children get VOnClose only: their closed_ stays as it was and their ON_CLOSE does not fire
  // here.
  VisitChildren([](CXUI_Wnd* child) {
    child->VOnClose();
    return false;
  });
  if (g.focused == this) VLoseFocus(false);
  if (deleteTemporaryChildren_) DeleteTemporaryChildren();
}

// --- Tick and effects ----------------------------------------------------------

bool CXUI_Wnd::VTick(uint32_t now) {
  if (closed_) {
    VSetMouseDown(false);
    VVisible(false);
    return false;
  }
  if (!visible_) return false;
  // The signed difference survives a counter wrap: called at 0xFFFFFF00 with 0x200 to live, the
  // end is 0x100, and a tick at 0x101 gives 1 and ends it. A hovering mouse holds the end off
  // unless aliveIgnoresMouse_ is set.
  if (aliveTime_ != 0 && (aliveIgnoresMouse_ || !IsMouseOver()) &&
      static_cast<int32_t>(now - (calledTime_ + aliveTime_)) > 0) {
    FireEvent(ON_ALIVE_TIME_END);
    if (parent_ != nullptr) {
      // A child is hidden, not closed. Without the zero it would expire again on the first tick
      // after being shown, as calledTime_ is still the old one.
      aliveTime_ = 0;
      VVisible(false);
    } else {
      VClose();
    }
    return true;
  }
  RefreshOwnRect();
  // Returning here holds back the children too, as they are ticked from this window. With a
  // tickTime_ of 0 the test never holds, so every call goes on.
  if (now - lastTickTime_ < tickTime_) return false;
  BlinkStep(now);
  VisitChildren([now](CXUI_Wnd* child) {
    child->VTick(now);
    return false;
  });
  FireEvent(ON_TICK);
  // Stepping by the period keeps the rhythm: with 100 ms and a last tick at 1000, a tick at 1130
  // stores 1100, so the next is due at 1200, not 1230. After a long pause the missed ticks are
  // made up, one per call.
  lastTickTime_ = tickTime_ != 0 ? lastTickTime_ + tickTime_ : now;
  return true;
}

void CXUI_Wnd::RefreshCalledTime() { calledTime_ = Kt::TimeGetTime(); }

void CXUI_Wnd::RefreshLastTickTime() { lastTickTime_ = Kt::TimeGetTime(); }

void CXUI_Wnd::SetEffectState(int32_t state) {
  if (state == effectState_) return;
  if (state == 2) {
    // The resting place must be saved before the window jumps to its starting edge: the right
    // screen edge for effect 1, just off the left one for effect 2. From state 1 the target
    // already held stands.
    if (effectState_ != 1) effectTarget_ = location_;
    if (effect_ == 1) VSetLocation(Globals().ScreenExtent().x, location_.y, true);
    if (effect_ == 2) VSetLocation(-Width(), location_.y, true);
  }
  effectState_ = state;
}

void CXUI_Wnd::EffectStep() {
  if (effectState_ != 2) return;
  if (effect_ == 1) {
    VSetLocation(location_.x - speed_, location_.y, true);
    // Still short of the target, so the slide goes on. From 1024 to 1000 at speed 10 it passes
    // 1014 and 1004, then reaches 994 and is set back to exactly 1000 below.
    if (effectTarget_.x < location_.x) return;
  } else if (effect_ == 2) {
    VSetLocation(location_.x + speed_, location_.y, true);
    if (effectTarget_.x > location_.x) return;
  } else {
    effectState_ = 0;
    return;
  }
  VSetLocation(effectTarget_.x, effectTarget_.y, true);
  effectState_ = 0;
}

void CXUI_Wnd::SetTwinkle(bool on) {
  twinkle_ = on;
  SetTwinkleStartTime(on ? Kt::TimeGetTime() : 0);
  if (!on) clickedWhileTwinkling_ = false;
  for (CXUI_Wnd* child : children_) child->SetTwinkle(on);
}

void CXUI_Wnd::SetTwinkleTime(uint32_t ms) {
  twinkleTime_ = ms;
  for (CXUI_Wnd* child : children_) child->SetTwinkleTime(ms);
}

void CXUI_Wnd::SetTwinkleInterval(uint32_t ms) {
  twinkleInterval_ = ms;
  for (CXUI_Wnd* child : children_) child->SetTwinkleInterval(ms);
}

void CXUI_Wnd::SetTwinklePhase(bool lit) {
  if (lit != twinkleLit_) SetInvalidate(true);
  twinkleLit_ = lit;
}

void CXUI_Wnd::BlinkStep(uint32_t now) {
  if (!twinkle_) return;
  if (clickedWhileTwinkling_) {
    clickedWhileTwinkling_ = false;
    // A click on one window stops the whole group: the climb ends at the topmost ancestor in an
    // unbroken line of twinkling ones, and SetTwinkle passes down from there.
    CXUI_Wnd* w = this;
    while (w->parent_ != nullptr && w->parent_->twinkle_) w = w->parent_;
    w->SetTwinkle(false);
    return;
  }
  const uint32_t elapsed = now - twinkleStart_;
  if (elapsed < twinkleTime_) {
    // An interval of 0 blinks as fast as an interval of 1.
    const uint32_t interval = std::max<uint32_t>(twinkleInterval_, 1);
    // Even intervals are lit: at 1000 ms, 0 to 999 is lit and 1000 to 1999 dark.
    SetTwinklePhase((elapsed / interval) % 2 == 0);
  } else {
    SetTwinkle(false);
    SetTwinklePhase(false);
  }
}

// --- Children --------------------------------------------------------------

bool CXUI_Wnd::VRegistChild(CXUI_Wnd* child) { return AddChild(child); }

bool CXUI_Wnd::AddChild(CXUI_Wnd* child) {
  // Ids are unique among siblings, so a second child with an empty id is refused too. On false the
  // child is not stored or changed and stays with the caller.
  if (child == nullptr || GetControl(child->id_) != nullptr) return false;
  child->alphaAnimation_ = alphaAnimation_;
  // ON_CREATE and VAlign can already reach the parent, but the child is not in children_ yet, so
  // GetControl on the parent does not find it.
  child->parent_ = this;
  child->FireEvent(ON_CREATE);
  child->VAlign();
  children_.push_back(child);
  SortChildren();
  child->VRefreshRect();
  SetInvalidate(true);
  return true;
}

// With closed true the descendants are marked closed beforehand, so taking them down skips Close
// and its event and sound. With false the mark is cleared and they close on the way out.
void CXUI_Wnd::VRemoveAllChild(bool closed) {
  if (children_.empty()) return;
  // Over a copy: the grandchildren's closing may run scripts.
  const std::vector<CXUI_Wnd*> children(children_.begin(), children_.end());
  for (CXUI_Wnd* child : children) {
    if (child->parent_ != this || child->disposed_) continue;
    child->SetClosed(closed);
    child->VRemoveAllChild(closed);
  }
  ChildList doomed;
  // Emptied before disposal, so that scripts run by a closing child find no children here and
  // cannot alter the list being walked.
  doomed.swap(children_);
  for (CXUI_Wnd* child : doomed) WndDisposal::Dispose(child);
}

void CXUI_Wnd::RemoveChild(const std::wstring& id) {
  std::wstring key = id;
  ToUpper(key);
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if ((*it)->id_ != key) continue;
    CXUI_Wnd* child = *it;
    // Unlinked before scripts can run; the iterator is not used after this.
    children_.erase(it);
    child->VRemoveAllChild(false);
    WndDisposal::Dispose(child);
    return;
  }
}

CXUI_Wnd* CXUI_Wnd::GetControl(const std::wstring& id) const {
  // Only the key asked for is upper-cased, so stored ids must be upper-case already to be found.
  std::wstring key = id;
  ToUpper(key);
  for (CXUI_Wnd* child : children_) {
    if (child->id_ == key) return child;
  }
  return nullptr;
}

CXUI_Wnd* CXUI_Wnd::GetControlOfType(const std::wstring& id, int32_t type) const {
  CXUI_Wnd* child = GetControl(id);
  return child != nullptr && child->VType() == type ? child : nullptr;
}

CXUI_Wnd* CXUI_Wnd::GetChildAt(size_t n) const {
  if (n >= children_.size()) return nullptr;
  return *std::next(children_.begin(), static_cast<std::ptrdiff_t>(n));
}

bool CXUI_Wnd::CollectChildrenOfType(int32_t type, std::list<CXUI_Wnd*>& out) const {
  bool found = false;
  for (CXUI_Wnd* child : children_) {
    if (child->VType() != type) continue;
    out.push_back(child);
    found = true;
  }
  return found;
}

CXUI_Wnd* CXUI_Wnd::FindChildAtPoint(POINT2 point) const {
  // Children are sorted by falling z, so walking from the back tries the smallest z first and,
  // among equals, the one added last. Visibility is not tested, and PtInRect leaves out the right
  // and bottom edges.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if (win32::PtInRect((*it)->hitRect_, win32::POINT{point.x, point.y})) return *it;
  }
  return nullptr;
}

void CXUI_Wnd::SortChildren() {
  if (childSortDeferred_) return;
  children_.sort([](const CXUI_Wnd* a, const CXUI_Wnd* b) { return a->location_.z > b->location_.z; });
}

void CXUI_Wnd::DeferChildSort(bool defer) {
  childSortDeferred_ = defer;
  SortChildren();
}

void CXUI_Wnd::DeleteTemporaryChildren() {
  for (auto it = children_.begin(); it != children_.end();) {
    if (!(*it)->temporaryChild_) {
      ++it;
      continue;
    }
    CXUI_Wnd* child = *it;
    it = children_.erase(it);
    WndDisposal::Dispose(child);
  }
}

bool CXUI_Wnd::VSetEditFocus(bool keepText) {
  for (CXUI_Wnd* child : children_) {
    if (child->VSetEditFocus(keepText)) return true;
  }
  return false;
}

// --- Scripts ------------------------------------------------------------------

void CXUI_Wnd::RegistScript(const std::wstring& name, const std::wstring& script) {
  for (int32_t n = 0; n < EVENT_COUNT; ++n) {
    if (name != EventName(n)) continue;
    // An empty script does not switch an event off. When a name comes twice, the event takes the
    // later non-empty script, while emplace below keeps the first entry.
    if (!script.empty()) {
      eventFlags_[n] = true;
      eventScripts_[n] = script;
    }
    break;
  }
  namedScripts_.emplace(name, script);
}

bool CXUI_Wnd::FireEvent(int32_t event) {
  const ScriptHook hook = Globals().scriptHook;
  // False means either that nothing ran or that the hook answered false; callers cannot tell the
  // two apart.
  if (hook == nullptr || eventsEnded_ || event < 0 || event >= EVENT_COUNT || !eventFlags_[event]) return false;
  WndDisposal::Busy busy;
  return hook(MB(eventScripts_[event]), this);
}

// --- Unique types ----------------------------------------------------------

bool CXUI_Wnd::RegisterUniqueType(const std::wstring& type) {
  // True means the type was already taken, false that it is newly entered; an empty type is never
  // entered.
  if (type.empty()) return false;
  std::list<std::wstring>& types = Globals().uniqueTypes;
  if (std::find(types.begin(), types.end(), type) != types.end()) return true;
  types.push_back(type);
  return false;
}

void CXUI_Wnd::UnregisterUniqueType(const std::wstring& type) {
  std::list<std::wstring>& types = Globals().uniqueTypes;
  const auto found = std::find(types.begin(), types.end(), type);
  if (found != types.end()) types.erase(found);
}

bool CXUI_Wnd::IsUniqueTypeRegistered(const std::wstring& type) {
  if (type.empty()) return false;
  const std::list<std::wstring>& types = Globals().uniqueTypes;
  return std::find(types.begin(), types.end(), type) != types.end();
}

void CXUI_Wnd::ResetHotKeyModifier() {
  if (Globals().hotKeyModifier != nullptr) Globals().hotKeyModifier->ClearModifierFlags();
}

}  // namespace XUI
