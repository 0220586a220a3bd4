/*
 * Shows what an NPC says, as a balloon and, for the numbered texts, also as a chat line. Both
 * calls do nothing without a world, and both turn the GUID text into a GUID for the balloon.
 */
#include "client/features/couple/SweetHeartNpcTalk.h"

#include "base/text/GUID.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/couple/ICoupleWorld.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"

namespace {

constexpr uint8_t kNpcChatMode = 11;
constexpr int32_t kNpcTitleText = 450138;
constexpr int32_t kVillageText = 450140;

}  // namespace

void SweetHeartNpcTalk::SweetHeartNPC_TalkCall(int32_t iTextNo, const std::wstring& kNpcGuid) {
  ICoupleWorld& kWorld = QdClientCoupleMgr::World();
  if (!kWorld.HasWorld()) return;
  const std::wstring kText = TTW(iTextNo);
  SChatLog kLine(kNpcChatMode);
  // The line's name is the NPC title text, the same for whichever NPC speaks.
  kLine.name = TTW(kNpcTitleText);
  QdChatMgrClient::Instance().AddLogMessage(kLine, kText, false, 0, 1, 0, 0);
  kWorld.ShowNpcBalloon(Kt::GUID(kNpcGuid), kText);
}

void SweetHeartNpcTalk::SweetHeartVillageNPC_TalkCall(const std::wstring& kName1, const std::wstring& kName2,
                                                      const std::wstring& kNpcGuid) {
  ICoupleWorld& kWorld = QdClientCoupleMgr::World();
  if (!kWorld.HasWorld() || kName1.empty() || kName2.empty()) return;
  const std::wstring kText = FormatTTWOrEmpty(kVillageText, 0, kName1, kName2);
  // A text that will not take the two names comes back empty, and no empty balloon is shown.
  if (!kText.empty()) kWorld.ShowNpcBalloon(Kt::GUID(kNpcGuid), kText);
}
