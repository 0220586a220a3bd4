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
#include "net/core/tagAddress.h"
#include "rules/events/QdWEClientObjectState.h"
#include "rules/events/WorldEventRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/SAbilValue.h"
#include "xui/base/CXUI_Wnd.h"

namespace nettest {

namespace {

std::string Num(int64_t value) { return std::to_string(value); }
std::string Flag(bool value) { return value ? "1" : "0"; }
std::string Text(const std::wstring& text) { return MB(text); }
std::string PosText(const POINT3& pos) { return Num(static_cast<int64_t>(pos.x)) + ":" + Num(static_cast<int64_t>(pos.y)); }

ScriptObject ScriptTextObject(const std::string& text) {
  return ScriptObject([text](lua_State* L) { lua_pushstring(L, text.c_str()); });
}

}  // namespace

std::string GuidTag(const Kt::GUID& guid) { return MB(guid.str()).substr(0, 2); }

bool TestUnit::ChangeClassLevel(const tagTypeValue& key) {
  return CUnit::SetAbil(2, key.iType, false, false) && CUnit::SetAbil(1, key.sValue, false, false);
}

bool TestUnit::SetLevelLimit(int16_t level) { return CAbilObject::SetAbil(8, level); }

void FakeAction::SetActionPacket(std::unique_ptr<Kt::Stream> value) {
  log_.push_back(name_ + ".packet(" + Num(value->RemainSize()) + ")");
  packet = std::move(value);
}

void FakeAction::SetParam(int32_t number, const std::string& value) {
  log_.push_back(name_ + ".param(" + Num(number) + "," + value + ")");
}

void FakeAction::SetNextActionName(const std::string& name) { log_.push_back(name_ + ".next(" + name + ")"); }

void FakeAction::ChangeToNextActionOnNextUpdate(bool first, bool second) {
  log_.push_back(name_ + ".changenext(" + Flag(first) + "," + Flag(second) + ")");
}

int32_t FakeAction::GetSkillAbil(uint16_t type) {
  const auto found = skillAbils.find(type);
  return found != skillAbils.end() ? found->second : 0;
}

void FakeAction::SetCurrentStep(int32_t step) {
  currentStep = step;
  log_.push_back(name_ + ".step(" + Num(step) + ")");
}

void FakeEnergyGauge::Init(int32_t kind) { log_.push_back("gauge.init(" + Num(kind) + ")"); }

void FakeEnergyGauge::SetValues(int32_t max, int32_t oldValue, int32_t newValue) {
  maximum = max;
  log_.push_back("gauge.values(" + Num(max) + "," + Num(oldValue) + "," + Num(newValue) + ")");
}

void FakeEnergyGauge::Refresh() { log_.push_back("gauge.refresh"); }

void FakeActor::Note(const std::string& entry) { log_.push_back(name_ + "." + entry); }

ScriptObject FakeActor::ScriptValue() { return ScriptTextObject("actor:" + name_); }

bool FakeActor::GetMarkNodePos(POINT3& out) {
  if (!markPos) return false;
  out = *markPos;
  return true;
}

bool FakeActor::GetNodeWorldPos(const std::string& node, POINT3& out) {
  const auto found = nodes.find(node);
  if (found == nodes.end()) return false;
  out = found->second;
  return true;
}

void FakeActor::EquipItemByPos(uint8_t kind, uint8_t slot, bool flag) {
  Note("equip(" + Num(kind) + "," + Num(slot) + "," + Flag(flag) + ")");
}

void FakeActor::UnequipItem(uint8_t kind, uint8_t slot, int32_t itemNo, int32_t mode, bool first, bool second) {
  Note("unequip(" + Num(kind) + "," + Num(slot) + "," + Num(itemNo) + "," + Num(mode) + "," + Flag(first) + "," +
       Flag(second) + ")");
}

void FakeActor::EquipAllItem() { Note("equipall"); }

void FakeActor::EquipItemProc(int32_t itemNo, bool first, bool second, int32_t mode) {
  Note("equipproc(" + Num(itemNo) + "," + Flag(first) + "," + Flag(second) + "," + Num(mode) + ")");
}

void FakeActor::SetItemColor(int32_t part, int32_t color, bool flag) {
  Note("color(" + Num(part) + "," + Num(color) + "," + Flag(flag) + ")");
}

void FakeActor::RefreshAppearance(bool flag) { Note("appearance(" + Flag(flag) + ")"); }

void FakeActor::UpdateName(const std::wstring& name) { Note("name(" + Text(name) + ")"); }

void FakeActor::RefreshHPGaugeBar(int32_t oldHp, int32_t newHp, IDispatchActor* attacker, bool store) {
  Note("hpgauge(" + Num(oldHp) + "," + Num(newHp) + "," + (attacker != nullptr ? "a" : "-") + "," + Flag(store) + ")");
}

void FakeActor::ShowHpMpNumber(int32_t amount, bool isHp) { Note("hpmp(" + Num(amount) + "," + Flag(isHp) + ")"); }

void FakeActor::ShowExpNumber(int32_t value) { Note("exp(" + Num(value) + ")"); }

void FakeActor::ShowAbilChange(const Kt::GUID& caster, uint16_t type, int32_t value, int32_t difference) {
  Note("abilchange(" + GuidTag(caster) + "," + Num(type) + "," + Num(value) + "," + Num(difference) + ")");
}

void FakeActor::ShowChatBalloon(int32_t kind, const std::wstring& text, int32_t time, int32_t flag) {
  Note("balloon(" + Num(kind) + "," + Text(text) + "," + Num(time) + "," + Num(flag) + ")");
}

void FakeActor::HideChatBalloon() { Note("hideballoon"); }

void FakeActor::ShowJobSkillCreateResult(const Kt::GUID& consumed, const Kt::GUID& created) {
  Note("jobskillresult(" + GuidTag(consumed) + "," + GuidTag(created) + ")");
}

void FakeActor::UpdateColorShadow(bool first, bool second) {
  Note("colorshadow(" + Flag(first) + "," + Flag(second) + ")");
}

void FakeActor::SetHide(bool hide) { Note("hide(" + Flag(hide) + ")"); }

void FakeActor::SetCanHit(bool canHit) { Note("canhit(" + Flag(canHit) + ")"); }

void FakeActor::SetUnitState(int32_t state) { Note("state(" + Num(state) + ")"); }

void FakeActor::PlayAwakePointMaxEffect() { Note("awakemax"); }

void FakeActor::SetMPBarValue(int32_t oldMp, int32_t newMp) { Note("mpbar(" + Num(oldMp) + "," + Num(newMp) + ")"); }

void FakeActor::ApplyColor() { Note("applycolor"); }

void FakeActor::AddEffect(int32_t effectNo, const Kt::GUID& caster, int32_t flag) {
  Note("effect(" + Num(effectNo) + "," + GuidTag(caster) + "," + Num(flag) + ")");
}

bool FakeActor::AttachParticle(const std::string& particle, int32_t slot, const std::string& node, float scale) {
  Note("particle(" + particle + "," + Num(slot) + "," + node + "," + Num(static_cast<int64_t>(scale * 10)) + ")");
  return !attachFails;
}

bool FakeActor::AttachParticleToPoint(const std::string& particle, int32_t slot, const POINT3& point, float scale) {
  Note("particleat(" + particle + "," + Num(slot) + "," + PosText(point) + "," +
       Num(static_cast<int64_t>(scale * 10)) + ")");
  return !attachFails;
}

void FakeActor::AttachToSound(const std::string& sound, float volume, float nearDistance, float farDistance) {
  Note("sound(" + sound + "," + Num(static_cast<int64_t>(volume)) + "," + Num(static_cast<int64_t>(nearDistance)) +
       "," + Num(static_cast<int64_t>(farDistance)) + ")");
}

void FakeActor::CutSkillCoolTime(int32_t rate) { Note("cutcooltime(" + Num(rate) + ")"); }

void FakeActor::RebuildCoolTimes() { Note("rebuildcooltimes"); }

void FakeActor::ReloadSkillSlots() { Note("reloadskills"); }

void FakeActor::StartSkillStep(int32_t skillNo, bool start) { Note("skillstep(" + Num(skillNo) + "," + Flag(start) + ")"); }

void FakeActor::StartSkillCoolTime(int32_t actionNo) { Note("skillcooltime(" + Num(actionNo) + ")"); }

void FakeActor::PlayStepAnimation(bool flag) { Note("stepanimation(" + Flag(flag) + ")"); }

bool FakeActor::TryMustChangeAction(const std::string& name) {
  Note("mustchange(" + name + ")");
  return action != nullptr;
}

void FakeActor::TransitAction(const std::string& name) { Note("transit(" + name + ")"); }

void FakeActor::ReleaseLinkedActor() { Note("releaselinked"); }

void FakePlayer::Note(const std::string& entry) { log_.push_back("player." + entry); }

void FakePlayer::SetGuildGuid(const Kt::GUID& guid) { Note("guild(" + GuidTag(guid) + ")"); }

void FakePlayer::SetCoupleGuid(const Kt::GUID& guid) { Note("couple(" + GuidTag(guid) + ")"); }

void FakePlayer::SetPartnerGuid(const Kt::GUID& guid) { Note("partner(" + GuidTag(guid) + ")"); }

bool FakePlayer::GetQuestProgress(int32_t questNo, tagUserQuestState& out) {
  const auto found = questProgress.find(questNo);
  if (found == questProgress.end()) return false;
  out = found->second;
  return true;
}

void FakePlayer::UpdateQuestResult(int32_t kind, const Kt::Stream& data) {
  Note("questresult(" + Num(kind) + "," + Num(data.RemainSize()) + ")");
}

void FakePlayer::ClearExtraEntries() { Note("clearextra"); }

void FakePlayer::SetAchieved(uint32_t number) {
  achieved.insert(number);
  Note("achieved(" + Num(number) + ")");
}

bool FakePlayer::ClearAchieved(uint32_t number) {
  Note("clearachieved(" + Num(number) + ")");
  return achieved.erase(number) != 0;
}

void FakePlayer::AddGroupPoints(uint32_t group, uint32_t points) {
  Note("points(" + Num(group) + "," + Num(points) + ")");
}

void FakePlayer::SetNewMark(uint32_t number, bool flag) { Note("newmark(" + Num(number) + "," + Flag(flag) + ")"); }

void FakePlayer::SetAchievementDate(uint32_t key, const Kt::PackedTime& time) {
  Note("achievedate(" + Num(key) + "," + Num(time.Hour()) + ")");
}

void FakePlayer::RemoveAchievementDate(uint32_t key) { Note("removedate(" + Num(key) + ")"); }

void FakePlayer::SetRecommendTime(const Kt::PackedTime& time) { Note("recommendtime(" + Num(time.Day()) + ")"); }

void FakePlayer::SetRecommendPoints(uint32_t points) { Note("recommendpoints(" + Num(points) + ")"); }

bool FakePlayer::AddNamedEntry(const Kt::GUID& guid, const std::wstring& name, uint32_t value,
                               const std::array<uint8_t, 12>& block) {
  Note("namedentry(" + GuidTag(guid) + "," + Text(name) + "," + Num(value) + "," + Num(block[11]) + ")");
  return true;
}

bool FakePlayer::RemoveNamedEntry(const Kt::GUID& guid) {
  Note("removenamed(" + GuidTag(guid) + ")");
  return true;
}

bool FakePlayer::GetEmotionSet(uint8_t group, EmotionSet& out) {
  if (group > 2) return false;
  out = emotions[group];
  return true;
}

void FakePlayer::SetEmotionSet(uint8_t group, const EmotionSet& set) {
  emotions[group] = set;
  Note("emotions(" + Num(group) + ")");
}

void FakePlayer::SetVisitedMap(int32_t mapNo) { Note("visited(" + Num(mapNo) + ")"); }

void FakePlayer::SetSavedPosition(int32_t mapNo, const POINT3& pos) {
  Note("savedpos(" + Num(mapNo) + "," + PosText(pos) + ")");
}

void FakePlayer::SetDatedRecord(uint32_t key, const Kt::TimeStamp& time) {
  Note("dated(" + Num(key) + "," + Num(time.year) + ")");
}

void FakePlayer::SetHomeAddress(uint16_t town, uint32_t house) {
  Note("homeaddress(" + Num(town) + "," + Num(house) + ")");
}

void FakePlayer::ApplyJobSkillEvent(int32_t kind, Kt::Stream& data) {
  Note("jobskillevent(" + Num(kind) + "," + Num(data.RemainSize()) + ")");
}

void FakePlayer::SetPremiumService(uint32_t number, const Kt::Stream& data) {
  Note("premium(" + Num(number) + "," + Num(data.RemainSize()) + ")");
}

void FakePlayer::SetPremiumStartTime(const Kt::TimeStamp& time) { Note("premiumstart(" + Num(time.year) + ")"); }

void FakePlayer::SetPremiumEndTime(const Kt::TimeStamp& time) { Note("premiumend(" + Num(time.year) + ")"); }

bool FakePlayer::SetQuestOnceMoreEntry(uint32_t value, const Kt::PackedTime& time) {
  Note("oncemore(" + Num(value) + "," + Num(time.Hour()) + ")");
  return hasQuestOnceMore;
}

void FakePlayer::ClearPremium() { Note("clearpremium"); }

void FakePlayer::SetExtraAbilList(const std::vector<SAbilValue>& abils) {
  std::string list;
  for (const SAbilValue& abil : abils) list += (list.empty() ? "" : ",") + Num(abil.wType) + "=" + Num(abil.iValue);
  Note("extraabils(" + list + ")");
}

void FakePlayer::SetHyperMoveGuid(const Kt::GUID& guid) { Note("hypermove(" + GuidTag(guid) + ")"); }

bool FakePlayer::ReadAbilMaps(Kt::Stream& packet) {
  uint32_t count = 0;
  packet.Pop(count);
  Note("abilmaps(" + Num(count) + ")");
  return true;
}

void FakePlayer::SetRecordMap(const std::map<int32_t, int32_t>& records) {
  std::string list;
  for (const auto& [key, value] : records) list += (list.empty() ? "" : ",") + Num(key) + "=" + Num(value);
  Note("records(" + list + ")");
}

void FakeMyHome::SetOwner(const Kt::GUID& owner, const std::wstring& name) {
  log_.push_back("myhome.owner(" + GuidTag(owner) + "," + Text(name) + ")");
}

bool FakeMyHome::SetPartItem(uint32_t part, int32_t itemNo) {
  log_.push_back("myhome.part(" + Num(part) + "," + Num(itemNo) + ")");
  return true;
}

void FakePet::SetExpireTime(int64_t seconds) { log_.push_back("pet.expire(" + Num(seconds) + ")"); }

void FakePet::SetTimedAbil(uint16_t type, uint32_t packedDate) {
  log_.push_back("pet.timed(" + Num(type) + "," + Num(packedDate) + ")");
}

void FakeDropBox::SetPickerGuid(const Kt::GUID& picker) { log_.push_back("box.picker(" + GuidTag(picker) + ")"); }

void FakeDropBox::PlayOpen(IDispatchActor& looter) { log_.push_back("box.open(" + GuidTag(looter.GetGuid()) + ")"); }

int32_t FakePilot::GetAbil(uint16_t type) {
  const auto kept = keptAbils_.find(type);
  if (kept != keptAbils_.end()) return kept->second;
  return unit_ != nullptr ? unit_->GetAbil(type) : -1;
}

void FakePilot::SetAbil(uint16_t type, int32_t value) {
  log_.push_back("pilot.setabil(" + Num(type) + "," + Num(value) + ")");
  if (unit_ == nullptr) return;
  if (type < 7041 || type > 7071 || type % 10 != 1) {
    unit_->SetAbil(type, value, false, false);
  } else {
    keptAbils_[type] = value;
  }
  if (onSetAbil) onSetAbil(type, value);
}

int64_t FakePilot::GetAbil64(uint16_t type) { return unit_ != nullptr ? unit_->GetAbil64(type) : -1; }

void FakePilot::SetAbil64(uint16_t type, int64_t value) {
  log_.push_back("pilot.setabil64(" + Num(type) + "," + Num(value) + ")");
  if (unit_ != nullptr) unit_->SetAbil64(type, value, false, false);
}

void FakePilot::SetName(const std::wstring& value) {
  name = value;
  log_.push_back("pilot.name(" + Text(value) + ")");
}

void FakeHome::PlaceFurniture(const Kt::GUID& item) { log_.push_back("home.place(" + GuidTag(item) + ")"); }

void FakeHome::RemoveFurniture(const Kt::GUID& item, int32_t itemNo) {
  log_.push_back("home.remove(" + GuidTag(item) + "," + Num(itemNo) + ")");
}

void FakeHome::AttachOwner(IDispatchMyHome& home) { log_.push_back("home.owner(" + GuidTag(home.GetGuid()) + ")"); }

void FakeHome::Build() { log_.push_back("home.build"); }

void FakeHouse::UpdateExteriorItem(const Kt::GUID& item) { log_.push_back("house.update(" + GuidTag(item) + ")"); }

void FakeHouse::RemoveExteriorItem(const QdBase_Item& item) { log_.push_back("house.remove(" + Num(item.ItemNo()) + ")"); }

void FakeHouse::EquipExteria(int32_t itemNo, const POINT3& pos, float angle) {
  log_.push_back("house.equip(" + Num(itemNo) + "," + PosText(pos) + "," + Num(static_cast<int64_t>(angle)) + ")");
}

void FakeWorld::Note(const std::string& entry) { log_.push_back("world." + entry); }

ScriptObject FakeWorld::ScriptValue() { return ScriptTextObject("world"); }

void FakeWorld::RefreshActorVisibility() { Note("visibility"); }

void FakeWorld::RefreshActorTexts() { Note("texts"); }

void FakeWorld::RemoveObjectOnNextUpdate(const Kt::GUID& guid) { Note("removenext(" + GuidTag(guid) + ")"); }

void FakeWorld::RemoveObject(const Kt::GUID& guid) { Note("remove(" + GuidTag(guid) + ")"); }

void FakeWorld::ReequipAllActors() { Note("reequip"); }

void FakeWorld::RemoveHomeObject() { Note("removehome"); }

IDispatchHome* FakeWorld::CreateHomeObject() {
  Note("createhome");
  return &newHome;
}

IDispatchHouse* FakeWorld::FindHouse(const Kt::GUID& guid) {
  const auto found = houses.find(guid);
  return found != houses.end() ? found->second : nullptr;
}

void FakeWorld::SetOwnerInfo(const SOptionalGuid& owner) {
  Note("owner(" + Num(owner.byPresence) + "," + GuidTag(owner.kGuid) + ")");
}

void FakeWorld::SetStateFlags(uint32_t flags) { Note("stateflags(" + Num(flags) + ")"); }

void FakeWorld::RecvUnitPosChange(Kt::Stream& packet) {
  uint32_t value = 0;
  packet.Pop(value);
  Note("poschange(" + Num(value) + ")");
}

bool FakeWorld::FindTrigger(const std::string& id, ScriptObject& out) {
  for (const std::string& trigger : triggers) {
    if (strcasecmp(trigger.c_str(), id.c_str()) != 0) continue;
    out = ScriptTextObject("trigger:" + trigger);
    return true;
  }
  return false;
}

bool FakeWorld::SetTriggerEnable(const std::string& id, uint8_t enable) {
  Note("triggerenable(" + id + "," + Num(enable) + ")");
  return triggers.count(id) != 0;
}

void FakeWorld::ApplyWeatherFlags(uint32_t flags, bool flag) { Note("weather(" + Num(flags) + "," + Flag(flag) + ")"); }

bool FakeWorld::SetShineStoneItem(const Kt::GUID& guid, int32_t itemNo) {
  if (shineStones.count(guid) == 0) return false;
  Note("shinestone(" + GuidTag(guid) + "," + Num(itemNo) + ")");
  return true;
}

void FakeWorld::ShowMissionMark(int32_t index, const POINT3& pos) {
  Note("missionmark(" + Num(index) + "," + PosText(pos) + ")");
}

void StateRecorder::Note(const std::string& entry) { log_.push_back(entry); }

void StateRecorder::Install() {
  DispatchPorts& ports = Ports();
  ports.loginRoad = this;
  ports.windows = this;
  ports.skillTree = this;
  ports.statusEffects = this;
  ports.worldEvents = this;
}

void StateRecorder::SetSwitchKey(const Kt::GUID& key) { Note("switchkey(" + GuidTag(key) + ")"); }

void StateRecorder::SetConnectionTime(int64_t time) { Note("connectiontime(" + Num(time) + ")"); }

bool StateRecorder::SendToSwitch(const Kt::Stream& packet) {
  switchSent.push_back(packet);
  return true;
}

bool StateRecorder::ConnectSwitchServer(const Tesk::tagAddress& address) {
  Note("connectswitch(" + Num(address.Port) + ")");
  return true;
}

void StateRecorder::CloseLoginSession() { Note("closelogin"); }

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

void StateRecorder::SetPlayTime(const Kt::TimeStamp& time) { Note("playtime(" + Num(time.year) + ")"); }

void StateRecorder::ClearAchievementNotices() { Note("clearachievenotices"); }

void StateRecorder::DrawScene() { Note("drawscene"); }

void StateRecorder::CleanUpScene(const std::string& name) { Note("cleanupscene(" + name + ")"); }

void StateRecorder::AddScene(const std::string& id) { Note("addscene(" + id + ")"); }

void StateRecorder::RefreshCharInfo() { Note("charinfo"); }

void StateRecorder::UpdateCharInfoView() { Note("charinfoview"); }

void StateRecorder::RefreshActorView(const std::wstring& view, const Kt::GUID& actor) {
  Note("actorview(" + Text(view) + "," + GuidTag(actor) + ")");
}

void StateRecorder::InitActorView(const std::wstring& view) { Note("initactorview(" + Text(view) + ")"); }

void StateRecorder::RefreshAchievementEntry(uint16_t type) { Note("achievementry(" + Num(type) + ")"); }

void StateRecorder::CloseDeathWindows() { Note("closedeath"); }

void StateRecorder::RefreshPetInfoWnd(const QdBase_Item& pet) { Note("petinfownd(" + Num(pet.ItemNo()) + ")"); }

void StateRecorder::RefreshPetState(int32_t first, int32_t second) {
  Note("petstate(" + Num(first) + "," + Num(second) + ")");
}

void StateRecorder::SetPetName(const Kt::GUID& pet, const std::wstring& name) {
  Note("petname(" + GuidTag(pet) + "," + Text(name) + ")");
}

bool StateRecorder::FillPetInfoPanel(XUI::CXUI_Wnd* control, const Kt::GUID& pet) {
  Note("fillpetinfo(" + (control != nullptr ? Text(control->ID()) : std::string("null")) + "," + GuidTag(pet) + ")");
  return !fillPetInfoFails;
}

void StateRecorder::ShowNoPetCover(bool show) { Note("nopetcover(" + Flag(show) + ")"); }

void StateRecorder::ShowPetFeedResult(const QdBase_Item& after, const QdBase_Item& before, QdInventory&) {
  Note("petfeed(" + Num(after.ItemNo()) + "," + Num(before.ItemNo()) + ")");
}

void StateRecorder::UpdatePetMpInfo(CUnit&, uint16_t type, int32_t oldValue, int32_t difference) {
  Note("petmpinfo(" + Num(type) + "," + Num(oldValue) + "," + Num(difference) + ")");
}

void StateRecorder::RefreshPetSkillNotice(CUnit&) { Note("petskillnotice"); }

void StateRecorder::StartPetUpgradeEffect() { Note("petupgradeeffect"); }

void StateRecorder::RecvPetInventoryForItem(Kt::Stream& packet, const Kt::GUID& pet) {
  Note("petinventoryforitem(" + GuidTag(pet) + "," + Num(packet.RemainSize()) + ")");
}

void StateRecorder::RefreshItemMixWnd() { Note("itemmixwnd"); }

void StateRecorder::RefreshItemMixCreator() { Note("itemmixcreator"); }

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
  Note("jobskillexp(" + Num(skill) + "," + Num(experience) + ")");
}

