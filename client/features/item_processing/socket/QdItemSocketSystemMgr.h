#pragma once
// The socket system at an NPC: the socket item and its material lines, the
// four menus (1 create, 2 remove, 3 reset, 4 extraction) and the socket
// each acts on, the checks and costs, the spin before the request, the
// request and the results. A program-wide object (Kt::TSingleton).
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/features/item_processing/socket/SSocketMaterial.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdItemSocketSystemMgr {
 public:
  static constexpr int32_t kSoulItemNo = 79000030;
  static constexpr int32_t kInsuranceGroup = 116;
  static constexpr int32_t kProbabilityGroup = 117;
  static constexpr int32_t kSocketItemGroup = 160;
  static constexpr int32_t kAttachMode7 = 7;
  static constexpr int kLines = 4;
  // Seconds of the spin before the request, and of a refusal on show.
  static constexpr float kSpinSeconds = 0.667f;
  static constexpr float kResultSeconds = 0.53f;

  QdItemSocketSystemMgr();
  virtual ~QdItemSocketSystemMgr() = default;

  void Clear(bool bAlsoNpc);
  void SetNpcGuid(const Kt::GUID& kGuid) { m_kNpcGuid = kGuid; }
  void SetMenuType(int32_t iMenu) { m_iMenuType = iMenu; }
  void SetSelectOrder(int32_t iOrder) { m_iSelectOrder = iOrder; }
  void SetAttachElement(int32_t iElement) { m_iAttachElement = iElement; }
  void SetInProgress(bool bInProgress) { m_bInProgress = bInProgress; }
  void SetStartTime(float fTime) { m_fStartTime = fTime; }

  // False for what was not taken in (also the kinds that hold no socket
  // item).
  bool SetSocketItem(const SItemPos& kPos);
  void OnDropIcon(int32_t iGroup, const SItemPos& kPos);
  bool SetMaterialPos(int32_t iGroup, const SItemPos& kPos);
  void SetMaterialItem(XUI::CXUI_Wnd* pkWnd, int32_t iLine, bool bUnregister, bool bQuiet);
  void SetMaterialFromUse(int32_t iLine, const SItemPos& kPos);
  // "CallSocketItem": line 1 from the bags' probability item.
  void CallSocketItem(XUI::CXUI_Wnd* pkWnd);
  int32_t GetMaterialItemNo();
  void CheckMenuSocketItem();
  int32_t CheckOK();
  int64_t GetCreateCost() const;
  int64_t GetRemoveCost() const;
  int64_t GetResetCost() const;
  int64_t GetExtractionCost() const { return 0; }
  void CallComfirmMessageBox(bool bPriority);
  // False when nothing left: no item, a changed item or a refused send.
  bool SendRequest();
  // The spin's start; the request leaves when it is over.
  void StartSpin();
  // After the spin the request; false while it still turns or none runs.
  bool TickSpin();
  // False once a refusal's time on show is over (the state is then -1).
  bool UpdateResult();
  void UpdateExtractionMaterial(int32_t iDelta, int32_t iWarn);
  void UpdateExtractionInfo();

  void RecvSocketCreateResult(Kt::Stream& kPacket);
  void RecvSocketResetResult(Kt::Stream& kPacket);
  void RecvSocketRemoveResult(Kt::Stream& kPacket);
  void RecvSocketExtractionResult(Kt::Stream& kPacket);
  // The result text of a refusal code; it sets the result state too.
  int32_t GetResultText(int32_t iCode);
  // Stores the state; 0 shows the success scene, 8 and 9 the failure
  // scene, other states keep the scenes as they are.
  void SetResultEffect(int32_t iState);

  bool IsSocketItemChanged() const { return m_kItem.IsEmpty() || m_kItem.Guid() != m_kItemGuid; }
  bool GetSocketSystemEmpty();
  bool SelectSocket(int32_t iSocket);
  int32_t GetMenuTypeOrder() const;
  int32_t GetCardItemNo() const;
  int32_t GetCreateOrder();
  int32_t GetRemoveOrder();
  int32_t GetResetOrder();
  int32_t GetExtractionOrder() const;
  void CallUIUpdate(int32_t iState);
  void UpdateMenuButtons();
  // A bag item handed to the open window: taken in when it may carry
  // sockets, checked against the menu by the window's scripts.
  bool GiveSocketItem(const SItemPos& kPos);

  bool InProgress() const { return m_bInProgress; }
  int32_t ResultCode() const { return m_iResultCode; }
  int32_t MenuType() const { return m_iMenuType; }
  int32_t SelectOrder() const { return m_iSelectOrder; }
  int32_t AttachElement() const { return m_iAttachElement; }
  const std::wstring& Explane() const { return m_kExplane; }
  const QdBase_Item& Item() const { return m_kItem; }
  const QdBase_Item& ResultItem() const { return m_kResultItem; }
  const SItemPos& ItemPos() const { return m_kItemPos; }
  const SItemPos& InsurancePos() const { return m_kInsurancePos; }
  const SItemPos& ProbabilityPos() const { return m_kProbabilityPos; }
  SSocketMaterial* Material(int iLine) { return iLine >= 0 && iLine < kLines ? &m_akMaterial[iLine] : nullptr; }
  int32_t SoulCreateCount() const { return m_iSoulCreateCount; }
  int32_t SoulRemoveCount() const { return m_iSoulRemoveCount; }
  int32_t SoulResetCount() const { return m_iSoulResetCount; }
  int32_t ExtractionCount() const { return m_iExtractionCount; }
  int32_t ExtractRegistered() const { return m_iExtractRegistered; }
  int32_t ExtractResultHave() const { return m_iExtractResultHave; }
  void ForgetItemPos() { m_kItemPos = SItemPos(); }
  void ForgetResultItem() { m_kResultItem = QdBase_Item(QdBase_Item::Cleared{}); }
  // The socket item emptied and the window reset.
  void TakeItemOut();

 private:
  // 0 when taken, -1 refused unsaid, else the refusal's text number.
  int32_t TakeSocketItem(const SItemPos& kPos);
  bool FillMaterial(int iLine);
  void InitSoulCounts();
  void StoreNeedCounts();
  int32_t GetFirstShortMaterial();
  bool ShowMaterialShortage(int32_t iItemNo);
  void EndResult(int32_t iText, bool bSuccess, const char* pcSound, int32_t iUpdate);

  bool m_bInProgress = false;
  float m_fStartTime = 0.0f;
  int32_t m_iAttachElement = 0;
  Kt::GUID m_kNpcGuid;
  Kt::GUID m_kItemGuid;
  SItemPos m_kItemPos;
  SItemPos m_kInsurancePos;
  SItemPos m_kProbabilityPos;
  QdBase_Item m_kResultItem{QdBase_Item::Cleared{}};
  QdBase_Item m_kItem{QdBase_Item::Cleared{}};
  int32_t m_iResultCode = -1;
  SSocketMaterial m_akMaterial[kLines];
  std::wstring m_kExplane;
  int32_t m_iSoulCreateCount = 0;
  int32_t m_iSoulRemoveCount = 0;
  int32_t m_iSoulResetCount = 0;
  int32_t m_iCreateOrder = 0;
  int32_t m_iRemoveOrder = 0;
  int32_t m_iResetOrder = 0;
  int32_t m_iMenuType = 0;
  int32_t m_iSelectOrder = 0;
  int32_t m_iExtractResultNo = 0;
  int32_t m_iExtractBase = 0;
  int32_t m_iExtractionCount = 0;
  int32_t m_iExtractNeed = 0;
  int32_t m_iExtractMaterialNo = 0;
  int32_t m_iExtractRegistered = 0;
  int32_t m_iExtractMaterialHave = 0;
  int32_t m_iExtractResultHave = 0;
  int32_t m_iCardItemNo = 0;
};
