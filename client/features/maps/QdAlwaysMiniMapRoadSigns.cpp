// Road-sign triggers of the map: controls of the big map placed over them
// and help balloons the scripts make there.
#include "client/features/maps/QdAlwaysMiniMap.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdTrigger.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Absent, malformed or out-of-range parameters read 0.
int32_t IntParam(const QdTrigger& kTrigger, const char* pcName) {
  const char* pcValue = kTrigger.GetParam(pcName);
  if (!pcValue || !*pcValue) return 0;
  char* pcEnd = nullptr;
  // strtol reports overflow through errno but does not reset it on success, so an old error would
  // otherwise turn a good number into 0.
  errno = 0;
  const long lValue = std::strtol(pcValue, &pcEnd, 10);
  // The end check rejects trailing text, so "12px" reads 0 and not 12. The explicit range matters
  // where long is wider than 32 bits and errno stays 0 for a value the cast would cut.
  if (errno != 0 || *pcEnd != '\0' || lValue < INT32_MIN || lValue > INT32_MAX) return 0;
  return static_cast<int32_t>(lValue);
}

// Must spell the same name as the narrow string in AddRoadSignBalloons, since DrawUI finds its
// controls by this one.
std::wstring ControlName(int32_t iOrder) { return L"FRN_NEW_TRIGGER_ROADSIGN_" + std::to_wstring(iOrder); }

}  // namespace

void QdAlwaysMiniMap::BuildRoadSigns() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (!pkWorld) return;
  // Cleared only once a world is there; without one the earlier signs stay.
  m_kRoadSigns.clear();
  int32_t iOrder = 0;
  for (const auto& kEntry : pkWorld->GetTriggers()) {
    const QdTrigger* pkTrigger = kEntry.second;
    if (!pkTrigger || pkTrigger->IsHideMinimap() || pkTrigger->GetTriggerType() != kRoadSignTrigger ||
        !pkTrigger->GetTriggerNode())
      continue;
    SRoadSign kSign;
    // Comes before the order number is taken, so the numbers have no gaps: if the second of three
    // signs cannot be projected, the others get 0 and 1.
    if (!ProjectToView(pkTrigger->GetTriggerNode()->GetWorldTranslate(), kSign.kView)) continue;
    kSign.iType = kRoadSignTrigger;
    kSign.iOrder = iOrder++;
    kSign.iTextNo = IntParam(*pkTrigger, "TEXT_NO");
    kSign.iWidth = IntParam(*pkTrigger, "WIDTH");
    kSign.iHeight = IntParam(*pkTrigger, "HEIGHT");
    kSign.iTargetIdx = IntParam(*pkTrigger, "TargetIdx");
    kSign.iUVIndex = IntParam(*pkTrigger, "UVIndex");
    kSign.iTransX = IntParam(*pkTrigger, "TransX");
    kSign.iTransY = IntParam(*pkTrigger, "TransY");
    m_kRoadSigns[pkTrigger->GetID()] = kSign;
  }
}

// Works from origin (0, 0), so the point is relative to the minimap's corner. The sign's offsets
// are added after the zoom and do not scale with it. Visibility is not reported; both callers test
// it first.
POINT2 QdAlwaysMiniMap::RoadSignPoint(const SRoadSign& kSign) const {
  NiPoint2 kUV;
  ViewPtToScreenPt(kSign.kView, kUV);
  const POINT2 kPoint = ToWindowPt(POINT2(0, 0), kUV);
  return POINT2(kPoint.x + kSign.iTransX, kPoint.y + kSign.iTransY);
}

void QdAlwaysMiniMap::DrawUI(XUI::CXUI_Wnd* pkForm) {
  // PrepareDraw ends by clearing the dirty flag, so a call that follows it directly moves nothing.
  if (!pkForm || !IsDirty()) return;
  for (const auto& kEntry : m_kRoadSigns) {
    XUI::CXUI_Wnd* pkControl = pkForm->GetControl(ControlName(kEntry.second.iOrder));
    if (!pkControl) continue;
    NiPoint2 kUV;
    const bool bVisible = ViewPtToScreenPt(kEntry.second.kView, kUV);
    // A sign off the visible square is hidden and keeps its last location.
    if (bVisible) {
      const POINT2 kPoint = RoadSignPoint(kEntry.second);
      pkControl->VSetLocation(kPoint.x, kPoint.y, true);
    }
    pkControl->VVisible(bVisible);
  }
}

void QdAlwaysMiniMap::AddRoadSignBalloons(XUI::CXUI_Wnd* pkForm) {
  for (const auto& kEntry : m_kRoadSigns) {
    const SRoadSign& kSign = kEntry.second;
    NiPoint2 kUV;
    if (kSign.iType != kRoadSignTrigger || !ViewPtToScreenPt(kSign.kView, kUV)) continue;
    const POINT2 kPoint = RoadSignPoint(kSign);
    const std::string kName = "FRN_NEW_TRIGGER_ROADSIGN_" + std::to_string(kSign.iOrder);
    CallScript("AddChild_HelpBalloon", lwUIWnd(pkForm), kPoint.x, kPoint.y, kSign.iWidth, kSign.iHeight,
               kSign.iTargetIdx, kSign.iUVIndex, kSign.iTextNo, kName.c_str(), 0);
  }
}
