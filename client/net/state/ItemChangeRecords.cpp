// The item-change events of the records kept beside the inventory: skills
// and class, experience, achievements and titles, the character card,
// recommendations, lists, emotions, positions, the house, job skills and
// premium services.
#include <array>
#include <string>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/HandlerNumbers.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchHome.h"
#include "client/net/ports/IDispatchHouse.h"
#include "client/net/ports/IDispatchMyHome.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchPlayer.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IQuestPort.h"
#include "client/net/ports/ISkillTreePort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/state/ItemChangeContext.h"
#include "client/net/state/ProcessStateChange.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "rules/items/QdQuickInventory.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/SAbilValue64.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// The skill save block: an unused u16, the learned skills, the raised
// levels, and bytes not used.
constexpr size_t kSkillSaveSkills = 450;
constexpr size_t kSkillSaveLevels = 560;
// The block is 2 + 450 + 560 + 281 = 1293 bytes on the wire; a wrong size in an earlier part would
// shift what the later parts read.
constexpr size_t kSkillSaveTail = 281;

IStateWindowPort* RecordWindows() { return Ports().windows; }

// The tree port may be missing, but the script refresh runs either way. Called after the unit's
// skills have changed, as Reanalyse works from the unit.
void RefreshOwnSkillTree(const ItemChangeContext& context) {
  if (ISkillTreePort* tree = Ports().skillTree) tree->Reanalyse(context.unit);
  CallScript("UI_SKILLWND_Refresh_All_New");
}

bool IsMyActorEvent(const ItemChangeContext& context) { return context.actor != nullptr && context.actor->IsMyActor(); }

void ApplyExperience64(ItemChangeContext& context, Kt::Stream& payload) {
  uint32_t type = 0;
  payload.Pop(type);
  if (type != kExperienceAbil) return;
  int64_t value = 0;
  payload.Pop(value);
  Process_State_Change64(&context.pilot, SAbilValue64(kExperienceAbil, value));
}

void ApplyExperienceGain(ItemChangeContext& context, Kt::Stream& payload) {
  uint32_t type = 0;
  payload.Pop(type);
  if (type != kExperienceAbil) return;
  int64_t value = 0;
  int64_t gain = 0;
  int64_t bonus = 0;
  payload.Pop(value);
  payload.Pop(gain);
  payload.Pop(bonus);
  // The value is stored even when no gain follows; gain and bonus serve only the chat line and the
  // number the actor shows, so 300 and 50 show as 350.
  context.unit.SetAbil64(kExperienceAbil, value, false, false);
  if (gain == 0 && bonus == 0) return;
  std::wstring text;
  if (FormatTextTT(text, 799022, 512, gain, bonus)) AddChatLine(31, text);
  if (context.actor != nullptr) context.actor->ShowExpNumber(static_cast<int32_t>(gain + bonus));
}

// Without a player the payload is left unread, yet the actor's name is still updated. Relation 0
// sets the guild, 1 the couple and 2 the partner; another value changes none of them.
void ApplyRelation(ItemChangeContext& context, Kt::Stream& payload) {
  if (context.player != nullptr) {
    uint32_t relation = 0;
    Kt::GUID guid;
    payload.Pop(relation);
    payload.Pop(guid);
    if (relation == 0) context.player->SetGuildGuid(guid);
    if (relation == 1) context.player->SetCoupleGuid(guid);
    if (relation == 2) context.player->SetPartnerGuid(guid);
    // A lost guild drops the guild's skills (divide type 3), a lost couple
    // the couple's (divide type 4).
    if ((relation == 0 || relation == 1) && guid.IsNull()) {
      context.unit.GetMySkill().EraseSkill(relation == 0 ? 3 : 4);
      // Only a flag in the shared context, not a refresh at this point, unlike ApplyLearnedSkill,
      // which refreshes the tree at once.
      context.skillTree = true;
    }
  }
  if (context.actor != nullptr) context.actor->UpdateName(std::wstring());
}

