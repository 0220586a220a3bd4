/*
 * Turns the monster bags of a map into book entries with name, actor file and icon. CollectSets
 * passes one result object through the bags, and ListEntries walks its sets and has BuildEntry
 * resolve each number. BuildEntry goes from definition to actor id, file path and icon, and gives
 * up at the first step that fails. The entry keeps the icon's cell and picture path, which
 * SetBookActorIcon later puts on a window.
 */
#include "client/features/book/QdBookMonsters.h"

#include <set>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/maps/MapMonsterLists.h"
#include "client/features/maps/QdWorldMapPopUpUI.h"
#include "client/features/maps/SetIconFromNpcIcon.h"
#include "client/ui/QdResourceIcon.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/DefString.h"
#include "rules/units/CMonsterDef.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/SUVInfo.h"

namespace QdBookMonsters {
namespace {

// A definition with a value other than 0 for this ability is refused by BuildEntry.
constexpr uint16_t kHiddenFromBookAbil = 50003;
// The bags' second to fifth lists.
constexpr size_t kFurtherSets = 4;

// Shared by the lookups by actor file and by actor id, so both fill the same four fields. Name,
// number, class and XML path stay as they were.
void TakeIcon(const QdResourceIcon::Icon& kIcon, const QdResourceIcon::IconImage& kImage, SBookMonsterEntry& kOut) {
  kOut.iIconIndex = kIcon.iIndex;
  kOut.iImageU = static_cast<int32_t>(kImage.uiMaxX);
  kOut.iImageV = static_cast<int32_t>(kImage.uiMaxY);
  kOut.kImagePath = kImage.kPath;
}

// The icon registered for the actor file, with its picture.
bool ActorIconInfo(const std::wstring& kXmlPath, SBookMonsterEntry& kOut) {
  QdResourceIcon::Icon kIcon;
  QdResourceIcon::IconImage kImage;
  if (!GetIconInfoByActorPath(kIcon, kImage, kXmlPath)) return false;
  TakeIcon(kIcon, kImage, kOut);
  return true;
}

}  // namespace

SMapMonsterInfo CollectSets(const std::vector<int32_t>& kMissions, int32_t iMapNo) {
  SMapMonsterInfo kSets;
  if (kMissions.empty()) {
    // Here the map number itself serves as the bag key.
    ClassifyMonsterBag(iMapNo, kSets);
    return kSets;
  }
  for (const int32_t iBagKey : MissionBagKeys(kMissions)) ClassifyMonsterBag(iBagKey, kSets);
  return kSets;
}

std::vector<SBookMonsterEntry> ListEntries(const SMapMonsterInfo& kSets) {
  std::vector<const std::set<int32_t>*> kOrder{&kSets.kNormal};
  // Reads akSets[1] to akSets[4]; index 0 is passed over. The normal set stands before them, so a
  // name found in several sets is kept for the normal monster.
  for (size_t i = 1; i <= kFurtherSets; ++i) kOrder.push_back(&kSets.akSets[i]);
  std::vector<SBookMonsterEntry> kEntries;
  std::set<std::wstring> kNames;
  for (const std::set<int32_t>* pkSet : kOrder) {
    for (const int32_t iMonsterNo : *pkSet) {
      SBookMonsterEntry kEntry;
      // The name is recorded only after the entry was built. If 101 and 205 share a name and 101
      // has no icon, 101 does not use the name up and 205 is listed.
      if (BuildEntry(iMonsterNo, kEntry) && kNames.insert(kEntry.kName).second) kEntries.push_back(kEntry);
    }
  }
  return kEntries;
}

std::string MonsterActorID(int32_t iMonsterNo) {
  const CMonsterDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(iMonsterNo);
  QdPilotMan::CLASS_PATH kActor;
  // The actor's class is the monster's class number, its definition's number.
  if (pkDef == nullptr || !QdPilotMan::Get().GetClassPath(pkDef->GetNo(), 0, kActor)) return {};
  return kActor.first;
}

bool BuildEntry(int32_t iMonsterNo, SBookMonsterEntry& kOut) {
  const CMonsterDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(iMonsterNo);
  const wchar_t* pwcName = nullptr;
  // The definition is tested first because the later conditions read it. Name number 0 counts as
  // having no name.
  if (pkDef == nullptr || pkDef->GetNameNo() == 0 || pkDef->GetAbil(kHiddenFromBookAbil) != 0 ||
      !GetDefString(pkDef->GetNameNo(), pwcName) || pwcName == nullptr)
    return false;
  // Built in a local entry and copied out at the end, so a failure at a later step leaves the
  // caller's entry untouched.
  SBookMonsterEntry kEntry;
  kEntry.iClass = pkDef->GetNo();
  const std::string kActorID = MonsterActorID(iMonsterNo);
  if (kActorID.empty()) return false;
  const QdXmlLoader* pkLoader = QdXmlLoader::Get();
  // A missing loader ends like an id without a path: no entry.
  const char* pcPath = pkLoader != nullptr ? pkLoader->GetPathByID(kActorID.c_str()) : nullptr;
  if (pcPath == nullptr) return false;
  kEntry.kXmlPath = UNI(pcPath);
  if (!ActorIconInfo(kEntry.kXmlPath, kEntry)) return false;
  kEntry.kName = pwcName;
  kEntry.iNumber = iMonsterNo;
  kOut = kEntry;
  return true;
}

bool ActorIDIcon(const std::wstring& kActorID, SBookMonsterEntry& kOut) {
  QdResourceIcon::Icon kIcon;
  QdResourceIcon::IconImage kImage;
  if (!GetIconInfoByActorID(kIcon, kImage, kActorID)) return false;
  TakeIcon(kIcon, kImage, kOut);
  return true;
}

bool SetBookActorIcon(XUI::CXUI_Wnd& kIcon, int32_t iNumber, const SBookMonsterEntry& kEntry) {
  return SetIconFromNpcIcon(kIcon, iNumber, XUI::SUVInfo(kEntry.iImageU, kEntry.iImageV, kEntry.iIconIndex),
                            kEntry.kImagePath);
}

}  // namespace QdBookMonsters
