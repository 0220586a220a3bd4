// A line an actor says goes to the chat log under the speaker's name and
// over the actor for four seconds; a monster's lines come from the
// monster-talk table. The actors' own messages are interface texts.
#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/QdMonsterTalkTable.h"

namespace {

constexpr uint8_t kSayChatMode = 2;
constexpr int32_t kSayBalloonType = 2;
constexpr int32_t kSayBalloonMs = 4000;

}  // namespace

void InstallSayActorServices(ActorServices& kServices) {
  kServices.text = [](int32_t iTextNo) { return TTW(iTextNo); };
  kServices.sayLine = [](QdActor* pkActor, const std::wstring& kSpeaker, const std::wstring& kLine) {
    if (pkActor == nullptr) return;
    AddChatLine(kSayChatMode, kSpeaker + L" : " + kLine);
    pkActor->ShowChatBalloon(kSayBalloonType, kLine, kSayBalloonMs, false);
  };
  kServices.monsterTalkLine = [](int32_t iGroup) {
    return QdMonsterTalkTable(Kt::TSingleton<CTableDataManager>::Instance()).RandomLine(iGroup);
  };
}