void ApplyLearnedSkill(ItemChangeContext& context, Kt::Stream& payload) {
  uint32_t skillNo = 0;
  uint8_t level = 0;
  payload.Pop(skillNo);
  payload.Pop(level);
  context.unit.GetMySkill().LearnSkill(static_cast<int32_t>(skillNo));
  // Another player's unit learns the skill too, but the skill window is refreshed only for the
  // player's own actor.
  if (IsMyActorEvent(context)) RefreshOwnSkillTree(context);
}

// Reads in wire order: two ability values, the skills, then the quick bar, with both
// ReadFromPacket calls reading on in the same stream. Swapping them would give each the other's
// bytes. The player is used without a check, since ApplyRecordEvent sends kind 97 here only with
// one.
void ApplyClassSkills(ItemChangeContext& context, Kt::Stream& payload) {
  if (!context.isMine || context.actor == nullptr) return;
  uint32_t first = 0;
  uint32_t second = 0;
  payload.Pop(first);
  payload.Pop(second);
  context.unit.SetAbil(65009, static_cast<int32_t>(first), false, false);
  context.unit.SetAbil(1001, static_cast<int32_t>(second), false, false);
  context.unit.GetMySkill().ReadFromPacket(payload);
  if (QdQuickInventory* bar = context.player->GetQuickSlot()) bar->ReadFromPacket(payload);
  context.actor->ReloadSkillSlots();
  RefreshOwnSkillTree(context);
  CallScript("SkillSetInit", FindOpenWindow(L"SFRM_SKILLSET"));
  InvalidateOpenWindow(L"QuickInv");
}

void ApplySkillSave(ItemChangeContext& context, Kt::Stream& payload) {
  uint16_t unused = 0;
  std::array<uint8_t, kSkillSaveSkills> skills{};
  std::array<uint8_t, kSkillSaveLevels> levels{};
  std::array<uint8_t, kSkillSaveTail> tail{};
  payload.Pop(unused);
  payload.Pop(skills);
  payload.Pop(levels);
  payload.Pop(tail);
  QdMySkill& learned = context.unit.GetMySkill();
  // The save replaces the skills rather than adding to them, so the old ones go first, and the
  // levels are loaded once the skills are in place.
  learned.Clear();
  learned.AddSkillList(static_cast<int32_t>(skills.size()), skills.data());
  learned.LoadExtendLevel(static_cast<int32_t>(levels.size()), levels.data());
  if (IsMyActorEvent(context)) RefreshOwnSkillTree(context);
}

void ApplyAchieved(ItemChangeContext& context, Kt::Stream& payload) {
  if (!context.isMine) return;
  uint32_t number = 0;
  uint32_t group = 0;
  uint32_t points = 0;
  uint8_t unused[8] = {};
  payload.Pop(number);
  payload.Pop(group);
  payload.Pop(points);
  payload.Pop(unused);
  context.player->SetAchieved(number);
  // Only groups 1 to 6 collect points; with group 0 or 7 the achievement itself is still set and
  // announced.
  if (group >= 1 && group <= 6) context.player->AddGroupPoints(group, points);
  if (IStateWindowPort* windows = RecordWindows()) {
    windows->NotifyAchievement(number);
    windows->ActivateHelp(L"Achieve", static_cast<int32_t>(number));
  }
}

// Kind 23 sets the mark and kind 34 clears it. The player object takes the change for any player,
// the medal book only for the local one.
void ApplyNewMark(ItemChangeContext& context, Kt::Stream& payload, bool flag) {
  uint32_t number = 0;
  payload.Pop(number);
  context.player->SetNewMark(number, flag);
  IQuestPort* quest = Ports().quest;
  if (context.isMine && quest != nullptr) quest->RefreshMedalBook(static_cast<int32_t>(number), flag);
}

