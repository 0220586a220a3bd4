// What an NPC reaches through the program: its text dialog, by number, for
// the NPC as the speaker; the player's option to see every quest mark; the
// help balloons over quest NPCs; its say sounds through the sound manager,
// and whether one still plays; a quest's type from the quest table. The
// quest layer's hooks (quest lists and counts, marks and windows, talk and
// warning windows) have no program side yet and stay empty.
#include <iterator>
#include <map>

#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdOption.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdQuestMarkMng.h"
#include "client/ui/QdTextDialogMng.h"
#include "rules/quest/QuestTable.h"

namespace {

// The say sounds by number. The manager owns the sources: a number only
// names one, and is asked about while the manager still plays it.
class SaySoundNumbers {
 public:
  // 0 for no sound.
  int32_t Play(const NiAudioSource* pkSource) {
    Prune();
    if (pkSource == nullptr) return 0;
    m_kSounds[++m_iLast] = pkSource;
    return m_iLast;
  }
  bool IsPlaying(int32_t iSound) {
    const auto kFound = m_kSounds.find(iSound);
    return kFound != m_kSounds.end() && QdSoundMan::Instance().IsLivePlaying(kFound->second);
  }

 private:
  void Prune() {
    for (auto it = m_kSounds.begin(); it != m_kSounds.end();) {
      it = QdSoundMan::Instance().IsLivePlaying(it->second) ? std::next(it) : m_kSounds.erase(it);
    }
  }
  std::map<int32_t, const NiAudioSource*> m_kSounds;
  int32_t m_iLast = 0;
};

SaySoundNumbers& SaySounds() {
  static SaySoundNumbers s_kNumbers;
  return s_kNumbers;
}

}  // namespace

void InstallNpcServices() {
  NpcServices& kServices = NpcServices::Get();
  kServices.openTextDialog = [](QdActor* pkNpc, int32_t iDialogNo) {
    if (pkNpc != nullptr) CallTextDialog(iDialogNo, lwGUID(pkNpc->GetGuid()));
  };
  kServices.createQuestHelp = []() -> IQuestMarkHelp* { return QdQuestMarkMng::Instance().CreateNode(); };
  kServices.destroyQuestHelp = [](IQuestMarkHelp*& pkNode) { QdQuestMarkMng::Instance().DestroyLiveNode(pkNode); };
  kServices.playSound = [](QdActor* pkNpc, const std::string& kSoundID) {
    return SaySounds().Play(QdSoundMan::Instance().PlayAudioSourceByID(0, kSoundID, 0.0f, 0.0f, 0.0f, pkNpc, nullptr, 1));
  };
  kServices.isSoundPlaying = [](int32_t iSound) { return SaySounds().IsPlaying(iSound); };
  kServices.showAllQuests = [] { return QdOption::Instance().GetValue("ETC", "SHOW_ALL_QUEST") != 0; };
  kServices.questType = [](int32_t iQuestNo) {
    int32_t iType = 0;
    return questtable::FindQuestType(&questtable::QuestRewardTable(), iQuestNo, iType) ? iType : 0;
  };
}
