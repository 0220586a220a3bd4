// The world as an input observer: map-script keys, clicks that pick an
// object under the cursor, the pick-up key, hovering, and the camera
// helpers that look around a point and fit the view to the screen, and
// what the camera asks of the map.
#include <limits>

#include "base/text/TextConvert.h"
#include "client/app/QdInput.h"
#include "client/world/QdPickObjectMouseTypeChecker.h"
#include "client/world/QdPickObjectSpaceCheker.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/effects/QdDropBox.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiPickRecord.h"
#include "engine/scene/NiCamera.h"

namespace {

constexpr uint32_t kReloadKey = 1067;
constexpr uint32_t kClickKey = 2001;
constexpr uint32_t kStatisticsKey = 1062;
constexpr uint32_t kPickUpKey = 1057;
constexpr int32_t kLeftControl = 29;
constexpr int32_t kBossRewardState = 5;

// The nearest hit on the target of four level rays from the point (each
// pick keeps the results of the rays before); null without one.
const NiPickRecord* NearestOfFourRays(NiPick& kPick, NiAVObject* pkTarget, const NiPoint3& kPoint,
                                      const NiPoint3 (&akDirections)[4]) {
  kPick.m_eHitMode = NiPick::FIND_FIRST;
  kPick.m_eTestLevel = NiPick::TEST_TRIANGLES;
  kPick.m_eResultSpace = NiPick::WORLD_COORDINATES;
  kPick.SetTarget(pkTarget);
  for (const NiPoint3& kDirection : akDirections) kPick.PickObjects(kPoint, kDirection, true);
  const NiPickResults& kResults = kPick.GetResults();
  const NiPickRecord* pkNearest = nullptr;
  for (uint32_t i = 0; i < kResults.GetValidCount(); ++i) {
    const NiPickRecord* pkRecord = kResults.GetAt(i);
    // The strict comparison keeps the earlier ray's record when two distances are equal.
    if (pkRecord != nullptr && (pkNearest == nullptr || pkRecord->m_fDistance < pkNearest->m_fDistance)) {
      pkNearest = pkRecord;
    }
  }
  // The record belongs to kPick's results, which is why the caller supplies the pick and copies
  // what it needs before that pick goes out of scope.
  return pkNearest;
}

}  // namespace

// Returns the accepted object with the smallest distance, as the filter measures it, or null when
// none qualifies. A negative distance counts as no hit: of objects at 12, -1 and 5, the one at 5
// is returned.
QdIWorldObject* QdWorld::PickObject(QdPickObjectNullChecker& kFilter) {
  QdWorldServices& kServices = QdWorldServices::Get();
  // Control-clicks step through overlapping objects: the last one picked
  // sits out.
  const bool bStepping = kServices.IsKeyHeld(kLeftControl);
  const Kt::GUID kLastPicked = bStepping ? kServices.GetPickupActorGuid() : Kt::GUID();
  QdIWorldObject* pkBest = nullptr;
  float fBest = std::numeric_limits<float>::max();
  // The loop runs over a copy of the map, so a change to m_akContObject during the filter's calls
  // cannot invalidate the iteration. Only the pointers are copied, not the objects.
  const ObjectMap kObjects = m_akContObject[1];
  for (const auto& kEntry : kObjects) {
    QdIWorldObject* pkObject = kEntry.second;
    bool bCandidate = kFilter.CheckObject(pkObject);
    // A puppet is a candidate only if its base data names a pickup script; other groups need no
    // such script here.
    if (bCandidate && pkObject->GetObjectGroup() == OGT_PUPPET) {
      const QdIWorldObjectBase* pkBase = pkObject->GetWorldObjectBase();
      bCandidate = pkBase != nullptr && !pkBase->GetPickupScript().empty();
    }
    if (bStepping && pkObject->GetGuid() == kLastPicked) bCandidate = false;
    if (!bCandidate) continue;
    const float fDistance = kFilter.GetDistance(pkObject);
    if (fDistance >= 0.0f && fDistance < fBest) {
      fBest = fDistance;
      pkBest = pkObject;
    }
  }
  return pkBest;
}

QdIWorldObject* QdWorld::PickActor(int32_t iGroup) {
  NiCamera* pkCamera = m_kCameraMan.GetCamera();
  if (pkCamera == nullptr) return nullptr;
  uint32_t uiX = 0;
  uint32_t uiY = 0;
  QdWorldServices::Get().GetMousePos(uiX, uiY);
  NiPick kPick;
  QdPickObjectMouseTypeChecker kFilter(pkCamera, &kPick, uiX, uiY, iGroup);
  return PickObject(kFilter);
}

