#pragma once
// The item conversion at an NPC: a material item turned by the conversion
// table's row into scrolls, so many conversions at a time, the request and
// its result. A program-wide object (Kt::TSingleton).
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdItemConvertSystemMgr {
 public:
  static constexpr uint16_t kRequest = 17171;
  static constexpr int32_t kIconGroup = 161;

  QdItemConvertSystemMgr() { Clear(true); }
  virtual ~QdItemConvertSystemMgr() = default;

  void Clear(bool bForgetNpc);
  bool SetMaterialFromPos(const SItemPos& kPos);
  void Refresh(XUI::CXUI_Wnd* pkWindow, int32_t iCount, bool bQuiet);
  void DisplaySrcIcon(XUI::CXUI_Wnd* pkWnd);
  void SendConvert();
  bool PreCheck(int32_t iCount) const;
  // 0 for a row of no material per conversion.
  int32_t GetMaxCount() const;
  void RecvConvertResult(Kt::Stream& kPacket);

  void SetNpcGuid(const Kt::GUID& kGuid) { m_kNpcGuid = kGuid; }
  bool InProgress() const { return m_bInProgress; }
  void SetInProgress() { m_bInProgress = true; }
  int32_t GetNeedCount() const { return m_iNeedCount; }
  int32_t GetHaveCount() const { return m_iHaveCount; }
  int32_t GetResultCount() const { return m_iResultCount; }
  const SItemPos& GetMaterialPos() const { return m_kMaterialPos; }
  bool HasMaterial() const { return !m_kMaterialItem.IsEmpty(); }

 private:
  bool m_bInProgress = false;
  Kt::GUID m_kNpcGuid;
  QdBase_Item m_kMaterialItem{QdBase_Item::Cleared{}};
  SItemPos m_kMaterialPos;
  int32_t m_iSoulItemNo = 0;
  int32_t m_iScrollItemNo = 0;
  int32_t m_iHaveCount = 0;
  int32_t m_iNeedCount = 0;
  int32_t m_iResultCount = 0;
  int32_t m_iConvertCount = 0;
};