// A title that cannot be located leaves its line out; the packet goes on.
void ApplyAchievementFlag(ItemChangeContext& context, Kt::Stream& payload) {
  uint32_t number = 0;
  uint8_t flag = 0;
  payload.Pop(number);
  payload.Pop(flag);
  // Setting is silent. Clearing writes a chat line, and only if ClearAchieved returns true and the
  // event is for the local player.
  if (flag != 0) return context.player->SetAchieved(number);
  if (!context.player->ClearAchieved(number) || !context.isMine) return;
  std::wstring title;
  IStateWindowPort* windows = RecordWindows();
  if (windows == nullptr || !windows->GetAchievementTitleName(number, title)) return;
  std::wstring text = TTW(2805);
  ReplaceAll(text, L"#TITLE#", Kt::vstring(title));
  AddChatLine(11, text, ChatLineFlags{true, 1, true, false, false});
}

void ApplyAchievementDate(ItemChangeContext& context, Kt::Stream& payload, bool set) {
  uint32_t key = 0;
  payload.Pop(key);
  // A removal takes only the key; the time is read just for kind 93, which sets the date.
  if (!set) return context.player->RemoveAchievementDate(key);
  Kt::PackedTime time;
  payload.Pop(time);
  context.player->SetAchievementDate(key, time);
}

void ApplyCard(Kt::Stream& payload) {
  // Writes straight into the shared card, so the fields must be popped in the order they are sent;
  // the script is called last, when the card is complete.
  SCharacterCard& card = QdCharacterCardMgr::Instance().Card();
  payload.Pop(card.Age);
  payload.Pop(card.Sex);
  payload.Pop(card.Region);
  payload.Pop(card.Comment);
  payload.Pop(card.Constellation);
  payload.Pop(card.Blood);
  payload.Pop(card.Interest);
  payload.Pop(card.Style);
  payload.Pop(card.BgNo);
  CallScript("SetMyCharacterCard");
}

void ApplyCardOpen(Kt::Stream& payload) {
  uint8_t open = 0;
  payload.Pop(open);
  QdCharacterCardMgr::Instance().Card().Flag = open != 0;
  CallScript("SetMyCharacterCard");
  ShowTextMsgBox(open != 0 ? 51056 : 51055);
  XUI::CXUI_Wnd* charInfo = FindOpenWindow(L"CharInfo");
  XUI::CXUI_Wnd* card = charInfo != nullptr ? charInfo->GetControl(L"FRM_CHAR_CARD") : nullptr;
  // The button's text follows the new flag only if the character window is open; the flag itself
  // is already stored by then.
  if (XUI::CXUI_Wnd* button = card != nullptr ? card->GetControl(L"BTN_ACTION") : nullptr) {
    button->VSetText(TTW(open != 0 ? 51020 : 51017));
  }
}

void ApplyCardEvent(ItemChangeContext& context, int32_t kind, Kt::Stream& payload) {
  if (!context.isMine) return;
  SCharacterCard& card = QdCharacterCardMgr::Instance().Card();
  switch (kind) {
    case 41:
    case 42:
      return ApplyCard(payload);
    case 43:
      payload.Pop(card.TotalPopular);
      payload.Pop(card.Popular);
      return;
    case 44:
      payload.Pop(card.Comment);
      return CallScript("SetMyCharacterCard");
    default:
      return ApplyCardOpen(payload);
  }
}

void ApplyNamedEntry(ItemChangeContext& context, Kt::Stream& payload) {
  Kt::GUID guid;
  std::wstring name;
  uint32_t value = 0;
  std::array<uint8_t, 12> block{};
  payload.Pop(guid);
  payload.Pop(name);
  payload.Pop(value);
  payload.Pop(block);
  context.player->AddNamedEntry(guid, name, value, block);
}

// One bit per emotion: numbers 0 to 159 fall in bytes 0 to 19 of a set.
constexpr uint32_t kEmotionCount = 160;

void ApplyEmotion(ItemChangeContext& context, Kt::Stream& payload) {
  uint8_t group = 0;
  uint32_t number = 0;
  payload.Pop(group);
  payload.Pop(number);
  IDispatchPlayer::EmotionSet set{};
  // The range test must come before the index below, as the number is taken from the payload. A
  // group without a set is left alone.
  if (number >= kEmotionCount || !context.player->GetEmotionSet(group, set)) return;
  // Number 13 is bit 5 of byte 1, so 0x20 is added there and the emotions already held stay. The
  // change is local until SetEmotionSet writes it back.
  set[number / 8] = static_cast<uint8_t>(set[number / 8] | 1u << (number % 8));
  context.player->SetEmotionSet(group, set);
}

