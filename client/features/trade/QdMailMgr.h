#pragma once
// The mailbox: the letters the client has loaded, the page of eight the
// post window shows (newest first), and the requests that read, delete,
// return and take letters.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "client/features/trade/tagMailLetterEx.h"
#include "client/features/trade/tagMailSendReq.h"
#include "rules/items/SItemPos.h"

namespace XUI {
class CXUI_Wnd;
}

class QdMailMgr {
 public:
  static constexpr int32_t kPageSize = 8;
  static constexpr uint8_t ACTION_READ = 1;
  static constexpr uint8_t ACTION_DELETE = 2;
  static constexpr uint8_t ACTION_RETURN = 4;
  static constexpr uint8_t ACTION_TAKE_ANNEX = 8;

  static QdMailMgr& Instance();
  QdMailMgr() { Init(); }
  virtual ~QdMailMgr() = default;

  // The mailbox GUID and the write form's item stay.
  void Init();
  bool ProcessPacket(uint16_t wType, Kt::Stream& kPacket);
  void RequestMailList(int64_t i64Key, int8_t chCount);
  void MakeMailList(XUI::CXUI_Wnd* pkPostWnd, bool bUncheck);
  void NextMailPage();
  void PrevMailPage();
  void OpenMail(int32_t iIndex, XUI::CXUI_Wnd* pkRow);

  bool GetPageLetter(int32_t iIndex, tagMailLetterEx& kOut) const;
  const QdBase_Item* GetPageLetterItem(int32_t iIndex) const;
  bool FindLetter(int64_t i64Key, tagMailLetterEx& kOut) const;
  bool FindLetterByGuid(const Kt::GUID& kGuid, tagMailLetterEx& kOut) const;
  bool EraseLetter(int64_t i64Key);
  int64_t GetLastKey() const;
  size_t GetPageLetterCount() const { return m_kPageLetters.size(); }

  // The letter's key, or -1 when nothing was asked.
  int64_t DeleteMail(int32_t iIndex);
  void ReturnMail(int32_t iIndex);
  void GetAnnex(XUI::CXUI_Wnd* pkLetterWnd);
  void TakeAnnex(int32_t iIndex, bool bSkipPayment);
  void TakeCheckedAnnex();
  // The checked rows deleted; the list is asked again when few letters would stay.
  void DeleteCheckedMail();
  void SendMailAction(const tagMailLetter& kLetter, uint8_t byAction);

  // Sending: the forms, the attachment slot and the letter itself.
  static constexpr int32_t kPostage = 30;
  static constexpr int32_t kMassCellCount = 72;
  void ResetPostTab(int32_t iMode, XUI::CXUI_Wnd* pkPostWnd);
  bool SetPostSendItem(const SItemPos& kPos);
  const SItemPos& GetPostSendItemPos() const { return m_kSendItemPos; }
  bool SendMail(XUI::CXUI_Wnd* pkWriteWnd);
  // One letter per checked item of the mass-mail list, to one recipient.
  bool SendMassMail(XUI::CXUI_Wnd* pkMassWnd);
  // The write page, addressed to the sender of the letter shown.
  void ReplyMail(XUI::CXUI_Wnd* pkLetterWnd);
  int32_t AddMassItemCount(int32_t iCategory, int32_t iDelta);
  int32_t GetMassItemCount() const;

  static int32_t GetDaysLeft(const Kt::TimeStamp& kTime);
  static void AppendTitlePrefix(const tagMailLetter& kLetter, std::wstring& kOut);
  static void SetLetterRow(const tagMailLetterEx& kLetter, XUI::CXUI_Wnd* pkRow, bool bUncheck);
  static void ClearLetterRow(XUI::CXUI_Wnd* pkRow);

  Kt::GUID m_kPostBoxGuid;
  int64_t m_i64LastReqKey = 0;
  int32_t m_iPage = 0;
  int32_t m_iPageMove = 0;
  SItemPos m_kSendItemPos;
  Kt::GUID m_kSendItemGuid;
  int64_t m_i64OldestKey = 0;
  int32_t m_iTotalCount = 0;
  uint8_t m_byUnreadCount = 0;
  std::map<int64_t, tagMailLetterEx> m_kLetters;
  std::map<int64_t, tagMailLetterEx> m_kPageLetters;
  std::array<int32_t, 4> m_aiMassCheckCount{};

 private:
  const tagMailLetterEx* PageLetter(int32_t iIndex) const;
  void Store(const tagMailLetter& kLetter);
  void OnRecvMailList(Kt::Stream& kPacket);
  void OnRecvMailState(Kt::Stream& kPacket);
  void OnRecvNewMail(Kt::Stream& kPacket);
  void FillPage();
  // The letter window shows the letter again once its attachment was handed over.
  void ShowTakenAnnex(const tagMailLetterEx& kLetter);
  void ClearSendItem();
  void SendCheckedItems(XUI::CXUI_Wnd* pkPages, tagMailSendReq& kReq, const std::wstring& kTitle);
};
