// The field page's missions and monsters: the four mission pictures, the
// rows of monster icons by the lists of the map, and the chaos marks.
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/maps/QdWorldMapPopUpUI.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/CMonsterDef.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kPictureKind = 1;
constexpr int32_t kMissions = 4;
constexpr float kMissionX = 425.0f, kMissionStep = 107.0f, kMissionY = 122.0f, kMissionZ = 2.0f;
// The fourth mark stands two pixels further right than the step gives.
constexpr float kMissionMarkX[kMissions] = {504.0f, 611.0f, 718.0f, 827.0f};
constexpr float kMissionMarkZ = 5.0f;
const POINT2 kMissionSize(103, 123);
const POINT2 kMissionMarkSize(24, 25);
const POINT2 kMonsterMarkSize(17, 18);
constexpr const char* kMissionMark = "../Data/6_UI/common/cmChaosMbig.tga";
constexpr const char* kMonsterMark = "../Data/6_UI/common/cmChaosMsm.tga";

constexpr int32_t kPerRow = 5, kCellWidth = 50;
constexpr float kIconZ = 5.0f, kMarkShift = 23.0f, kMarkAbove = 10.0f;
constexpr int32_t kFieldIcons = 10, kLineIcons = 5;
const NiPoint3 kFieldOrigin(106, 377, kIconZ);
const NiPoint3 kBossOrigin(106, 534, kIconZ);
constexpr float kMissionRowX = 602.0f, kMissionRowY = 357.0f, kMissionRowStep = 56.0f;

// The icon of the monster's actor and its name number; false when the
// monster has no definition, actor, actor file or icon.
bool MonsterIcon(int32_t iMonsterNo, int32_t& iNameNo, QdResourceIcon::Icon& kIcon,
                 QdResourceIcon::IconImage& kImage) {
  const CMonsterDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(iMonsterNo);
  QdPilotMan::CLASS_PATH kActor;
  // The actor's class is the monster's class number, its definition's number.
  if (pkDef == nullptr || !QdPilotMan::Get().GetClassPath(pkDef->GetNo(), 0, kActor)) return false;
  iNameNo = pkDef->GetNameNo();
  const QdXmlLoader* pkLoader = QdXmlLoader::Get();
  const char* pcPath = pkLoader != nullptr ? pkLoader->GetPathByID(kActor.first.c_str()) : nullptr;
  return pcPath != nullptr && GetIconInfoByActorPath(kIcon, kImage, UNI(pcPath));
}

}  // namespace

// A map number's first digit is not part of its pictures' names.
void QdWorldMapPopUpUI::PlaceMissionImages(bool bChaos) {
  const std::string kDigits = std::to_string(m_iMapNo).substr(1);
  for (int32_t i = 1; i <= kMissions; ++i) {
    const std::wstring kIndex = std::to_wstring(i);
    const std::string kPath = "../Data/6_UI/mission/ms" + kDigits + "_" + std::to_string(i) + ".tga";
    const NiPoint3 kAt(kMissionX + kMissionStep * static_cast<float>(i - 1), kMissionY, kMissionZ);
    if (MakeImageControl(kPictureKind, m_kImageCtrls, m_kImageCursor, L"MISSION_" + kIndex, kAt, kMissionSize, kPath,
                         XUI::SUVInfo(1, 1, 1), true) == nullptr || !bChaos)
      continue;
    PlaceChaosMark(L"FRM_CHAOS_" + kIndex, NiPoint3(kMissionMarkX[i - 1], kMissionY, kMissionMarkZ), kMissionMarkSize,
                   kMissionMark);
  }
}

// Mission marks are numbered across all four rows, their icons per row.
void QdWorldMapPopUpUI::PlaceMonsterIcons(const SMapMonsterInfo& kLists, bool bChaos) {
  auto Numbered = [](const std::wstring& kPrefix) {
    return [kPrefix](int32_t n) { return kPrefix + std::to_wstring(n); };
  };
  PlaceMonsterRow(kLists.kNormal, {Numbered(L"ICON_FIELD_"), Numbered(L"FRM_CHAOSMON_"), kFieldOrigin, kCellWidth,
                                   kFieldIcons}, bChaos);
  int32_t iMissionMarks = 0;
  for (int32_t g = 1; g <= kMissions; ++g) {
    const NiPoint3 kOrigin(kMissionRowX, kMissionRowY + kMissionRowStep * static_cast<float>(g - 1), kIconZ);
    auto MarkID = [&iMissionMarks](int32_t) { return L"FRM_CHAOSMISSOINMON_" + std::to_wstring(iMissionMarks++); };
    PlaceMonsterRow(kLists.akSets[static_cast<size_t>(g)],
                    {Numbered(L"ICON_MISSION_" + std::to_wstring(g) + L"_"), MarkID, kOrigin, 0, kLineIcons}, bChaos);
  }
  auto BossID = [](int32_t n) { return L"ICON_GRADE_" + std::to_wstring(n) + L"_" + std::to_wstring(n); };
  PlaceMonsterRow(kLists.kBoss, {BossID, Numbered(L"FRM_CHAOSGRADE_"), kBossOrigin, 0, kLineIcons}, bChaos);
}

void QdWorldMapPopUpUI::PlaceMonsterRow(const std::set<int32_t>& kMonsters, const SMonsterRow& kRow, bool bChaos) {
  std::set<int32_t> kShownNames;
  int32_t n = 0;
  for (const int32_t iMonsterNo : kMonsters) {
    if (n >= kRow.iMax) break;
    int32_t iNameNo = 0;
    QdResourceIcon::Icon kIcon;
    QdResourceIcon::IconImage kImage;
    if (!MonsterIcon(iMonsterNo, iNameNo, kIcon, kImage) || kShownNames.count(iNameNo) != 0) continue;
    if (!AddGridIcon(kIcon, kImage, n, kRow.kIconID(n), m_kIconCursor, "MAIN_ICON", iMonsterNo, kRow.kOrigin,
                     kCellWidth, kRow.iCellHeight, kPerRow))
      continue;
    kShownNames.insert(iNameNo);
    const NiPoint3 kMarkAt(kRow.kOrigin.x + kMarkShift + static_cast<float>(kCellWidth * (n % kPerRow)),
                           kRow.kOrigin.y + static_cast<float>(kRow.iCellHeight * (n / kPerRow)),
                           kRow.kOrigin.z + kMarkAbove);
    // Counted whether or not the mark's picture is there.
    const std::wstring kMarkID = kRow.kMarkID(n);
    if (bChaos) PlaceChaosMark(kMarkID, kMarkAt, kMonsterMarkSize, kMonsterMark);
    ++n;
  }
}

void QdWorldMapPopUpUI::PlaceChaosMark(const std::wstring& kID, const NiPoint3& kAt, POINT2 kSize,
                                       const char* pcImage) {
  MakeImageControl(kPictureKind, m_kImageCtrls, m_kImageCursor, kID, kAt, kSize, pcImage, XUI::SUVInfo(1, 1, 1), true);
}