void ApplyVisitedMap(ItemChangeContext& context, Kt::Stream& payload) {
  uint32_t mapNo = 0;
  payload.Pop(mapNo);
  context.player->SetVisitedMap(static_cast<int32_t>(mapNo));
  if (!context.isMine) return;
  CallScript("CallNpcTRANSPORT", lwGUID());
  IDispatchRegistry* registry = Ports().registry;
  IDispatchWorld* world = registry != nullptr ? registry->GetWorld() : nullptr;
  // The first-visit script runs only if the world is on the very map that was recorded; for
  // another map CallNpcTRANSPORT is the only script called.
  if (world != nullptr && world->GetMapNo() == static_cast<int32_t>(mapNo)) CallScript("SetVisitFirstMap", 1);
}

void ApplySavedPosition(ItemChangeContext& context, Kt::Stream& payload) {
  uint32_t mapNo = 0;
  POINT3 pos;
  payload.Pop(mapNo);
  payload.Pop(pos);
  context.player->SetSavedPosition(static_cast<int32_t>(mapNo), pos);
  AddWarnData(TTW(2707), 0, false);
}

// Finds the house through the event's target, not the context; a missing registry, pilot or house
// gives null, and the callers then drop the event unread.
IDispatchMyHome* HouseOfTarget(const QdItemChangeEvent& event) {
  IDispatchRegistry* registry = Ports().registry;
  IDispatchPilot* pilot = registry != nullptr ? registry->FindPilot(event.GetTargetGuid()) : nullptr;
  return pilot != nullptr ? pilot->GetMyHome() : nullptr;
}

void ApplyHouseOwner(const QdItemChangeEvent& event, Kt::Stream& payload) {
  IDispatchMyHome* house = HouseOfTarget(event);
  if (house == nullptr) return;
  uint16_t town = 0;
  uint32_t number = 0;
  Kt::GUID owner;
  std::wstring name;
  payload.Pop(town);
  payload.Pop(number);
  payload.Pop(owner);
  payload.Pop(name);
  house->SetOwner(owner, name);
}

void RebuildHouse(IDispatchMyHome& house, uint32_t part, int32_t itemNo) {
  IDispatchRegistry* registry = Ports().registry;
  IDispatchWorld* world = registry != nullptr ? registry->GetWorld() : nullptr;
  if (world == nullptr) return;
  // What has to change on show depends on the ground: inside, the home is rebuilt; in town, only
  // the exterior of that one house changes. On other ground storing the part is enough.
  if (registry->IsGroundAttr(kHouseInteriorGround)) {
    IDispatchHome* home = world->GetHome();
    // The home must belong to this house, and only parts 22 and 23 call for a rebuild; another
    // part is stored without touching the interior.
    if (home == nullptr || home->GetOwnerGuid() != house.GetGuid() || (part != 22 && part != 23)) return;
    // The old home goes before the new one is made, and the new one gets its owner before Build
    // runs.
    world->RemoveHomeObject();
    if (IDispatchHome* rebuilt = world->CreateHomeObject()) {
      rebuilt->AttachOwner(house);
      rebuilt->Build();
    }
  } else if (registry->IsGroundAttr(kHouseTownGround)) {
    if (IDispatchHouse* exterior = world->FindHouse(house.GetGuid())) exterior->EquipExteria(itemNo, POINT3(), 0.0f);
  }
}