void StateRecorder::RefreshBuffTime(int32_t effectNo, uint32_t endTime) {
  Note("bufftime(" + Num(effectNo) + "," + Num(endTime) + ")");
}

void StateRecorder::ShowGetItemWnd(const std::wstring& text, int32_t itemNo, int32_t time, int32_t grade) {
  Note("getitem(" + Text(text) + "," + Num(itemNo) + "," + Num(time) + "," + Num(grade) + ")");
}

void StateRecorder::UpdateKillCounter(int32_t count) { Note("killcounter(" + Num(count) + ")"); }

void StateRecorder::SetChainAttack(uint32_t count, int32_t value) {
  Note("chain(" + Num(count) + "," + Num(value) + ")");
}

void StateRecorder::ShowEffectRemainTime() { Note("effectremaintime"); }

void StateRecorder::SetDungeonPartyList(const Kt::GUID& dungeon, const CONT_PARTY_LIST_MAP& parties) {
  Note("dungeonparties(" + GuidTag(dungeon) + "," + Num(static_cast<int64_t>(parties.size())) + ")");
}

void StateRecorder::SetConstellationPartyList(const Kt::GUID& dungeon,
                                              const CONT_PARTY_LIST_MAP& parties) {
  Note("constellationparties(" + GuidTag(dungeon) + "," + Num(static_cast<int64_t>(parties.size())) + ")");
}

