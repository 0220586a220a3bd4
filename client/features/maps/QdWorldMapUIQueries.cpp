// What scripts and windows ask of the world map's data.
#include <algorithm>
#include <set>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/maps/PixelAlpha.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "client/world/render/QdNifMan.h"
#include "platform/crt/CaseMapping.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// Whole entries are compared as text, so the ID "12" does not match "012" or "123".
bool HoldsMapID(const SWorldMapShard& kShard, const std::string& kID) {
  return std::find(kShard.IDs.begin(), kShard.IDs.end(), kID) != kShard.IDs.end();
}

// kPath is written only when the table has a row for the map, so a caller's text survives a false
// answer.
bool MapXmlPath(int32_t iMapNo, std::wstring& kPath) {
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  const auto kFound = kMaps.find(tagTBL_KEY<int>(iMapNo));
  if (kFound == kMaps.end()) return false;
  kPath = kFound->second.f11;
  return true;
}

std::wstring UpperText(std::wstring kText) {
  crt::ToUpperCase(kText);
  return kText;
}

bool IsInGroundPosTable(int32_t iMapNo) { return CallScriptBool("IsInGroundPosTable", iMapNo); }

}  // namespace

// Searches the worlds of every TYPE and copies the first shard that lists the ID. kOut stays
// untouched when the answer is false.
bool QdWorldMapUI::FindShard(SWorldMapShard& kOut, const std::wstring& kMapID) const {
  const std::string kID = MB(kMapID);
  for (const auto& kWorld : m_kWorlds)
    for (const auto& kShard : kWorld.second.Shards)
      if (HoldsMapID(kShard.second, kID)) {
        kOut = kShard.second;
        return true;
      }
  return false;
}

bool QdWorldMapUI::GetShardImage(std::wstring& kOut, const std::wstring& kMapID) const {
  SWorldMapShard kShard;
  if (!FindShard(kShard, kMapID)) return false;
  kOut = kShard.IMG;
  return true;
}

// Finds the shard that stands for a map inside the asked world. First the MAP world that lists the
// number is found; if that is the asked world, its own shard is the answer. Otherwise the search
// climbs the PARENT links to a world with a shard whose CHILD opens the world below. For example,
// map 12 listed in A, with A's PARENT being B, gives B's shard with CHILD A.
bool QdWorldMapUI::FindShardOfMap(SWorldMapShard& kOut, int32_t iMapNo, const std::wstring& kWorldID) const {
  if (iMapNo == 0) return false;
  const std::string kID = std::to_string(iMapNo);
  const SWorldMapWorld* pkHome = nullptr;
  const SWorldMapShard* pkShard = nullptr;
  for (const auto& kWorld : m_kWorlds) {
    if (kWorld.second.TYPE != L"MAP") continue;
    // The loops do not stop at a hit, so for a number listed more than once the last shard in
    // container order counts.
    for (const auto& kEntry : kWorld.second.Shards)
      if (HoldsMapID(kEntry.second, kID)) {
        pkHome = &kWorld.second;
        pkShard = &kEntry.second;
      }
  }
  if (!pkHome) return false;
  if (pkHome->ID == kWorldID) {
    kOut = *pkShard;
    return true;
  }
  const auto kAsked = m_kWorlds.find(kWorldID);
  // A world of the same TYPE as the home world is a sibling, not something above it, so it gets no
  // shard.
  if (kAsked == m_kWorlds.end() || kAsked->second.TYPE == pkHome->TYPE) return false;
  std::wstring kChild = pkHome->ID, kParent = pkHome->PARENT;
  std::set<std::wstring> kVisited{kChild};
  // The insert fails once a parent has been seen before. That ends the climb when PARENT links
  // form a ring or a world names itself as its parent.
  while (kVisited.insert(kParent).second) {
    const auto kFound = m_kWorlds.find(kParent);
    if (kFound == m_kWorlds.end()) return false;
    for (const auto& kEntry : kFound->second.Shards)
      if (kEntry.second.CHILD == kChild) {
        kOut = kEntry.second;
        return true;
      }
    // No shard here opens the child, so this world becomes the child and the search goes on one
    // level higher.
    kChild = kFound->second.ID;
    kParent = kFound->second.PARENT;
  }
  return false;
}

// A path shorter than two characters counts as not given and is replaced by the map table's path,
// which is why kPath is taken by value. The lookup upper-cases the path, so an entry is found only
// if it is stored under an upper-case key.
bool QdWorldMapUI::GetMapDescription(int32_t iMapNo, std::wstring& kOut, std::wstring kPath) const {
  if (kPath.size() < 2 && !MapXmlPath(iMapNo, kPath)) return false;
  const auto kFound = m_kMapDescriptions.find(UpperText(kPath));
  // A text number of zero or below means the map has no description.
  if (kFound == m_kMapDescriptions.end() || kFound->second <= 0) return false;
  const std::wstring& kText = TTW(kFound->second);
  if (kText.empty()) return false;
  kOut = kText;
  return true;
}

bool QdWorldMapUI::GetMiniMapPath(int32_t iMapNo, std::wstring& kOut) const {
  std::wstring kPath;
  if (!MapXmlPath(iMapNo, kPath)) return false;
  const auto kFound = m_kMiniMapPaths.find(UpperText(kPath));
  if (kFound == m_kMiniMapPaths.end()) return false;
  kOut = kFound->second;
  return true;
}

// Works like GetMiniMapPath, but starts from a path the caller already has and answers an unknown
// one with an empty string.
std::wstring QdWorldMapUI::MiniMapPathOf(const std::wstring& kXmlPath) const {
  const auto kFound = m_kMiniMapPaths.find(UpperText(kXmlPath));
  return kFound == m_kMiniMapPaths.end() ? std::wstring() : kFound->second;
}