void ApplyHousePart(const QdItemChangeEvent& event, Kt::Stream& payload) {
  IDispatchMyHome* house = HouseOfTarget(event);
  if (house == nullptr) return;
  Kt::GUID item;
  uint8_t unused[6] = {};
  uint32_t part = 0;
  int32_t itemNo = 0;
  payload.Pop(item);
  payload.Pop(unused);
  payload.Pop(part);
  payload.Pop(itemNo);
  // Stored first, since the rebuild is given this same house object and should find the new part
  // in it.
  house->SetPartItem(part, itemNo);
  RebuildHouse(*house, part, itemNo);
}

void ApplyHouseAbil(ItemChangeContext& context, uint16_t type, Kt::Stream& payload) {
  // Only a pilot that has a house takes these abilities. ApplyRecordEvent gives type 6105 for kind
  // 61 and 6106 for kind 62, and the value is a single byte, 0 to 255.
  if (context.pilot.GetMyHome() == nullptr) return;
  uint8_t value = 0;
  payload.Pop(value);
  context.unit.SetAbil(type, value, false, false);
}

void ApplyJobSkillEvent(ItemChangeContext& context, int32_t kind, Kt::Stream& payload) {
  IStateWindowPort* windows = RecordWindows();
  if (context.player != nullptr) {
    if (kind == 101 && windows != nullptr) {
      // The message reads from a copy, so the payload's own position stays put and
      // ApplyJobSkillEvent below finds skill and experience still unread. The message goes out
      // before the player's record changes.
      Kt::Stream copy(payload);
      uint32_t skill = 0;
      uint32_t experience = 0;
      copy.Pop(skill);
      copy.Pop(experience);
      windows->ShowJobSkillExpMessage(context.unit, skill, experience);
    }
    context.player->ApplyJobSkillEvent(kind, payload);
  }
  if (windows != nullptr && windows->IsJobSkillWndOpen()) windows->RefreshJobSkillWnd();
}

void AnnouncePremium(ItemChangeContext& context, bool withSound) {
  if (!context.isMine) return;
  // The registry gets the premium state before the scripts run, and the remaining time is asked of
  // the player after the caller has stored or cleared it.
  if (IDispatchRegistry* registry = Ports().registry) registry->SetPremiumInfo(*context.player);
  CallScript("ActivatePremiumUI");
  if (withSound) PlayUISound(L"premium_crown");
  CallScript("PremiumReminAlram", static_cast<float>(context.player->GetPremiumRemainTime()));
}

void ApplyPremiumEvent(ItemChangeContext& context, int32_t kind, Kt::Stream& payload) {
  IDispatchPlayer& player = *context.player;
  if (kind == 109) {
    player.ClearPremium();
    return AnnouncePremium(context, false);
  }
  uint32_t number = 0;
  payload.Pop(number);
  if (kind == 108) {
    // Kind 108 is taken only for number 7; another number is dropped with the rest of its payload
    // unread.
    if (number != 7) return;
    uint32_t value = 0;
    Kt::PackedTime time;
    payload.Pop(value);
    payload.Pop(time);
    player.SetQuestOnceMoreEntry(value, time);
    return;
  }
  Kt::TimeStamp start;
  Kt::TimeStamp end;
  payload.Pop(start);
  payload.Pop(end);
  if (kind == 107) {
    // Only the end moves for kind 107; the start was popped to get to it, and the service data are
    // neither read nor changed.
    player.SetPremiumEndTime(end);
    return AnnouncePremium(context, false);
  }
  uint32_t size = 0;
  Kt::Stream data;
  // The service data are optional: a refused or zero count leaves an empty stream, which still
  // goes to SetPremiumService. Otherwise size bytes are copied raw into the resized stream.
  if (payload.PopCount(size, 1) && size != 0) {
    data.Resize(size);
    payload.Pop(data.Data().data(), size);
    data.PosAdjust();
  }
  player.SetPremiumService(number, data);
  player.SetPremiumStartTime(start);
  player.SetPremiumEndTime(end);
  AnnouncePremium(context, true);
}