void StateRecorder::RefreshConstellationEnter() { Note("constellationenter"); }

void StateRecorder::ActivateHelp(const std::wstring& key, int32_t value) {
  Note("help(" + Text(key) + "," + Num(value) + ")");
}

void StateRecorder::NotifyAchievement(uint32_t number) { Note("notifyachievement(" + Num(number) + ")"); }

bool StateRecorder::GetAchievementTitleName(uint32_t number, std::wstring& name) {
  const auto found = achievementTitles.find(number);
  if (found == achievementTitles.end()) return false;
  name = found->second;
  return true;
}

void StateRecorder::CheckNewAchieveNfy() { Note("checknewachieve"); }

void StateRecorder::CheckNewQuestNfy(bool first, bool second) {
  Note("checknewquest(" + Flag(first) + "," + Flag(second) + ")");
}

void StateRecorder::UpdateAccumulateCardUsing(const Kt::GUID& item) { Note("accumulatecard(" + GuidTag(item) + ")"); }

void StateRecorder::EventQuestUpdateTimer() { Note("eventquest.timer"); }

void StateRecorder::EventQuestReset() { Note("eventquest.reset"); }

void StateRecorder::EventQuestCloseMain() { Note("eventquest.closemain"); }

void StateRecorder::EventQuestCloseResult() { Note("eventquest.closeresult"); }