// One NPC can stand on several maps, so the whole range of its GUID is walked. Maps are appended
// to kOut without clearing it, and the result tests the whole list: entries from before the call
// also make it true.
bool QdWorldMapUI::GetGroundMapsOfNpc(const Kt::GUID& kNpc, std::list<int32_t>& kOut) const {
  const auto kRange = m_kNpcMapsByGuid.equal_range(kNpc);
  for (auto kEntry = kRange.first; kEntry != kRange.second; ++kEntry)
    if (IsInGroundPosTable(kEntry->second)) kOut.push_back(kEntry->second);
  return !kOut.empty();
}

// The player's own map wins if the NPC stands there and the script accepts it. Next comes an
// accepted map that is open ground, and last the first map stored under the name, which need not
// be accepted. 0 means no current map or an unknown name.
int32_t QdWorldMapUI::GetMapNoFromNpcName(const std::wstring& kName) const {
  const int32_t iCurrent = UIScriptServices().WorldMapNo();
  if (iCurrent == 0) return 0;
  const auto kRange = m_kNpcMapsByName.equal_range(UpperText(kName));
  if (kRange.first == kRange.second) return 0;
  int32_t iResult = kRange.first->second;
  std::set<int32_t> kAccepted;
  for (auto kEntry = kRange.first; kEntry != kRange.second; ++kEntry)
    if (IsInGroundPosTable(kEntry->second)) kAccepted.insert(kEntry->second);
  if (kAccepted.count(iCurrent)) return iCurrent;
  if (!UIScriptServices().PlayerUnit()) return iResult;
  // The set runs in ascending order and later hits overwrite earlier ones, so the highest open map
  // wins: with 3, 8 and 12 accepted and 3 and 8 open, the result is 8.
  for (int32_t iMapNo : kAccepted)
    if (UIScriptServices().IsOpenGround(iMapNo)) iResult = iMapNo;
  return iResult;
}

int32_t QdWorldMapUI::GetAlphaFromImg(const std::string& kPath, int32_t x, int32_t y) {
  if (kPath.empty()) return 0;
  // The index operator creates an empty slot for a new path, and the reference lets the load below
  // fill it in place.
  NiPointer<NiSourceTexture>& spTexture = m_kAlphaTextures[UNI(kPath)];
  if (!spTexture) {
    spTexture = QdNifMan::Instance().GetTexture(kPath);
    if (!spTexture) {
      // The empty slot must go again, since ReleaseAlphaTextures calls through each stored pointer
      // without testing it. The next call then tries the load anew.
      m_kAlphaTextures.erase(UNI(kPath));
      return 0;
    }
    spTexture->LoadPixelDataFromFile();
  }
  const NiPixelData* pkPixels = spTexture->GetSourcePixelData();
  return pkPixels ? PixelAlpha(*pkPixels, x, y) : 0;
}

void QdWorldMapUI::ReleaseAlphaTextures() {
  // Clearing the map only drops this class's references, and a texture held elsewhere would live
  // on with its pixels, so the pixel data is released first.
  for (auto& kEntry : m_kAlphaTextures) kEntry.second->DestroyAppPixelData();
  m_kAlphaTextures.clear();
}

// Takes the text between the first brackets. "[abc]" gives "abc", and "abc]" gives "abc" too,
// since without an opening bracket the start is 0. No closing bracket gives false. If the closing
// one comes first, as in "a]b[c", the rest after the opening one is taken: "c".
bool ExtractBracketText(const std::wstring& kText, std::wstring& kOut) {
  const size_t uiOpen = kText.find(L'[');
  const size_t uiStart = uiOpen == std::wstring::npos ? 0 : uiOpen + 1;
  const size_t uiEnd = kText.find(L']');
  if (uiEnd == std::wstring::npos) return false;
  kOut = uiEnd >= uiStart ? kText.substr(uiStart, uiEnd - uiStart) : kText.substr(uiStart);
  return true;
}

void ToNpcCreateInfo(const tagNpcPlacement& kNpc, SNpcCreateInfo& kOut) {
  kOut.GUID = kNpc.kGuid;
  kOut.Location = kNpc.kLocation;
  kOut.KID = kNpc.iKindNo;
  kOut.DESCRIPTION = kNpc.iDescriptionNo;
  kOut.TYPE = static_cast<uint8_t>(kNpc.iType);
  kOut.ACTOR = UNI(kNpc.kActorID);
  kOut.SCRIPT = UNI(kNpc.kScript);
}

bool QdWorldMapUI::GetNpcInfo(const Kt::GUID& kNpc, SNpcCreateInfo& kOut) const {
  tagNpcPlacement kPlacement;
  Kt::TSingleton<QdWorldNpcMgr>::Instance().FindNpc(kPlacement, kNpc, 0);
  // The search result is judged by the placement itself: another GUID or a name number of 0 counts
  // as not found, and kOut is left alone.
  if (kPlacement.kGuid != kNpc || kPlacement.iNameNo == 0) return false;
  ToNpcCreateInfo(kPlacement, kOut);
  return true;
}

bool QdWorldMapUI::GetNpcsOfMap(int32_t iMapNo, std::list<SNpcCreateInfo>& kOut) const {
  const QdWorldNpcMgr::CONT_NPC* pkNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance().FindMap(iMapNo);
  if (pkNpcs == nullptr) return false;
  for (const auto& kEntry : *pkNpcs) {
    // A fresh record for each NPC, because the conversion leaves Name and HIDE_MINIMAP alone; here
    // they stay empty and false.
    SNpcCreateInfo kInfo;
    ToNpcCreateInfo(kEntry.second, kInfo);
    kOut.push_back(kInfo);
  }
  return !kOut.empty();
}
