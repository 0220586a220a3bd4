// What lies under the mouse on the always-on minimap, and what a click does.
#include "client/features/maps/QdAlwaysMiniMap.h"

#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/maps/MiniMapAlarmCells.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMapGlobals.h"
#include "client/world/QdTrigger.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kAlarmPingOut = 15750;
constexpr float kPingInterval = 0.2f;
constexpr int32_t kUnitSubPlayerKind = 4096;
// Targets are raised so the teleport lands above the ground.
constexpr float kTargetRaise = 80.0f;

// Negative until the first ping goes through, so that one is not held back by the interval.
float g_fLastPingTime = -1.0f;

bool PickableActor(const QdActor& kActor) {
  return !QdAlwaysMiniMap::IsHiddenNpc(kActor) && kActor.GetObjectKind() != kUnitSubPlayerKind && kActor.GetPilot() &&
         kActor.GetPilot()->GetWorldObject();
}

}  // namespace

// A point that cannot be projected or lies off the visible square is never hit. The rectangle
// includes its left and top edges but not its right and bottom ones: x 10 with width 16 takes 10
// to 25.
bool QdAlwaysMiniMap::HitTest(const NiPoint3& kWorld, const POINT2& kOrigin, const POINT2& kPoint, int32_t iWidth,
                              int32_t iHeight) const {
  NiPoint2 kView, kUV;
  if (!GetCamera() || !ProjectToView(kWorld, kView) || !ViewPtToScreenPt(kView, kUV)) return false;
  SIconRect kRect;
  if (GetIconRect(kRect, kOrigin, ToWindowPt(kOrigin, kUV), iWidth, iHeight) == 0 || !m_bFixedView) return false;
  return kPoint.x >= kRect.x && kPoint.x < kRect.x + kRect.w && kPoint.y >= kRect.y && kPoint.y < kRect.y + kRect.h;
}

QdActor* QdAlwaysMiniMap::PickActor(const POINT2& kOrigin, const POINT2& kPoint, int32_t iTextureID) const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (!pkWorld) return nullptr;
  const POINT2 kSize = GetIconSize(iTextureID);
  QdActor* pkHit = nullptr;
  for (const auto& kEntry : pkWorld->GetObjects(1)) {
    QdActor* pkActor = ActorOf(kEntry);
    // The loop runs on after a hit, so where icons overlap the later object in the table wins.
    if (pkActor && PickableActor(*pkActor) &&
        HitTest(pkActor->GetWorldTranslate(), kOrigin, kPoint, kSize.x, kSize.y))
      pkHit = pkActor;
  }
  return pkHit;
}

QdTrigger* QdAlwaysMiniMap::PickTrigger(const POINT2& kOrigin, const POINT2& kPoint, int32_t iTextureID) const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (!pkWorld) return nullptr;
  const POINT2 kSize = GetIconSize(iTextureID);
  QdTrigger* pkHit = nullptr;
  for (const auto& kEntry : pkWorld->GetTriggers()) {
    QdTrigger* pkTrigger = kEntry.second;
    NiAVObject* pkNode = pkTrigger ? pkTrigger->GetTriggerNode() : nullptr;
    // A trigger without a scene node has no place to test and is passed over; ClickTarget relies
    // on this when it uses the node of a picked trigger unchecked.
    if (pkNode && HitTest(pkNode->GetWorldTranslate(), kOrigin, kPoint, kSize.x, kSize.y)) pkHit = pkTrigger;
  }
  return pkHit;
}

// The ping is tried on each click, whether or not an object was hit, while the teleport needs both
// centre-map mode and a hit, since ClickTarget otherwise returns zero.
void QdAlwaysMiniMap::OnClick(const POINT2& kOrigin, const POINT2& kPoint) {
  if (!IsInitialised() || !QdWorld::GetWorld()) return;
  const QdActor* pkActor = PickActor(kOrigin, kPoint, 1);
  const QdTrigger* pkTrigger = PickTrigger(kOrigin, kPoint, 0);
  SendAlarmPing(kOrigin, kPoint);
  TeleportTo(ClickTarget(pkActor, pkTrigger));
}

NiPoint3 QdAlwaysMiniMap::ClickTarget(const QdActor* pkActor, const QdTrigger* pkTrigger) const {
  if (!g_bBigMapTargetMode) return NiPoint3(0.0f, 0.0f, 0.0f);
  // A trigger wins over an actor under the same point.
  if (pkTrigger) return pkTrigger->GetTriggerNode()->GetWorldTranslate();
  if (pkActor && pkActor->GetPilot()) return pkActor->GetWorldTranslate();
  return NiPoint3(0.0f, 0.0f, 0.0f);
}

void QdAlwaysMiniMap::TeleportTo(const NiPoint3& kTarget) {
  // Zero means no target and must be tested before the raise, which would turn it into (0, 0, 80)
  // and let it pass as a real place.
  if (kTarget == NiPoint3(0.0f, 0.0f, 0.0f)) return;
  const NiPoint3 kRaised(kTarget.x, kTarget.y, kTarget.z + kTargetRaise);
  SendBigMapTeleport(kRaised);
  // The teleport message has gone out by now in either case; this flag decides only whether the
  // player's actor is also moved here at once.
  if (!ManagerGlobals::IsTeleMove()) return;
  if (auto* pkPlayer = NiDynamicCast<QdActor>(QdPilotMan::Get().GetPlayerActor())) pkPlayer->SetTranslate(kRaised, true);
}

void QdAlwaysMiniMap::TeleportToSearchTarget() const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  // The target is kept as a kind and an ID, not a pointer, so the object is looked up afresh in
  // the current world and nothing happens if it is no longer there.
  if (!pkWorld || !g_bBigMapTargetMode || m_kSearchTarget.iKind == 0) return;
  if (m_kSearchTarget.iKind == kUnitEntry) {
    if (const auto* pkActor = NiDynamicCast<QdActor>(FindUnit(*pkWorld, m_kSearchTarget.kID)))
      TeleportTo(pkActor->GetWorldTranslate());
  } else if (m_kSearchTarget.iKind == kTriggerEntry) {
    if (const QdTrigger* pkTrigger = FindTrigger(*pkWorld, m_kSearchTarget.kID))
      TeleportTo(pkTrigger->GetTriggerNode()->GetWorldTranslate());
  }
}

void QdAlwaysMiniMap::SendAlarmPing(const POINT2& kOrigin, const POINT2& kPoint) {
  float fNow = 0.0f;
  UIScriptServices().AppTime(fNow);
  // A clock that went back (a new run of it) lets the ping through.
  if (g_fLastPingTime >= 0.0f && fNow >= g_fLastPingTime && fNow - g_fLastPingTime < kPingInterval) return;
  // The time is taken before the checks below, so a click that sends nothing still starts the
  // interval. After one at 10.0 s, a click at 10.1 s is dropped and one at 10.3 s goes on to the
  // checks.
  g_fLastPingTime = fNow;
  XUI::CXUI_Wnd* pkBigMap = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_BIG_MAP");
  if (!pkBigMap || !MiniMapAlarmCells::PlayerSharesPings() || !MiniMapAlarmCells::FreeCell(*pkBigMap)) return;
  Kt::Stream kPacket(kAlarmPingOut);
  kPacket.Push(POINT2(kPoint.x - kOrigin.x, kPoint.y - kOrigin.y));
  UIScriptServices().SendPacket(kPacket);
}
