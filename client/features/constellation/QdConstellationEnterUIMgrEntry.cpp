// The entry request and the server's entry answer.
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/script/ScriptCall.h"

// Sends the player's entry request and hands the server's answer to the UI scripts. A request
// leaves only when CheckCondition returns 0; a local refusal and the server's bits both end in
// ShowEnterFailMessage.
void QdConstellationEnterUIMgr::ReqEnter(int32_t iPosition, int32_t iDifficulty) {
  const int32_t iBits = CheckCondition(iPosition, iDifficulty);
  if (iBits != 0) {
    ShowEnterFailMessage(iBits);
    return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_ENTER_CONSTELLATION);
  kPacket.Push(iPosition);
  kPacket.Push(iDifficulty);
  // The flag travels as one byte after the two 32-bit values, so the order of these pushes is the
  // wire layout.
  kPacket.Push(static_cast<uint8_t>(IsEntranceCashItemRegistered() ? 1 : 0));
  g_kNetwork.SendPacket(kPacket);
}

// A body that ends early is dropped.
void QdConstellationEnterUIMgr::OnEnterAnswer(Kt::Stream& kPacket) {
  int32_t iBits = 0;
  int32_t iMapNo = 0;
  int32_t iPosition = 0;
  int32_t iDifficulty = 0;
  if (!kPacket.Pop(iBits) || !kPacket.Pop(iMapNo) || !kPacket.Pop(iPosition) || !kPacket.Pop(iDifficulty)) return;
  const tagConstellationDungeon* pkDungeon = FindDungeon(iMapNo, iPosition, iDifficulty);
  // Without a matching dungeon both limits are 0 and the scripts still run.
  const int32_t iMin = pkDungeon != nullptr ? pkDungeon->kCondition.iMinLevel : 0;
  const int32_t iMax = pkDungeon != nullptr ? pkDungeon->kCondition.iMaxLevel : 0;
  CallScript("SetSelectedConstellationDungeon", iPosition, iDifficulty);
  CallScript("SetConstellationInfo", iMin, iMax);
  CallScript("CallConstellationUI");
  ShowEnterFailMessage(iBits);
}
