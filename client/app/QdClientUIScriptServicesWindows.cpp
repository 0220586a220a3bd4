// The game's own window kinds behind the window scripts: the move-animated
// window's flight, the snapped windows and their groups, the back buffer,
// the display options, texture sizes, an effect's texture and the key
// bindings the windows show, the inventory views' covers and the extension guide.
#include <limits>

#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdOskavel.h"
#include "client/ui/DefaultTargetSize.h"
#include "client/ui/QdFormSnapedWnd.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/ui/QdSnapGroups.h"
#include "client/uiscript/UIExtendInvGuide.h"
#include "client/uiscript/UIInvIntercepter.h"
#include "client/uiscript/icon/UICustomItemsSelector.h"
#include "client/uiscript/icon/UIIconDrop.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/effects/ParticleNodeTexture.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/scene/NiSourceTexture.h"

namespace {

// The flight runs on the window's own clock: the state shows a start time
// long past, and a script that sets one starts the flight again.
constexpr float kWindowClock = -std::numeric_limits<float>::infinity();

// The move window works with POINT3 while the script state holds NiPoint3; these two helpers copy
// the coordinates across without scaling or changing axes.
NiPoint3 ToNiPoint(const POINT3& kPoint) { return NiPoint3(kPoint.x, kPoint.y, kPoint.z); }

POINT3 ToPoint(const NiPoint3& kPoint) { return POINT3(kPoint.x, kPoint.y, kPoint.z); }

}  // namespace

void QdClientUIScriptServices::SetUpSafeView(XUI::CXUI_Wnd* pkWindow, int32_t iKind) {
  UpdateInvIntercepter(pkWindow, iKind);
}

void QdClientUIScriptServices::SetUpAdditionalBag(XUI::CXUI_Wnd* pkWindow) { UpdateExtendInvGuide(pkWindow); }

void QdClientUIScriptServices::CallUseCustomItemsSelector(const std::map<int32_t, int32_t>& kItems, int32_t iValue,
                                                          const std::map<std::string, int32_t>& kNumbers,
                                                          const std::map<std::string, std::wstring>& kTexts) {
  UICustomItemsSelector::CallUseCustomItemsSelector(kItems, iValue, kNumbers, kTexts);
}

bool QdClientUIScriptServices::KeySetting(int32_t iUKey, std::wstring& kText) {
  return QdOption::Instance().GetBoundKeyName(iUKey, kText);
}

POINT2 QdClientUIScriptServices::BackBufferSize() { return DefaultTargetSize(); }

// Goes through the texture manager, so asking for a size may load the texture. kSize is written
// only when a texture was found.
bool QdClientUIScriptServices::TextureSize(const std::string& kPath, POINT2& kSize) {
  const NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(kPath);
  if (spTexture == nullptr) return false;
  kSize = POINT2(static_cast<int32_t>(spTexture->GetWidth()), static_cast<int32_t>(spTexture->GetHeight()));
  return true;
}

bool QdClientUIScriptServices::ChangeParticleTexture(const std::string& kParticle, float fScale,
                                                     const std::string& kObject, int32_t iChild,
                                                     const std::string& kTexture) {
  // The particle is fetched by name and scale together, so the scale must match the one the effect
  // is shown with for the change to reach that particle.
  const NiPointer<QdParticle> spParticle = QdParticleMan::Instance().GetScaledParticle(kParticle, fScale);
  // The null test must come first, because the second operand dereferences the particle.
  if (spParticle == nullptr || !ChangeParticleNodeTexture(*spParticle, kObject.c_str(), iChild, kTexture)) return false;
  // Runs only after the texture was really exchanged, to refresh the geometry flags over the
  // particle's whole subtree.
  UpdateGeometryFlagsRecursive(spParticle, false);
  return true;
}

void QdClientUIScriptServices::ApplyDisplayConfig() {
  // Before the application object exists the request is dropped, not remembered for later.
  if (g_pkApp != nullptr) g_pkApp->ApplyGraphicOptions();
}

// Fills a snapshot for scripts from a move-animated window. A null window or one of another kind
// returns false and leaves kState untouched. Changes to the snapshot have no effect until it is
// given back through SetMoveState.
bool QdClientUIScriptServices::MoveState(XUI::CXUI_Wnd* pkWindow, UIMoveState& kState) {
  const auto* pkMove = dynamic_cast<const QdMoveAnimateWnd*>(pkWindow);
  if (pkMove == nullptr) return false;
  kState.start = ToNiPoint(pkMove->GetStartPoint());
  kState.end = ToNiPoint(pkMove->GetEndPoint());
  kState.modify1 = ToNiPoint(pkMove->GetModifyPoint1());
  kState.modify2 = ToNiPoint(pkMove->GetModifyPoint2());
  kState.moveTime = pkMove->GetMoveTime();
  kState.pauseTime = pkMove->GetPauseTime();
  kState.percent = pkMove->GetProgress();
  kState.paused = pkMove->IsPausing();
  // This marker tells SetMoveState that the script did not choose a start time. It is negative
  // infinity, which compares equal to itself, so an exact comparison is reliable.
  kState.startTime = kWindowClock;
  kState.pausedTime = 0.0f;
  return true;
}

// Writes a snapshot back. The percent, paused and pausedTime fields are not read, so the progress
// seen in MoveState cannot be set this way.
bool QdClientUIScriptServices::SetMoveState(XUI::CXUI_Wnd* pkWindow, const UIMoveState& kState) {
  auto* pkMove = dynamic_cast<QdMoveAnimateWnd*>(pkWindow);
  if (pkMove == nullptr) return false;
  // The curve points and pause time are set ahead of the branch, so a flight started below already
  // has them.
  pkMove->SetModifyPoint1(ToPoint(kState.modify1));
  pkMove->SetModifyPoint2(ToPoint(kState.modify2));
  pkMove->SetPauseTime(kState.pauseTime);
  // A state read and returned unchanged still holds the marker and skips this branch. A script
  // that writes 12.5 into startTime enters it and begins a new flight; the value 12.5 itself is
  // not passed on.
  if (kState.startTime != kWindowClock) {
    pkMove->StartMove(ToPoint(kState.start), ToPoint(kState.end), kState.moveTime);
    return true;
  }
  // Without a new start time only the end points and duration are replaced, and StartMove is not
  // called.
  pkMove->SetStartPoint(ToPoint(kState.start));
  pkMove->SetEndPoint(ToPoint(kState.end));
  pkMove->SetMoveTime(kState.moveTime);
  return true;
}

// Only the head of a snapped chain places its chain.
bool QdClientUIScriptServices::RelocateSnappedChildren(XUI::CXUI_Wnd* pkWindow) {
  // Other snapped windows fail this cast and return false, which tells the script that nothing was
  // moved.
  auto* pkSnapped = dynamic_cast<QdFormSnapedHeadWnd*>(pkWindow);
  if (pkSnapped == nullptr) return false;
  pkSnapped->ReLocationSnapChild();
  return true;
}

void QdClientUIScriptServices::RecordSnapGroup(int32_t iGroup) { SaveSnapGroup(iGroup); }

bool QdClientUIScriptServices::DropCursorIcon(XUI::CXUI_Wnd* pkIcon) {
  // The drop routine takes the script-side wrapper, so the raw window is wrapped in a local that
  // lasts for this call only.
  lwUIWnd kIcon(pkIcon);
  return UIIconDrop::CursorToIcon(kIcon, false);
}
