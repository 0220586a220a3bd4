#pragma once
// The couple requests (50201) and marriage requests (50301) the player
// sends: each checks its couple precondition first and tells the player
// when it fails; the answers come back to the couple manager.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

class CoupleRequests {
 public:
  static constexpr uint16_t PT_C_M_REQ_MARRY_COMMAND = 50301;
  // The item a couple warp uses up.
  static constexpr int32_t kWarpItemNo = 50400010;

  // Without a couple only.
  static bool Send_ReqFind();
  static bool Send_ReqCoupleByGuid(const Kt::GUID& kTarget, bool bFlag);
  static bool Send_ReqCoupleByName(const std::wstring& kName, bool bFlag);
  // With a couple only.
  static bool Send_BreakCouple();
  static bool Send_WarpCouple();
  // With a couple and a player unit, else silently nothing.
  static bool Send_ReqSweetHeartQuestByGuid(int32_t iNumber);
  static bool SweetHeartQuestCompleteBtn(int32_t iNumber);
  // The answers: 19 puts the number before the accept, 24 after it.
  static bool Send_AnsSweetHeartQuest(const Kt::GUID& kRequester, uint8_t byAccept, int32_t iNumber);
  static bool Send_AnsCoupleCmd24(const Kt::GUID& kRequester, uint8_t byAccept, int32_t iNumber);

  static bool OnSelectSendMarry(int32_t iAmount);
  static bool OnSelectSendMoney(int32_t iAmount);
  static bool SetMarryState(int32_t iState);
  static bool SetMarryTotalMoney();

  // Asks in a yes/no box (type 7) before breaking up.
  static void ReqBreakCouple();
  // Asks in a yes/no box (type 9) before warping to the partner, once the
  // ground, the player and the partner's map allow it.
  static void ReqWarpCouple();
  // The partner's map number and the low half of the play time; 0 without
  // a couple.
  static int32_t GetMyCoupleMapNo();
  static int32_t GetMyCouplePlayTime();
};