void StateRecorder::EventQuestReadState(Kt::Stream& packet) {
  uint8_t first = 0;
  uint8_t second = 0;
  packet.Pop(first);
  packet.Pop(second);
  Note("eventquest.state(" + Num(first) + "," + Num(second) + ")");
}

void StateRecorder::EventQuestRefreshWindow() { Note("eventquest.refresh"); }

void StateRecorder::EventQuestShowStart() { Note("eventquest.start"); }

void StateRecorder::EventQuestFinish() { Note("eventquest.finish"); }

void StateRecorder::OpenCoinChanger() { Note("coinchanger"); }

void StateRecorder::ChangeShopViewGroup(int32_t group) { Note("shopgroup(" + Num(group) + ")"); }

void StateRecorder::AddUIActionByDist(const std::wstring& window, const std::string& action, const POINT3& pos) {
  Note("actionbydist(" + Text(window) + "," + action + "," + PosText(pos) + ")");
}

bool StateRecorder::MakeItemName(int32_t itemNo, const SEnchantInfo&, std::wstring& out) {
  const auto found = itemNames.find(itemNo);
  out = found != itemNames.end() ? found->second : L"I" + std::to_wstring(itemNo);
  return !out.empty();
}

bool StateRecorder::MakeMoneyText(int64_t amount, std::wstring& out) {
  out = L"$" + std::to_wstring(amount);
  return true;
}