// PickObject is run only to feed the objects through the filter. Its return value is dropped, and
// the filter's own best decides the result.
QdIWorldObject* QdWorld::PickObjectNearPlayer() {
  QdIWorldObject* pkPlayer = QdWorldServices::Get().GetMyActor();
  if (pkPlayer == nullptr) return nullptr;
  QdPickObjectSpaceCheker kFilter(pkPlayer);
  PickObject(kFilter);
  return kFilter.GetBest();
}

// Sorts an input in a fixed order: remote keys, then input that is no local key (which only
// refreshes hovering), then keys the map has scripted, then the built-in keys. What falls through
// the switch is offered to the houses. The result is false except when the pick-up key reaches an
// object, whose script result is then returned.
bool QdWorld::ProcessInput(QdInput* pkInput) {
  if (pkInput == nullptr) return false;
  QdWorldServices& kServices = QdWorldServices::Get();
  const uint32_t uiKey = pkInput->GetUKey();
  const std::map<int32_t, std::string>& kScripts = m_kSettings.GetInputScripts();
  const auto kScript = kScripts.find(static_cast<int32_t>(uiKey));
  if (pkInput->IsRemoteKey()) {
    // A remote key hands its action data to the script and is reported as not pressed; a local key
    // below passes its real state and no data.
    if (kScript != kScripts.end()) kServices.CallInputScript(kScript->second, *this, false, &pkInput->GetActionData());
    return false;
  }
  if (!pkInput->IsLocalKey()) {
    HoverObject();
    return false;
  }
  // A map script takes a key over completely. With a script under 1057, for example, the pick-up
  // case below does not run and the houses are not offered the key.
  if (kScript != kScripts.end()) {
    kServices.CallInputScript(kScript->second, *this, pkInput->IsPressed(), nullptr);
    return false;
  }
  switch (uiKey) {
    case kReloadKey:
      if (pkInput->IsPressed()) {
        kServices.CallGate("SelfReload");
        kServices.CallGate("Reload");
      }
      break;
    case kClickKey:
      ClickObject();
      break;
    case kStatisticsKey:
      if (pkInput->IsPressed()) LogPhysXStatistics();
      break;
    case kPickUpKey: {
      // Pick-up fires on release. The press stores true and does nothing more; the release reads
      // that true, stores false and picks. The state is stored before the quest dialog test, so a
      // release during a dialog is used up and does not fire later.
      const bool bWasPressed = m_bPickUpKeyDown;
      m_bPickUpKeyDown = pkInput->IsPressed();
      if (!kServices.IsInQuestDialog() && bWasPressed && !m_bPickUpKeyDown) {
        if (QdIWorldObject* pkNear = PickObjectNearPlayer()) return pkNear->CallPickupScript();
      }
      break;
    }
    default:
      break;
  }
  OfferInputToHouses(*pkInput);
  return false;
}

void QdWorld::OfferInputToHouses(QdInput& kInput) {
  QdWorldServices& kServices = QdWorldServices::Get();
  if (m_pkHome) kServices.OfferInputToHome(*m_pkHome, kInput);
  if (QdIWorldObject* pkHouse = FindMyHouseObject()) kServices.OfferInputToHouse(*pkHouse, kInput);
}

// Balloons get the click first and end it if they take it. Otherwise the object under the cursor
// may run its pickup script, and then the boss result gets the click, even with no camera or
// nothing picked.
void QdWorld::ClickObject() {
  QdWorldServices& kServices = QdWorldServices::Get();
  if (kServices.OfferClickToBalloons()) return;
  QdIWorldObject* pkPicked = nullptr;
  if (NiCamera* pkCamera = m_kCameraMan.GetCamera()) {
    uint32_t uiX = 0;
    uint32_t uiY = 0;
    kServices.GetMousePos(uiX, uiY);
    NiPick kPick;
    QdPickObjectMouseTester kFilter(pkCamera, &kPick, uiX, uiY);
    pkPicked = PickObject(kFilter);
    // While a boss reward is chosen the click belongs to the reward boxes,
    // but a dropped item box is still picked up.
    const bool bRewardChoice = IsGroundAttr(12) && kServices.IsBossResultState(kBossRewardState);
    // The cast gives null for a null pkPicked, so no separate test is needed before it.
    const bool bDropBox = dynamic_cast<const QdDropBox*>(pkPicked) != nullptr;
    if (pkPicked != nullptr && kServices.CanBePicked(*pkPicked) && (bDropBox || !bRewardChoice)) {
      pkPicked->CallPickupScript();
    }
  }
  kServices.ClickBossResult();
  // Control held steps through overlapping units.
  if (pkPicked != nullptr && kServices.IsKeyHeld(kLeftControl)) {
    kServices.AddWarning(L"[DEV]Pickup Unit: " + UNI(pkPicked->GetID()), 0);
    // The next control-click leaves this object out. With A in front of B, the first such click
    // picks A, the second B and the third A again. The GUID is stored even if CanBePicked refused
    // the object.
    kServices.SetPickupActorGuid(pkPicked->GetGuid());
  }
}