// The kinds that need a player unit; false for another kind.
bool ApplyPlayerRecordEvent(ItemChangeContext& context, int32_t kind, Kt::Stream& payload) {
  // True means that the kind was recognised, not that something changed: several kinds do nothing
  // when the event is not for the local player.
  switch (kind) {
    case 16:
      ApplyVisitedMap(context, payload);
      return true;
    case 22:
      ApplyAchieved(context, payload);
      return true;
    case 23:
    case 34:
      ApplyNewMark(context, payload, kind == 23);
      return true;
    case 24:
      ApplyAchievementFlag(context, payload);
      return true;
    case 93:
    case 94:
      ApplyAchievementDate(context, payload, kind == 93);
      return true;
    case 39: {
      Kt::PackedTime time;
      payload.Pop(time);
      context.player->SetRecommendTime(time);
      return true;
    }
    case 40: {
      uint32_t points = 0;
      payload.Pop(points);
      if (context.isMine) context.player->SetRecommendPoints(points);
      return true;
    }
    case 46:
      ApplyNamedEntry(context, payload);
      return true;
    case 47: {
      Kt::GUID guid;
      payload.Pop(guid);
      context.player->RemoveNamedEntry(guid);
      return true;
    }
    case 48:
      ApplyEmotion(context, payload);
      return true;
    case 68:
      ApplySavedPosition(context, payload);
      return true;
    case 71: {
      uint32_t key = 0;
      Kt::TimeStamp time;
      payload.Pop(key);
      payload.Pop(time);
      context.player->SetDatedRecord(key, time);
      return true;
    }
    case 63: {
      uint16_t town = 0;
      uint32_t house = 0;
      payload.Pop(town);
      payload.Pop(house);
      if (context.isMine) context.player->SetHomeAddress(town, house);
      return true;
    }
    case 95:
      ApplyLearnedSkill(context, payload);
      return true;
    case 97:
      ApplyClassSkills(context, payload);
      return true;
    case 98:
      ApplySkillSave(context, payload);
      return true;
    case 74:
      if (context.isMine) ApplyExperienceGain(context, payload);
      return true;
    case 17:
      if (context.isMine && context.actor != nullptr) {
        context.player->ClearExtraEntries();
        context.questList = true;
      }
      return true;
    case 106:
    case 107:
    case 108:
    case 109:
      ApplyPremiumEvent(context, kind, payload);
      return true;
    default:
      return false;
  }
}

// Must name the same kinds as the switch in ApplyPlayerRecordEvent. A kind missing here would go
// on to the second switch in ApplyRecordEvent and be reported as not handled.
bool IsPlayerRecordKind(int32_t kind) {
  switch (kind) {
    case 16: case 17: case 22: case 23: case 24: case 34: case 39: case 40: case 46: case 47: case 48: case 63:
    case 68: case 71: case 74: case 93: case 94: case 95: case 97: case 98: case 106: case 107: case 108: case 109:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Tells the caller whether the kind belongs here; on false neither the context nor the payload has
// been touched.
bool ApplyRecordEvent(ItemChangeContext& context, const QdItemChangeEvent& event, Kt::Stream& payload) {
  const int32_t kind = event.GetKind();
  if (IsPlayerRecordKind(kind)) {
    // Checked once for the whole group, which is why the handlers behind it use the player without
    // a test. Without a player the event is dropped but still counts as handled.
    if (context.player != nullptr) ApplyPlayerRecordEvent(context, kind, payload);
    return true;
  }
  switch (kind) {
    case 8:
      ApplyExperience64(context, payload);
      return true;
    case 10:
    case 11:
    case 12:
    case 70:
    case 86:
      ApplyQuestEvent(context, event, payload);
      return true;
    case 13:
      ApplyRelation(context, payload);
      return true;
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
      ApplyCardEvent(context, kind, payload);
      return true;
    case 59:
      ApplyHousePart(event, payload);
      return true;
    case 60:
      ApplyHouseOwner(event, payload);
      return true;
    case 61:
    case 62:
      ApplyHouseAbil(context, kind == 61 ? 6105 : 6106, payload);
      return true;
    case 101:
    case 102:
    case 104:
      ApplyJobSkillEvent(context, kind, payload);
      return true;
    default:
      return false;
  }
}