int32_t StateRecorder::GetItemRarityGrade(const QdBase_Item& item) {
  const auto found = rarityGrades.find(item.ItemNo());
  return found != rarityGrades.end() ? found->second : 0;
}

void StateRecorder::Reanalyse(CUnit&) { Note("skilltree.reanalyse"); }

void StateRecorder::ResetNodeValues() { Note("skilltree.reset"); }

bool StateRecorder::SetNodeValue(int32_t skillNo, int32_t value) {
  if (skillNodes.count(skillNo) == 0) return false;
  Note("skilltree.node(" + Num(skillNo) + "," + Num(value) + ")");
  return true;
}

void StateRecorder::SetRemainSkillPoint(int32_t points) { Note("skilltree.points(" + Num(points) + ")"); }

bool StateRecorder::FindBasicComboAlarm(int32_t comboKey, int32_t level, int32_t classNo, ScriptObject& entry) {
  Note("combo(" + Num(comboKey) + "," + Num(level) + "," + Num(classNo) + ")");
  if (comboKey == 0) return false;
  entry = ScriptTextObject("combo");
  return true;
}

void StateRecorder::ApplyEffectNotify(const SEffectNotify& notify) {
  Note("effects.apply(" + GuidTag(notify.kKey.kTargetGuid) + "," + Num(notify.kKey.iEffectNo) + ")");
}

