/*
 * Turns calls on the fakes into short text entries such as "me.hide(1)" and appends them to a log
 * the test owns, so a test can compare the sequence with an expected list. Arguments pass through
 * a few formatting helpers that cut GUIDs, positions and times down to a small readable part, and
 * the Note methods put the object's prefix in front. Queries mostly answer from public fields the
 * test fills beforehand and leave no entry. Some commands also change those fields, so a later
 * query sees the result. StateRecorder must be installed into the dispatch ports before code that
 * looks its ports up there can reach it.
 */
#include "client/net/tests/StateTestSupport.h"

#include <lua.hpp>

#include "base/text/PackedTime.h"
#include "base/text/TextConvert.h"
#include "base/text/TimeStamp.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/ScriptObject.h"
#include "client/net/records/SEffectNotify.h"
#include "client/net/records/SOptionalGuid.h"
#include "client/net/records/SPartyListInfo.h"
#include "base/net/tagAddress.h"
#include "rules/events/QdWEClientObjectState.h"
#include "rules/events/WorldEventRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/SAbilValue.h"
#include "xui/base/CXUI_Wnd.h"

namespace nettest {

namespace {

// Taking int64_t widens every narrower argument first, so a uint8_t of 65 is written as "65" and
// not as the character "A", and a large uint32_t stays positive.
std::string StateNum(int64_t value) { return std::to_string(value); }
std::string StateFlag(bool value) { return value ? "1" : "0"; }
std::string StateText(const std::wstring& text) { return MB(text); }
// The casts cut the fraction toward zero: 12.9 and -3.7 come out as "12:-3". Only x and y are
// written, so two points that differ in nothing but height give the same text.
std::string PosText(const POINT3& pos) { return StateNum(static_cast<int64_t>(pos.x)) + ":" + StateNum(static_cast<int64_t>(pos.y)); }

ScriptObject ScriptTextObject(const std::string& text) {
  // The lambda captures the text by value, because the push may happen long after the caller's
  // string is gone. lua_pushstring makes its own copy in the Lua state, leaves one value on the
  // stack, and stops at the first zero byte since it gets a C string.
  return ScriptObject([text](lua_State* L) { lua_pushstring(L, text.c_str()); });
}

}  // namespace

// Two GUIDs that share their first two characters give the same tag, so a test needs GUIDs that
// differ there to tell them apart in the log. substr from position 0 accepts a shorter text and
// returns what there is.
std::string GuidTag(const Kt::GUID& guid) { return MB(guid.str()).substr(0, 2); }

bool TestUnit::ChangeClassLevel(const tagTypeValue& key) {
  // The class goes into ability 2 first and the level into ability 1. With && a refused first
  // store skips the second, and the result is true only when both were taken. Naming CUnit binds
  // the calls to its own SetAbil, so an override in a class further down is not run.
  return CUnit::SetAbil(2, key.iType, false, false) && CUnit::SetAbil(1, key.sValue, false, false);
}

// The limit is kept as ability 8. This goes to the CAbilObject version of SetAbil, not to the
// CUnit one that ChangeClassLevel uses, and hands its result straight back.
bool TestUnit::SetLevelLimit(int16_t level) { return CAbilObject::SetAbil(8, level); }

void FakeAction::SetActionPacket(std::unique_ptr<Kt::Stream> value) {
  // The size has to be read before the move on the next line, which leaves value empty. The caller
  // must pass a real stream, because it is dereferenced here.
  log_.push_back(name_ + ".packet(" + StateNum(value->RemainSize()) + ")");
  // Keeps the stream so the test can read its contents afterwards; a packet from an earlier call
  // is destroyed at this point. The log itself holds just the number of unread bytes.
  packet = std::move(value);
}

// The value is written as it came, without quotes or escaping, so a comma inside it looks like
// another argument in the entry.
void FakeAction::SetParam(int32_t number, const std::string& value) {
  log_.push_back(name_ + ".param(" + StateNum(number) + "," + value + ")");
}

void FakeAction::SetNextActionName(const std::string& name) { log_.push_back(name_ + ".next(" + name + ")"); }

// Records the request and nothing more. No action is swapped here, so a test that needs a
// different current action must set the actor's action field itself.
void FakeAction::ChangeToNextActionOnNextUpdate(bool first, bool second) {
  log_.push_back(name_ + ".changenext(" + StateFlag(first) + "," + StateFlag(second) + ")");
}

int32_t FakeAction::GetSkillAbil(uint16_t type) {
  const auto found = skillAbils.find(type);
  // A missing ability reads as 0, the same as one stored with 0. Using find instead of operator[]
  // keeps the query from adding entries to the test's map.
  return found != skillAbils.end() ? found->second : 0;
}

void FakeAction::SetCurrentStep(int32_t step) {
  // Updating the field makes the next GetCurrentStep return the new step. The value is not
  // compared with stepCount, so a step past the end is stored and logged like any other.
  currentStep = step;
  log_.push_back(name_ + ".step(" + StateNum(step) + ")");
}

// Leaves maximum as it was; SetValues is what changes it. A gauge entry carries no name, so two
// gauges writing to one log cannot be told apart.
void FakeEnergyGauge::Init(int32_t kind) { log_.push_back("gauge.init(" + StateNum(kind) + ")"); }

void FakeEnergyGauge::SetValues(int32_t max, int32_t oldValue, int32_t newValue) {
  // Of the three values just the maximum is kept, because GetMaximum has to answer with it later.
  // The parameter has another name than in the header so that it does not hide the field.
  maximum = max;
  log_.push_back("gauge.values(" + StateNum(max) + "," + StateNum(oldValue) + "," + StateNum(newValue) + ")");
}

void FakeEnergyGauge::Refresh() { log_.push_back("gauge.refresh"); }

// The prefix is the name given to the constructor: an actor named "me" logs EquipAllItem as
// "me.equipall". Tests with several actors need distinct names to see which one was called.
void FakeActor::Note(const std::string& entry) { log_.push_back(name_ + "." + entry); }

// Reading the script value is not logged. For an actor named "me" a script sees the plain string
// "actor:me", which a test can compare on the Lua side.
ScriptObject FakeActor::ScriptValue() { return ScriptTextObject("actor:" + name_); }

bool FakeActor::GetMarkNodePos(POINT3& out) {
  // With no mark position set, the query fails and out keeps whatever the caller had in it.
  if (!markPos) return false;
  out = *markPos;
  return true;
}

bool FakeActor::GetNodeWorldPos(const std::string& node, POINT3& out) {
  // Node names must match exactly, including case. An unknown name returns false without touching
  // out, which lets a test play a model that lacks the node.
  const auto found = nodes.find(node);
  if (found == nodes.end()) return false;
  out = found->second;
  return true;
}

// Kind and slot are bytes but are written as numbers through StateNum: kind 1, slot 2 and a true
// flag give "equip(1,2,1)" after the actor's prefix.
void FakeActor::EquipItemByPos(uint8_t kind, uint8_t slot, bool flag) {
  Note("equip(" + StateNum(kind) + "," + StateNum(slot) + "," + StateFlag(flag) + ")");
}

// The two flags come last in the entry, in the order of the parameters, so swapping them at a call
// site changes the text whenever they differ.
void FakeActor::UnequipItem(uint8_t kind, uint8_t slot, int32_t itemNo, int32_t mode, bool first, bool second) {
  Note("unequip(" + StateNum(kind) + "," + StateNum(slot) + "," + StateNum(itemNo) + "," + StateNum(mode) + "," + StateFlag(first) + "," +
       StateFlag(second) + ")");
}

void FakeActor::EquipAllItem() { Note("equipall"); }

void FakeActor::EquipItemProc(int32_t itemNo, bool first, bool second, int32_t mode) {
  Note("equipproc(" + StateNum(itemNo) + "," + StateFlag(first) + "," + StateFlag(second) + "," + StateNum(mode) + ")");
}

void FakeActor::SetItemColor(int32_t part, int32_t color, bool flag) {
  Note("color(" + StateNum(part) + "," + StateNum(color) + "," + StateFlag(flag) + ")");
}

void FakeActor::RefreshAppearance(bool flag) { Note("appearance(" + StateFlag(flag) + ")"); }

void FakeActor::UpdateName(const std::wstring& name) { Note("name(" + StateText(name) + ")"); }

// The attacker is reduced to "a" when there is one and "-" when the pointer is null; which actor
// it was does not show. A drop from 100 to 80 by some attacker with store set gives
// "hpgauge(100,80,a,1)".
void FakeActor::RefreshHPGaugeBar(int32_t oldHp, int32_t newHp, IDispatchActor* attacker, bool store) {
  Note("hpgauge(" + StateNum(oldHp) + "," + StateNum(newHp) + "," + (attacker != nullptr ? "a" : "-") + "," + StateFlag(store) + ")");
}

void FakeActor::ShowHpMpNumber(int32_t amount, bool isHp) { Note("hpmp(" + StateNum(amount) + "," + StateFlag(isHp) + ")"); }

void FakeActor::ShowExpNumber(int32_t value) { Note("exp(" + StateNum(value) + ")"); }

// Value and difference are written as received and the fake does not check one against the other,
// so the expected entry has to state both.
void FakeActor::ShowAbilChange(const Kt::GUID& caster, uint16_t type, int32_t value, int32_t difference) {
  Note("abilchange(" + GuidTag(caster) + "," + StateNum(type) + "," + StateNum(value) + "," + StateNum(difference) + ")");
}

void FakeActor::ShowChatBalloon(int32_t kind, const std::wstring& text, int32_t time, int32_t flag) {
  Note("balloon(" + StateNum(kind) + "," + StateText(text) + "," + StateNum(time) + "," + StateNum(flag) + ")");
}

void FakeActor::HideChatBalloon() { Note("hideballoon"); }

// The order is consumed first, created second. Both are cut to two characters, so the test items
// should have GUIDs that start differently.
void FakeActor::ShowJobSkillCreateResult(const Kt::GUID& consumed, const Kt::GUID& created) {
  Note("jobskillresult(" + GuidTag(consumed) + "," + GuidTag(created) + ")");
}

void FakeActor::OnItemCreated(const Kt::GUID& item) { Note("itemcreated(" + GuidTag(item) + ")"); }

void FakeActor::UpdateColorShadow(bool first, bool second) {
  Note("colorshadow(" + StateFlag(first) + "," + StateFlag(second) + ")");
}

void FakeActor::SetHide(bool hide) { Note("hide(" + StateFlag(hide) + ")"); }

void FakeActor::SetCanHit(bool canHit) { Note("canhit(" + StateFlag(canHit) + ")"); }

void FakeActor::SetUnitState(int32_t state) { Note("state(" + StateNum(state) + ")"); }

void FakeActor::PlayAwakePointMaxEffect() { Note("awakemax"); }

// Only logs the two values. Nothing is stored, so a later call with an old value that does not
// follow on from this one is accepted as well.
void FakeActor::SetMPBarValue(int32_t oldMp, int32_t newMp) { Note("mpbar(" + StateNum(oldMp) + "," + StateNum(newMp) + ")"); }

void FakeActor::ApplyColor() { Note("applycolor"); }

void FakeActor::AddEffect(int32_t effectNo, const Kt::GUID& caster, int32_t flag) {
  Note("effect(" + StateNum(effectNo) + "," + GuidTag(caster) + "," + StateNum(flag) + ")");
}

bool FakeActor::AttachParticle(const std::string& particle, int32_t slot, const std::string& node, float scale) {
  // The scale is multiplied by 10 before the cut so that one decimal survives: 1.5 is written as
  // 15, and 1.25 as 12. The entry is made whether or not the attachment then succeeds.
  Note("particle(" + particle + "," + StateNum(slot) + "," + node + "," + StateNum(static_cast<int64_t>(scale * 10)) + ")");
  // The failure is set by the test through attachFails, which AttachParticleToPoint shares, so one
  // actor cannot have one kind fail and the other succeed at the same time.
  return !attachFails;
}

bool FakeActor::AttachParticleToPoint(const std::string& particle, int32_t slot, const POINT3& point, float scale) {
  // The entry starts with "particleat" instead of "particle", and the point takes the place of the
  // node name: scale 1 at (3, 4) in slot 0 ends in ",0,3:4,10)".
  Note("particleat(" + particle + "," + StateNum(slot) + "," + PosText(point) + "," +
       StateNum(static_cast<int64_t>(scale * 10)) + ")");
  return !attachFails;
}

// Volume and both distances lose their fraction, without the factor of 10 used for particle
// scales, so a volume of 0.5 is logged as 0.
void FakeActor::AttachToSound(const std::string& sound, float volume, float nearDistance, float farDistance) {
  Note("sound(" + sound + "," + StateNum(static_cast<int64_t>(volume)) + "," + StateNum(static_cast<int64_t>(nearDistance)) +
       "," + StateNum(static_cast<int64_t>(farDistance)) + ")");
}

void FakeActor::CutSkillCoolTime(int32_t rate) { Note("cutcooltime(" + StateNum(rate) + ")"); }

void FakeActor::RebuildCoolTimes() { Note("rebuildcooltimes"); }

void FakeActor::ReloadSkillSlots() { Note("reloadskills"); }
// Each set shows its number and just the first delay and first skill of its arrays. Set 1 with
// delay 5 and skill 100 next to set 2 with delay 0 and skill 200 gives
// "skillsets(1:5/100,2:0/200)"; no sets give "skillsets()".
void FakeActor::TakeSkillSets(const CONT_USER_SKILLSET& sets) {
  std::string text;
  for (const auto& [setNo, set] : sets) {
    // The comma goes in front of an element and only once text holds something, so there is none
    // at the start or the end.
    text += (text.empty() ? "" : ",") + std::to_string(setNo) + ":" + std::to_string(set.byDelay[0]) + "/" +
            std::to_string(set.iSkillNo[0]);
  }
  Note("skillsets(" + text + ")");
}

void FakeActor::StartSkillStep(int32_t skillNo, bool start) { Note("skillstep(" + StateNum(skillNo) + "," + StateFlag(start) + ")"); }

void FakeActor::StartSkillCoolTime(int32_t actionNo) { Note("skillcooltime(" + StateNum(actionNo) + ")"); }

void FakeActor::PlayStepAnimation(bool flag) { Note("stepanimation(" + StateFlag(flag) + ")"); }

bool FakeActor::TryMustChangeAction(const std::string& name) {
  Note("mustchange(" + name + ")");
  // Success depends on an action being set, not on the name. The action itself stays the same;
  // with a null action the attempt is still logged and returns false.
  return action != nullptr;
}

void FakeActor::TransitAction(const std::string& name) { Note("transit(" + name + ")"); }

void FakeActor::ReleaseLinkedActor() { Note("releaselinked"); }

// The prefix is fixed, unlike that of FakeActor, so two players that write to one log cannot be
// told apart by their entries.
void FakePlayer::Note(const std::string& entry) { log_.push_back("player." + entry); }

void FakePlayer::SetGuildGuid(const Kt::GUID& guid) { Note("guild(" + GuidTag(guid) + ")"); }

void FakePlayer::SetCoupleGuid(const Kt::GUID& guid) { Note("couple(" + GuidTag(guid) + ")"); }

void FakePlayer::SetPartnerGuid(const Kt::GUID& guid) { Note("partner(" + GuidTag(guid) + ")"); }

bool FakePlayer::GetQuestProgress(int32_t questNo, tagUserQuestState& out) {
  const auto found = questProgress.find(questNo);
  // An unknown quest gives false and leaves out unchanged. The lookup is not logged, so a handler
  // may ask as often as it likes without altering the expected log.
  if (found == questProgress.end()) return false;
  out = found->second;
  return true;
}

void FakePlayer::UpdateQuestResult(int32_t kind, const Kt::Stream& data) {
  // Shows how many bytes were still unread when the data arrived, which reveals whether the
  // handler had already consumed the leading fields. The contents are not kept.
  Note("questresult(" + StateNum(kind) + "," + StateNum(data.RemainSize()) + ")");
}

void FakePlayer::ClearExtraEntries() { Note("clearextra"); }

void FakePlayer::SetAchieved(uint32_t number) {
  // Inserting a number that is already present changes nothing in the set, but the entry below is
  // still written, so repeated calls show up in the log.
  achieved.insert(number);
  Note("achieved(" + StateNum(number) + ")");
}

bool FakePlayer::ClearAchieved(uint32_t number) {
  // Logged before the erase and regardless of its result. Clearing number 5 twice gives two equal
  // entries, the first call returning true if 5 was achieved and the second false.
  Note("clearachieved(" + StateNum(number) + ")");
  return achieved.erase(number) != 0;
}

void FakePlayer::AddGroupPoints(uint32_t group, uint32_t points) {
  Note("points(" + StateNum(group) + "," + StateNum(points) + ")");
}

void FakePlayer::SetNewMark(uint32_t number, bool flag) { Note("newmark(" + StateNum(number) + "," + StateFlag(flag) + ")"); }

// Of the whole time only the hour is written. Test times must differ in their hour for a mix-up to
// show.
void FakePlayer::SetAchievementDate(uint32_t key, const Kt::PackedTime& time) {
  Note("achievedate(" + StateNum(key) + "," + StateNum(time.Hour()) + ")");
}

void FakePlayer::RemoveAchievementDate(uint32_t key) { Note("removedate(" + StateNum(key) + ")"); }

// Shows the day where SetAchievementDate shows the hour, so the same PackedTime appears as a
// different number in the two entries.
void FakePlayer::SetRecommendTime(const Kt::PackedTime& time) { Note("recommendtime(" + StateNum(time.Day()) + ")"); }

void FakePlayer::SetRecommendPoints(uint32_t points) { Note("recommendpoints(" + StateNum(points) + ")"); }

bool FakePlayer::AddNamedEntry(const Kt::GUID& guid, const std::wstring& name, uint32_t value,
                               const std::array<uint8_t, 12>& block) {
  // The last of the 12 block bytes stands for the block. It is the one that goes wrong first when
  // a block is read too short or shifted, and the other bytes do not appear.
  Note("namedentry(" + GuidTag(guid) + "," + StateText(name) + "," + StateNum(value) + "," + StateNum(block[11]) + ")");
  return true;
}

bool FakePlayer::RemoveNamedEntry(const Kt::GUID& guid) {
  Note("removenamed(" + GuidTag(guid) + ")");
  return true;
}

bool FakePlayer::GetEmotionSet(uint8_t group, EmotionSet& out) {
  // The array has three sets, so groups 0 to 2 are valid. Group 3 and above return false before
  // the array is indexed, and out is left alone.
  if (group > 2) return false;
  out = emotions[group];
  return true;
}

void FakePlayer::SetEmotionSet(uint8_t group, const EmotionSet& set) {
  // Stored as well as logged, so GetEmotionSet for the same group returns the new set. The entry
  // names just the group; a test that cares about the contents reads the emotions field.
  emotions[group] = set;
  Note("emotions(" + StateNum(group) + ")");
}

void FakePlayer::SetVisitedMap(int32_t mapNo) { Note("visited(" + StateNum(mapNo) + ")"); }

void FakePlayer::SetSavedPosition(int32_t mapNo, const POINT3& pos) {
  Note("savedpos(" + StateNum(mapNo) + "," + PosText(pos) + ")");
}

// Only the year of the timestamp is written, as with the premium and play time entries.
void FakePlayer::SetDatedRecord(uint32_t key, const Kt::TimeStamp& time) {
  Note("dated(" + StateNum(key) + "," + StateNum(time.year) + ")");
}

void FakePlayer::SetHomeAddress(uint16_t town, uint32_t house) {
  Note("homeaddress(" + StateNum(town) + "," + StateNum(house) + ")");
}

// The stream could be read here, but only its remaining size is taken, so its position is the same
// when the call returns.
void FakePlayer::ApplyJobSkillEvent(int32_t kind, Kt::Stream& data) {
  Note("jobskillevent(" + StateNum(kind) + "," + StateNum(data.RemainSize()) + ")");
}

void FakePlayer::SetPremiumService(uint32_t number, const Kt::Stream& data) {
  Note("premium(" + StateNum(number) + "," + StateNum(data.RemainSize()) + ")");
}

void FakePlayer::SetPremiumStartTime(const Kt::TimeStamp& time) { Note("premiumstart(" + StateNum(time.year) + ")"); }

void FakePlayer::SetPremiumEndTime(const Kt::TimeStamp& time) { Note("premiumend(" + StateNum(time.year) + ")"); }

bool FakePlayer::SetQuestOnceMoreEntry(uint32_t value, const Kt::PackedTime& time) {
  // The entry is written in both cases; the result comes from hasQuestOnceMore, which the test
  // sets to choose between a known entry and a missing one.
  Note("oncemore(" + StateNum(value) + "," + StateNum(time.Hour()) + ")");
  return hasQuestOnceMore;
}

void FakePlayer::ClearPremium() { Note("clearpremium"); }

void FakePlayer::SetExtraAbilList(const std::vector<SAbilValue>& abils) {
  std::string list;
  // Keeps the order of the vector, so a reordered list fails the comparison. Types 8 and 9 with
  // values 50 and 3 become "extraabils(8=50,9=3)", and an empty list becomes "extraabils()".
  for (const SAbilValue& abil : abils) list += (list.empty() ? "" : ",") + StateNum(abil.wType) + "=" + StateNum(abil.iValue);
  Note("extraabils(" + list + ")");
}

void FakePlayer::SetHyperMoveGuid(const Kt::GUID& guid) { Note("hypermove(" + GuidTag(guid) + ")"); }

bool FakePlayer::ReadAbilMaps(Kt::Stream& packet) {
  // Starts at zero so that the entry has a defined number even if Pop writes nothing. Just this
  // count is taken; whatever follows it stays in the packet for the caller.
  uint32_t count = 0;
  packet.Pop(count);
  Note("abilmaps(" + StateNum(count) + ")");
  return true;
}

void FakePlayer::SetRecordMap(const std::map<int32_t, int32_t>& records) {
  std::string list;
  // A std::map is walked in ascending key order, so the text does not depend on the order in which
  // records were added: 7=1 added before 2=9 still gives "records(2=9,7=1)".
  for (const auto& [key, value] : records) list += (list.empty() ? "" : ",") + StateNum(key) + "=" + StateNum(value);
  Note("records(" + list + ")");
}

void FakeMyHome::SetOwner(const Kt::GUID& owner, const std::wstring& name) {
  log_.push_back("myhome.owner(" + GuidTag(owner) + "," + StateText(name) + ")");
}

bool FakeMyHome::SetPartItem(uint32_t part, int32_t itemNo) {
  log_.push_back("myhome.part(" + StateNum(part) + "," + StateNum(itemNo) + ")");
  return true;
}

void FakePet::SetExpireTime(int64_t seconds) { log_.push_back("pet.expire(" + StateNum(seconds) + ")"); }

// The date is written as the packed number it arrived as, not taken apart, so the expected entry
// must hold the same packed value.
void FakePet::SetTimedAbil(uint16_t type, uint32_t packedDate) {
  log_.push_back("pet.timed(" + StateNum(type) + "," + StateNum(packedDate) + ")");
}

void FakeDropBox::SetPickerGuid(const Kt::GUID& picker) { log_.push_back("box.picker(" + GuidTag(picker) + ")"); }

// Shows the looter's GUID, not its name, so the tag is comparable with the one SetPickerGuid
// writes.
void FakeDropBox::PlayOpen(IDispatchActor& looter) { log_.push_back("box.open(" + GuidTag(looter.GetGuid()) + ")"); }

int32_t FakePilot::GetAbil(uint16_t type) {
  // Kept values win over the unit. A stat base that was set through this pilot is therefore read
  // back from keptAbils_, and one that was not falls through to whatever the unit reports.
  const auto kept = keptAbils_.find(type);
  if (kept != keptAbils_.end()) return kept->second;
  // Without a unit the answer is -1, which differs from the 0 that a missing skill ability gives
  // in FakeAction.
  return unit_ != nullptr ? unit_->GetAbil(type) : -1;
}

void FakePilot::SetAbil(uint16_t type, int32_t value) {
  log_.push_back("pilot.setabil(" + StateNum(type) + "," + StateNum(value) + ")");
  // The log entry already exists at this point, but without a unit nothing is stored and the hook
  // does not run.
  if (unit_ == nullptr) return;
  // Everything except 7041, 7051, 7061 and 7071 goes to the unit. For example 7051 lies in the
  // range and ends in 1, so it is kept here; 7052 ends in 2 and 7081 is above the range, so both
  // go to the unit.
  if (type < 7041 || type > 7071 || type % 10 != 1) {
    unit_->SetAbil(type, value, false, false);
  } else {
    keptAbils_[type] = value;
  }
  // Runs after the store, so a hook that calls GetAbil sees the new value. A hook may set further
  // abilities, which log after this one, but it must not keep setting the type that triggers it or
  // the calls do not end.
  if (onSetAbil) onSetAbil(type, value);
}

// Asks the unit directly and does not look in keptAbils_, which holds 32-bit values alone.
int64_t FakePilot::GetAbil64(uint16_t type) { return unit_ != nullptr ? unit_->GetAbil64(type) : -1; }

// Unlike SetAbil, this has no special range and does not run onSetAbil.
void FakePilot::SetAbil64(uint16_t type, int64_t value) {
  log_.push_back("pilot.setabil64(" + StateNum(type) + "," + StateNum(value) + ")");
  if (unit_ != nullptr) unit_->SetAbil64(type, value, false, false);
}

// Stores the name too, so GetName returns what the handler last set instead of the default.
void FakePilot::SetName(const std::wstring& value) {
  name = value;
  log_.push_back("pilot.name(" + StateText(value) + ")");
}

void FakeHome::PlaceFurniture(const Kt::GUID& item) { log_.push_back("home.place(" + GuidTag(item) + ")"); }

void FakeHome::RemoveFurniture(const Kt::GUID& item, int32_t itemNo) {
  log_.push_back("home.remove(" + GuidTag(item) + "," + StateNum(itemNo) + ")");
}

// The tag is that of the home record's own GUID and not of its owner. The reference is not kept.
void FakeHome::AttachOwner(IDispatchMyHome& home) { log_.push_back("home.owner(" + GuidTag(home.GetGuid()) + ")"); }

void FakeHome::Build() { log_.push_back("home.build"); }

void FakeHouse::UpdateExteriorItem(const Kt::GUID& item) { log_.push_back("house.update(" + GuidTag(item) + ")"); }

// Writes the item number, while UpdateExteriorItem writes a GUID tag, since a removed item arrives
// as an object.
void FakeHouse::RemoveExteriorItem(const QdBase_Item& item) { log_.push_back("house.remove(" + StateNum(item.ItemNo()) + ")"); }

// Both position and angle are cut to whole numbers: 90.5 degrees at (1.2, 3.8) ends in ",1:3,90)".
void FakeHouse::EquipExteria(int32_t itemNo, const POINT3& pos, float angle) {
  log_.push_back("house.equip(" + StateNum(itemNo) + "," + PosText(pos) + "," + StateNum(static_cast<int64_t>(angle)) + ")");
}

void FakeWorld::Note(const std::string& entry) { log_.push_back("world." + entry); }

ScriptObject FakeWorld::ScriptValue() { return ScriptTextObject("world"); }

void FakeWorld::RefreshActorVisibility() { Note("visibility"); }

void FakeWorld::RefreshActorTexts() { Note("texts"); }

void FakeWorld::RemoveObjectOnNextUpdate(const Kt::GUID& guid) { Note("removenext(" + GuidTag(guid) + ")"); }

void FakeWorld::RemoveObject(const Kt::GUID& guid) { Note("remove(" + GuidTag(guid) + ")"); }

void FakeWorld::ReequipAllActors() { Note("reequip"); }

// Records the request but leaves the home pointer as it is, so GetHome keeps returning the old
// home until the test clears the field.
void FakeWorld::RemoveHomeObject() { Note("removehome"); }

IDispatchHome* FakeWorld::CreateHomeObject() {
  Note("createhome");
  // Hands out the member built with the world, so the world keeps ownership, repeated calls return
  // the same object, and the caller must not delete it. GetHome is unaffected, because home is a
  // separate pointer.
  return &newHome;
}

IDispatchHouse* FakeWorld::FindHouse(const Kt::GUID& guid) {
  const auto found = houses.find(guid);
  // An unregistered GUID gives null, and so does one the test registered with a null pointer. The
  // search leaves no log entry.
  return found != houses.end() ? found->second : nullptr;
}

// The presence byte is written next to the tag, so an absent owner and a present one remain
// distinguishable even if their GUIDs look alike.
void FakeWorld::SetOwnerInfo(const SOptionalGuid& owner) {
  Note("owner(" + StateNum(owner.byPresence) + "," + GuidTag(owner.kGuid) + ")");
}

void FakeWorld::SetStateFlags(uint32_t flags) { Note("stateflags(" + StateNum(flags) + ")"); }

// Takes one uint32_t off the front as a marker the test can recognise, and leaves the rest of the
// packet unread.
void FakeWorld::RecvUnitPosChange(Kt::Stream& packet) {
  uint32_t value = 0;
  packet.Pop(value);
  Note("poschange(" + StateNum(value) + ")");
}

bool FakeWorld::FindTrigger(const std::string& id, ScriptObject& out) {
  for (const std::string& trigger : triggers) {
    // Compares without regard to case, which is why the set is walked instead of searched with
    // count. Asking for "GATE" finds a trigger stored as "Gate".
    if (strcasecmp(trigger.c_str(), id.c_str()) != 0) continue;
    // Uses the stored spelling and not the one asked for, so the script sees "trigger:Gate"
    // however the caller wrote it.
    out = ScriptTextObject("trigger:" + trigger);
    return true;
  }
  return false;
}

bool FakeWorld::SetTriggerEnable(const std::string& id, uint8_t enable) {
  Note("triggerenable(" + id + "," + StateNum(enable) + ")");
  // The entry is written for unknown triggers as well, and shows the id as the caller spelled it.
  // The membership test here is exact, including case.
  return triggers.count(id) != 0;
}

void FakeWorld::ApplyWeatherFlags(uint32_t flags, bool flag) { Note("weather(" + StateNum(flags) + "," + StateFlag(flag) + ")"); }

bool FakeWorld::SetShineStoneItem(const Kt::GUID& guid, int32_t itemNo) {
  // An unknown stone returns before the log line, so a refused call leaves no trace except the
  // false result.
  if (shineStones.count(guid) == 0) return false;
  Note("shinestone(" + GuidTag(guid) + "," + StateNum(itemNo) + ")");
  return true;
}

void FakeWorld::ShowMissionMark(int32_t index, const POINT3& pos) {
  Note("missionmark(" + StateNum(index) + "," + PosText(pos) + ")");
}

// Adds no prefix. Groups that need one, such as "skilltree.", "effects." and "eventquest.", write
// it in their own entry text.
void StateRecorder::Note(const std::string& entry) { log_.push_back(entry); }

// Points five dispatch ports at this one object, each through the matching base class. Call it
// before the code under test uses them, and keep the recorder alive as long as they may be used.
// Ports not assigned here keep what they had.
void StateRecorder::Install() {
  DispatchPorts& ports = Ports();
  ports.loginRoad = this;
  ports.windows = this;
  ports.skillTree = this;
  ports.statusEffects = this;
  ports.worldEvents = this;
}

void StateRecorder::SetSwitchKey(const Kt::GUID& key) { Note("switchkey(" + GuidTag(key) + ")"); }

void StateRecorder::SetConnectionTime(int64_t time) { Note("connectiontime(" + StateNum(time) + ")"); }

// Keeps a copy of the packet in switchSent instead of writing an entry. Its place among the logged
// calls is therefore not recorded, but the test can read its contents in full.
bool StateRecorder::SendToSwitch(const Kt::Stream& packet) {
  switchSent.push_back(packet);
  return true;
}

bool StateRecorder::ConnectSwitchServer(const Tesk::tagAddress& address) {
  // Just the port number of the address is logged, so test addresses should differ in their port.
  Note("connectswitch(" + StateNum(address.Port) + ")");
  return true;
}


// Reads a GUID from the front of the packet, so the packet must begin with one and is left
// positioned after it.
void StateRecorder::BeginChannelChange(Kt::Stream& packet) {
  Kt::GUID key;
  packet.Pop(key);
  Note("beginchannelchange(" + GuidTag(key) + ")");
}

bool StateRecorder::CancelChannelChange() {
  Note("cancelchannelchange");
  return true;
}

void StateRecorder::EnterWithSelectedCharacter(const Kt::GUID& character) {
  Note("enterwith(" + GuidTag(character) + ")");
}

void StateRecorder::OpenPlayTimeWindow() { Note("playtimewindow"); }

void StateRecorder::SetPlayTime(const Kt::TimeStamp& time) { Note("playtime(" + StateNum(time.year) + ")"); }

void StateRecorder::ClearAchievementNotices() { Note("clearachievenotices"); }

void StateRecorder::DrawScene() { Note("drawscene"); }

void StateRecorder::CleanUpScene(const std::string& name) { Note("cleanupscene(" + name + ")"); }

void StateRecorder::AddScene(const std::string& id) { Note("addscene(" + id + ")"); }

void StateRecorder::RefreshCharInfo() { Note("charinfo"); }

void StateRecorder::UpdateCharInfoView() { Note("charinfoview"); }

void StateRecorder::RefreshActorView(const std::wstring& view, const Kt::GUID& actor) {
  Note("actorview(" + StateText(view) + "," + GuidTag(actor) + ")");
}

void StateRecorder::InitActorView(const std::wstring& view) { Note("initactorview(" + StateText(view) + ")"); }

void StateRecorder::RefreshAchievementEntry(uint16_t type) { Note("achievementry(" + StateNum(type) + ")"); }

void StateRecorder::CloseDeathDialogs() { Note("closedeath"); }

void StateRecorder::RefreshPetInfoWnd(const QdBase_Item& pet) { Note("petinfownd(" + StateNum(pet.ItemNo()) + ")"); }

void StateRecorder::RefreshPetState(int32_t first, int32_t second) {
  Note("petstate(" + StateNum(first) + "," + StateNum(second) + ")");
}

void StateRecorder::SetPetName(const Kt::GUID& pet, const std::wstring& name) {
  Note("petname(" + GuidTag(pet) + "," + StateText(name) + ")");
}

bool StateRecorder::FillPetInfoPanel(XUI::CXUI_Wnd* control, const Kt::GUID& pet) {
  // A null control is written as "null" and a real one by its ID, so passing no control is an
  // accepted case and visible in the log.
  Note("fillpetinfo(" + (control != nullptr ? StateText(control->ID()) : std::string("null")) + "," + GuidTag(pet) + ")");
  // The outcome is set by the test through fillPetInfoFails; the entry above has been written
  // either way.
  return !fillPetInfoFails;
}

// The entry is "nopetcover", which differs from the method name, and the flag is not inverted:
// ShowPetCover(true) logs "nopetcover(1)".
void StateRecorder::ShowPetCover(bool show) { Note("nopetcover(" + StateFlag(show) + ")"); }

// The state after feeding comes first, then the one before. Only item numbers are shown, and the
// inventory is not used.
void StateRecorder::ShowPetFeedResult(const QdBase_Item& after, const QdBase_Item& before, QdInventory&) {
  Note("petfeed(" + StateNum(after.ItemNo()) + "," + StateNum(before.ItemNo()) + ")");
}

// The unit is ignored, so the entry does not show which pet was meant, only the ability type, its
// former value and the change.
void StateRecorder::UpdatePetMpInfo(CUnit&, uint16_t type, int32_t oldValue, int32_t difference) {
  Note("petmpinfo(" + StateNum(type) + "," + StateNum(oldValue) + "," + StateNum(difference) + ")");
}

void StateRecorder::RefreshPetSkillNotice(CUnit&) { Note("petskillnotice"); }

void StateRecorder::StartPetUpgradeEffect() { Note("petupgradeeffect"); }

// The GUID tag comes before the number of unread bytes, the reverse of the parameters. The packet
// is not consumed.
void StateRecorder::RecvPetInventoryForItem(Kt::Stream& packet, const Kt::GUID& pet) {
  Note("petinventoryforitem(" + GuidTag(pet) + "," + StateNum(packet.RemainSize()) + ")");
}

void StateRecorder::RefreshItemMixWnd() { Note("itemmixwnd"); }

void StateRecorder::RefreshItemMixCreator() { Note("itemmixcreator"); }

// The window pointer is not used, so a null window is logged just like a real one.
void StateRecorder::RefreshPlusUpgradeUI(XUI::CXUI_Wnd*) { Note("plusupgradeui"); }

void StateRecorder::RefreshRarityUpgradeUI(XUI::CXUI_Wnd*) { Note("rarityupgradeui"); }

void StateRecorder::RefreshItemSkillWnd() { Note("itemskillwnd"); }

void StateRecorder::RefreshInvSafeWnd() { Note("invsafewnd"); }

void StateRecorder::RefreshGemStore() { Note("gemstore"); }

void StateRecorder::ReloadActiveStatus() { Note("activestatus"); }

void StateRecorder::RefreshQuestEffectEvent() { Note("questeffectevent"); }

void StateRecorder::RefreshJobSkillWnd() { Note("jobskillwnd"); }

void StateRecorder::RefreshJobSkillCreateSlots() { Note("jobskillcreateslots"); }

void StateRecorder::ShowJobSkillExpMessage(CUnit&, uint32_t skill, uint32_t experience) {
  Note("jobskillexp(" + StateNum(skill) + "," + StateNum(experience) + ")");
}

void StateRecorder::RefreshBuffTime(int32_t effectNo, uint32_t endTime) {
  Note("bufftime(" + StateNum(effectNo) + "," + StateNum(endTime) + ")");
}

void StateRecorder::ShowGetItemWnd(const std::wstring& text, int32_t itemNo, int32_t time, int32_t grade) {
  Note("getitem(" + StateText(text) + "," + StateNum(itemNo) + "," + StateNum(time) + "," + StateNum(grade) + ")");
}

void StateRecorder::UpdateKillCounter(int32_t count) { Note("killcounter(" + StateNum(count) + ")"); }

void StateRecorder::SetChainAttack(uint32_t count, int32_t value) {
  Note("chain(" + StateNum(count) + "," + StateNum(value) + ")");
}

void StateRecorder::ShowEffectRemainTime() { Note("effectremaintime"); }

// Writes the number of map entries and not their contents. An empty map still gives an entry,
// ending in ",0)".
void StateRecorder::SetDungeonPartyList(const Kt::GUID& dungeon, const CONT_PARTY_LIST_MAP& parties) {
  Note("dungeonparties(" + GuidTag(dungeon) + "," + StateNum(static_cast<int64_t>(parties.size())) + ")");
}

void StateRecorder::SetConstellationPartyList(const Kt::GUID& dungeon,
                                              const CONT_PARTY_LIST_MAP& parties) {
  Note("constellationparties(" + GuidTag(dungeon) + "," + StateNum(static_cast<int64_t>(parties.size())) + ")");
}

void StateRecorder::RefreshConstellationEnter() { Note("constellationenter"); }

void StateRecorder::ActivateHelp(const std::wstring& key, int32_t value) {
  Note("help(" + StateText(key) + "," + StateNum(value) + ")");
}

void StateRecorder::NotifyAchievement(uint32_t number) { Note("notifyachievement(" + StateNum(number) + ")"); }

// Looks the title up in what the test supplied and logs nothing. Without a title it returns false
// and leaves name as it was.
bool StateRecorder::GetAchievementTitleName(uint32_t number, std::wstring& name) {
  const auto found = achievementTitles.find(number);
  if (found == achievementTitles.end()) return false;
  name = found->second;
  return true;
}

void StateRecorder::CheckNewAchieveNfy() { Note("checknewachieve"); }

void StateRecorder::CheckNewQuestNfy(bool first, bool second) {
  Note("checknewquest(" + StateFlag(first) + "," + StateFlag(second) + ")");
}

void StateRecorder::UpdateAccumulateCardUsing(const Kt::GUID& item) { Note("accumulatecard(" + GuidTag(item) + ")"); }

void StateRecorder::EventQuestUpdateTimer() { Note("eventquest.timer"); }

void StateRecorder::EventQuestReset() { Note("eventquest.reset"); }

void StateRecorder::EventQuestCloseMain() { Note("eventquest.closemain"); }

void StateRecorder::EventQuestCloseResult() { Note("eventquest.closeresult"); }

// Two bytes stand for a whole state.
bool StateRecorder::EventQuestReadState(Kt::Stream& packet) {
  uint8_t first = 0;
  uint8_t second = 0;
  // If the first Pop fails, && skips the second and that byte stays 0. The entry is written before
  // the result is returned, so a short packet is logged too; bytes 3 and 1 give
  // "eventquest.state(3,1)" and true.
  const bool whole = packet.Pop(first) && packet.Pop(second);
  Note("eventquest.state(" + StateNum(first) + "," + StateNum(second) + ")");
  return whole;
}

void StateRecorder::EventQuestRefreshWindow() { Note("eventquest.refresh"); }

void StateRecorder::EventQuestShowStart() { Note("eventquest.start"); }

void StateRecorder::EventQuestFinish() { Note("eventquest.finish"); }

void StateRecorder::OpenCoinChanger() { Note("coinchanger"); }

void StateRecorder::ChangeShopViewGroup(int32_t group) { Note("shopgroup(" + StateNum(group) + ")"); }

void StateRecorder::AddUIActionByDist(const std::wstring& window, const std::string& action, const POINT3& pos) {
  Note("actionbydist(" + StateText(window) + "," + action + "," + PosText(pos) + ")");
}

bool StateRecorder::MakeItemName(int32_t itemNo, const SEnchantInfo&, std::wstring& out) {
  const auto found = itemNames.find(itemNo);
  // Item 1001 is called "I1001" unless the test named it. A name set to the empty string is used
  // as it is and makes the call return false, with out emptied.
  out = found != itemNames.end() ? found->second : L"I" + std::to_wstring(itemNo);
  return !out.empty();
}

bool StateRecorder::MakeMoneyText(int64_t amount, std::wstring& out) {
  // Gives 250 as "$250", without digit grouping, and a negative amount as "$-5". The call is not
  // logged; the text shows up where a handler uses it.
  out = L"$" + std::to_wstring(amount);
  return true;
}

int32_t StateRecorder::GetItemRarityGrade(const QdBase_Item& item) {
  const auto found = rarityGrades.find(item.ItemNo());
  // An item with no grade set counts as grade 0. The key is the item number, so all items of one
  // number share a grade.
  return found != rarityGrades.end() ? found->second : 0;
}

void StateRecorder::Reanalyse(CUnit&) { Note("skilltree.reanalyse"); }

void StateRecorder::ResetNodeValues() { Note("skilltree.reset"); }

bool StateRecorder::SetNodeValue(int32_t skillNo, int32_t value) {
  // A skill outside skillNodes has no node: the call returns false and logs nothing, so the log
  // lists just the values that were accepted.
  if (skillNodes.count(skillNo) == 0) return false;
  Note("skilltree.node(" + StateNum(skillNo) + "," + StateNum(value) + ")");
  return true;
}

void StateRecorder::SetRemainSkillPoint(int32_t points) { Note("skilltree.points(" + StateNum(points) + ")"); }

bool StateRecorder::FindBasicComboAlarm(int32_t comboKey, int32_t level, int32_t classNo, ScriptObject& entry) {
  Note("combo(" + StateNum(comboKey) + "," + StateNum(level) + "," + StateNum(classNo) + ")");
  // Key 0 plays the case of no alarm: the call is already logged, but entry stays unchanged. Any
  // other key succeeds, whatever the level and class, and yields the script text "combo".
  if (comboKey == 0) return false;
  entry = ScriptTextObject("combo");
  return true;
}

// Shows the target and the effect number from the key; the remaining fields of the notice do not
// reach the log.
void StateRecorder::ApplyEffectNotify(const SEffectNotify& notify) {
  Note("effects.apply(" + GuidTag(notify.kKey.kTargetGuid) + "," + StateNum(notify.kKey.iEffectNo) + ")");
}

// Has the same arguments as ApplyEffectNotify under another name, so the log tells whether a
// notice was applied at once or put aside. The recorder itself stores nothing for later.
void StateRecorder::KeepReservedEffect(const SEffectNotify& notify) {
  Note("effects.keep(" + GuidTag(notify.kKey.kTargetGuid) + "," + StateNum(notify.kKey.iEffectNo) + ")");
}

void StateRecorder::RemoveEffectNotify(IDispatchPilot& pilot, int32_t effectNo) {
  Note("effects.remove(" + GuidTag(pilot.GetGuid()) + "," + StateNum(effectNo) + ")");
}

// Takes a bare GUID where RemoveEffectNotify takes a pilot, so it can be called for an object that
// has no pilot.
void StateRecorder::KeepReservedEffectRemoval(const Kt::GUID& guid, int32_t effectNo) {
  Note("effects.keepremoval(" + GuidTag(guid) + "," + StateNum(effectNo) + ")");
}

void StateRecorder::RemoveAllStatusEffect(IDispatchPilot& pilot) { Note("effects.removeall(" + GuidTag(pilot.GetGuid()) + ")"); }

void StateRecorder::DropReservedEffects(const Kt::GUID& guid) { Note("effects.drop(" + GuidTag(guid) + ")"); }

// Logged as "effects.removestatus", apart from the "effects.remove" of RemoveEffectNotify, since
// both take a pilot and an effect number.
void StateRecorder::RemoveStatusEffect(IDispatchPilot& pilot, int32_t effectNo) {
  Note("effects.removestatus(" + GuidTag(pilot.GetGuid()) + "," + StateNum(effectNo) + ")");
}

void StateRecorder::OnEffectEnded(IDispatchPilot& pilot, int32_t effectNo) {
  Note("effects.ended(" + GuidTag(pilot.GetGuid()) + "," + StateNum(effectNo) + ")");
}

// Writes the id first and the state second, like ApplyEventState; the names "weobject" and
// "worldevent" keep equal numbers apart.
void StateRecorder::ApplyObjectState(const QdWEClientObjectState& state) {
  Note("weobject(" + StateNum(state.WEClientObjectID) + "," + StateNum(state.State) + ")");
}

void StateRecorder::ApplyEventState(const SWorldEventState& state) {
  Note("worldevent(" + StateNum(state.WorldEventID) + "," + StateNum(state.Status) + ")");
}

}  // namespace nettest