void QdWorld::HoverObject() {
  QdIWorldObject* pkOver = PickActor(OGT_PLAYER);
  if (pkOver == nullptr || pkOver == m_pkOldMouseOverObject) return;
  bool bCalled = false;
  // The object is remembered only when its script call succeeds, so a failed call is tried again
  // on the next hover. Moving onto empty ground does not clear it, so coming back to the same
  // object does not call the script again.
  if (pkOver->CallMouseOverScript(bCalled)) m_pkOldMouseOverObject = pkOver;
}

// Looks along both directions of the x and y axes at the point's own height. kHit is left
// untouched when no ray hits.
bool QdWorld::GetSurroundingHit(const NiPoint3& kPoint, NiPoint3& kHit) {
  NiPick kPick;
  const NiPoint3 akDirections[] = {NiPoint3(0, -1, 0), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0), NiPoint3(-1, 0, 0)};
  const NiPickRecord* pkNearest = NearestOfFourRays(kPick, m_spPathRoot, kPoint, akDirections);
  if (pkNearest == nullptr) return false;
  kHit = pkNearest->m_kIntersect;
  return true;
}

NiAVObject* QdWorld::GetCameraWallRoot() const {
  const auto kFound = m_kNamedRoots.find("camera_walls");
  return kFound != m_kNamedRoots.end() ? static_cast<NiNode*>(kFound->second) : nullptr;
}

bool QdWorld::FindNearestWallNormal(const NiPoint3& kPoint, NiPoint3& kNormal) const {
  NiPick kPick;
  // Set before the rays are cast, because the normal is read from the record they leave.
  kPick.m_bWantNormal = true;
  // One over the square root of two, which gives the diagonals unit length: 0.5 + 0.5 = 1.
  const float fSide = 0.70710678f;
  const NiPoint3 akDirections[] = {NiPoint3(fSide, fSide, 0), NiPoint3(-fSide, fSide, 0),
                                   NiPoint3(-fSide, -fSide, 0), NiPoint3(fSide, -fSide, 0)};
  const NiPickRecord* pkNearest = NearestOfFourRays(kPick, m_spPathRoot, kPoint, akDirections);
  if (pkNearest == nullptr) return false;
  kNormal = pkNearest->m_kNormal;
  return true;
}

void QdWorld::AdjustCameraAspectRatio(NiCamera* pkCamera) {
  uint32_t uiWidth = 0;
  uint32_t uiHeight = 0;
  QdWorldServices::Get().GetScreenSize(uiWidth, uiHeight);
  FitCameraAspect(pkCamera, uiWidth, uiHeight);
}

// Keeps the frustum's height and horizontal centre and changes only its width. For 1920 by 1080
// with top 0.5 and bottom -0.5, the aspect is 1.778 and the half width 0.889, so a frustum centred
// on 0 runs from -0.889 to 0.889. A zero width or height leaves the camera as it is, which also
// keeps the division valid.
void QdWorld::FitCameraAspect(NiCamera* pkCamera, uint32_t uiWidth, uint32_t uiHeight) {
  if (pkCamera == nullptr || uiWidth == 0 || uiHeight == 0) return;
  const float fAspect = static_cast<float>(uiWidth) / static_cast<float>(uiHeight);
  NiViewFrustum kFrustum = pkCamera->GetViewFrustum();
  const float fCentre = (kFrustum.m_fLeft + kFrustum.m_fRight) * 0.5f;
  const float fHalf = (kFrustum.m_fTop - kFrustum.m_fBottom) * fAspect * 0.5f;
  kFrustum.m_fLeft = fCentre - fHalf;
  kFrustum.m_fRight = fCentre + fHalf;
  pkCamera->SetViewFrustum(kFrustum);
  pkCamera->Update(0.0f);
}