void StateRecorder::KeepReservedEffect(const SEffectNotify& notify) {
  Note("effects.keep(" + GuidTag(notify.kKey.kTargetGuid) + "," + Num(notify.kKey.iEffectNo) + ")");
}

void StateRecorder::RemoveEffectNotify(IDispatchPilot& pilot, int32_t effectNo) {
  Note("effects.remove(" + GuidTag(pilot.GetGuid()) + "," + Num(effectNo) + ")");
}

void StateRecorder::KeepReservedEffectRemoval(const Kt::GUID& guid, int32_t effectNo) {
  Note("effects.keepremoval(" + GuidTag(guid) + "," + Num(effectNo) + ")");
}

void StateRecorder::RemoveAllStatusEffect(IDispatchPilot& pilot) { Note("effects.removeall(" + GuidTag(pilot.GetGuid()) + ")"); }

void StateRecorder::DropReservedEffects(const Kt::GUID& guid) { Note("effects.drop(" + GuidTag(guid) + ")"); }

void StateRecorder::RemoveStatusEffect(IDispatchPilot& pilot, int32_t effectNo) {
  Note("effects.removestatus(" + GuidTag(pilot.GetGuid()) + "," + Num(effectNo) + ")");
}

void StateRecorder::OnEffectEnded(IDispatchPilot& pilot, int32_t effectNo) {
  Note("effects.ended(" + GuidTag(pilot.GetGuid()) + "," + Num(effectNo) + ")");
}

void StateRecorder::ApplyObjectState(const QdWEClientObjectState& state) {
  Note("weobject(" + Num(state.WEClientObjectID) + "," + Num(state.State) + ")");
}

void StateRecorder::ApplyEventState(const SWorldEventState& state) {
  Note("worldevent(" + Num(state.WorldEventID) + "," + Num(state.Status) + ")");
}

}  // namespace nettest
