// The name of what lies under the mouse on the always-on minimap.
#include "client/features/maps/QdAlwaysMiniMap.h"

#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/maps/MiniMapPartySource.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdResourceIcon.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "rules/units/CUnit.h"

namespace {

const char* const kSecondForm = "M_ToolTip2";
// The hit size of a party member's mark.
constexpr int32_t kPartyHitIcon = 5;

// Gathered by OnMouseOver; a text left empty means there is nothing to show and closes the tip.
struct SToolTip {
  std::wstring kText;
  int32_t iIcon = 0;
  bool bSecondForm = false;
};

void ReadActorIcon(const QdActor& kActor, SToolTip& kTip) {
  const QdResourceIcon& kIcons = QdResourceIcon::Instance();
  std::wstring kKey;
  QdResourceIcon::Icon kIcon;
  // Two lookups, name to key and key to icon. If either fails the tip keeps icon 0 and the
  // caller's form, and still shows the name.
  if (!kIcons.FindIconByName(UNI(kActor.GetID()), kKey) || !kIcons.GetIcon(kIcon, kKey)) return;
  if (kIcon.kImageID == L"ICON_PATH_NPC") kTip.iIcon = kIcon.iIndex;
  // Icons of this image need the second form as well as the index; any other image leaves both
  // defaults.
  if (kIcon.kImageID == L"ICON_PATH_NPC2") {
    kTip.iIcon = kIcon.iIndex;
    kTip.bSecondForm = true;
  }
}

// Another team's player on a team ground whom the minimap does not show.
bool HiddenEnemy(const QdActor& kActor) {
  if (kActor.GetObjectKind() != QdAlwaysMiniMap::kPlayerKind || kActor.IsMiniMapShown()) return false;
  const int32_t iGround = UIScriptServices().GroundAttr();
  // The team bit alone is not enough: a ground that also carries the kEmporiaGround bit hides
  // nobody here.
  if ((iGround & QdAlwaysMiniMap::kTeamGround) == 0 || (iGround & QdAlwaysMiniMap::kEmporiaGround) != 0) return false;
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  // Without a player unit the own team counts as 0, so a player of any other team number is
  // treated as an enemy.
  const int32_t iTeam = pkPlayer ? pkPlayer->GetAbil(QdAlwaysMiniMap::kTeamAbility) : 0;
  // The pilot is used without a test here; OnMouseOver calls this only after checking that there
  // is one.
  return kActor.GetPilot()->GetAbil(QdAlwaysMiniMap::kTeamAbility) != iTeam;
}

}  // namespace

// One source wins, in the order actor, trigger, party members. An actor that is hidden or has no
// pilot does not count, and the search goes on to the trigger.
void QdAlwaysMiniMap::OnMouseOver(const POINT2& kOrigin, const POINT2& kPoint, const std::string& kForm) {
  if (!IsInitialised()) return;
  const QdActor* pkActor = PickActor(kOrigin, kPoint, 0);
  const QdTrigger* pkTrigger = PickTrigger(kOrigin, kPoint, 3);
  SToolTip kTip;
  if (pkActor && pkActor->GetPilot() && !pkActor->IsHide()) {
    // Returns at once instead of trying the trigger or the party, so a hidden enemy's spot gives
    // no tip at all, even with a portal under it.
    if (HiddenEnemy(*pkActor)) {
      CloseToolTips();
      return;
    }
    ReadActorIcon(*pkActor, kTip);
    kTip.kText = pkActor->GetPilot()->GetName();
  } else if (pkTrigger) {
    // A trigger without a title leaves the text empty. That closes the tip, and party members
    // under the same point are not tried.
    if (pkTrigger->GetTitleTextID() != 0) kTip.kText = TTW(pkTrigger->GetTitleTextID());
  } else {
    kTip.kText = PartyNamesAt(kOrigin, kPoint);
  }
  if (kTip.kText.empty()) {
    CloseToolTips();
    return;
  }
  m_bToolTipShown = true;
  CallMutableToolTipText(kTip.kText, kPoint, kTip.iIcon, kTip.bSecondForm ? kSecondForm : kForm.c_str(), false);
}

// Members on this ground whose reported position lies under the point, in
// the party's order, their names run together.
std::wstring QdAlwaysMiniMap::PartyNamesAt(const POINT2& kOrigin, const POINT2& kPoint) const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (!pkWorld) return std::wstring();
  const POINT2 kSize = GetIconSize(kPartyHitIcon);
  std::wstring kNames;
  for (const tagPartyMember& kMember : MiniMapPartySource::Members()) {
    // Positions are coordinates on the member's own ground, so one from another map would hit at
    // an unrelated place.
    if (kMember.Location.Ground.iIndex != pkWorld->GetMapNo()) continue;
    if (HitTest(NiPoint3(kMember.Pos.x, kMember.Pos.y, kMember.Pos.z), kOrigin, kPoint, kSize.x, kSize.y))
      kNames += kMember.Name;
  }
  return kNames;
}

void QdAlwaysMiniMap::CloseToolTips() {
  m_bToolTipShown = false;
  CloseToolTip(nullptr, 0);
}
