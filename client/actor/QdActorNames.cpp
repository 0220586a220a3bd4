/*
 * Builds what is shown above an actor: the name line with glyphs and colour, guild, shop and group
 * lines, titles and the defence point particle. UpdateName is the hub: it gathers facts about
 * unit, world and player, has helpers turn them into texts and heights, and writes the results to
 * m_spNameStack, which it creates on first use. The layout is computed again once the achievement
 * title is known. DrawNameText only decides whether the finished stack is visible. The service
 * callbacks are optional and are tested before they are called.
 */
#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActorUtil.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiNode.h"
#include "base/text/Stream.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdNpc.h"
#include "rules/tables/DefString.h"
#include "rules/items/QdBase_Item.h"
#include "xui/text/StyleMarkup.h"

namespace {

// UpdateDefencePoint attaches and detaches the particle under this one number, so both calls must
// keep using it.
constexpr int32_t kDefencePointSlot = 191918;
// The chat mode of a log line nobody filed elsewhere.
constexpr uint8_t kDefaultChatMode = 1;
constexpr uint16_t kShopNoticePacket = 16172;
constexpr int32_t kCustomCountGround = 0x2000;
constexpr uint8_t kCoupleMarried = 5;
constexpr const wchar_t* kNameFontTag = L"{T=Font_Name/}";

// A pet of type 1 or 2 shows its level (and is named in the pet colour);
// 0 for any other unit.
uint8_t PetLevelDisplay(const CUnit* pkUnit) {
  const auto* pkPet = dynamic_cast<const QdPet*>(pkUnit);
  return pkPet != nullptr ? pkPet->GetPetType() : 0;
}

bool IsHiddenNpc(const CUnit* pkUnit) {
  const auto* pkNpc = dynamic_cast<const QdNpc*>(pkUnit);
  return pkNpc != nullptr && pkNpc->GetNpcFlag() != 0;
}

// The glyph facts the quest layer and the couple records decide.
void FillIconFacts(const CUnit& kUnit, SNameIconFacts& kFacts) {
  const ActorNameServices& kServices = ActorNameServices::Get();
  if (kUnit.IsUnitType(UT_MONSTER) && !kUnit.IsUnitType(UT_OBJECT) && kServices.isQuestTarget) {
    kFacts.questTarget = kServices.isQuestTarget(kUnit.GetAbil(2));
  }
  if (!kUnit.IsUnitType(UT_PLAYER) || kUnit.GetCoupleGuid().IsNull()) return;
  const Kt::GUID& kPartner = kUnit.GetCoupleGuid();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  // When the partner is this client's player, that actor's name is refreshed too, as its glyphs
  // depend on whether the partner is present. The nested update goes no further as long as the
  // player's own partner is not this client's player again.
  if (pkRegistry != nullptr && pkRegistry->IsMyPlayer(kPartner)) {
    if (auto* pkPartner = dynamic_cast<QdActor*>(pkRegistry->FindActor(kPartner))) pkPartner->UpdateName(std::wstring());
  }
  kFacts.married = (kServices.localCoupleMarried && kServices.localCoupleMarried()) ||
                   kUnit.GetCoupleState() == kCoupleMarried;
  kFacts.partnerPresent = pkRegistry != nullptr && pkRegistry->FindPilot(kPartner) != nullptr;
}

// The enchant level's template with the name's font and colour; empty
// without a level, a row or a text.
std::wstring EnchantNameText(const CUnit* pkUnit, const std::wstring& kColor) {
  const int32_t iEnchant = pkUnit != nullptr ? pkUnit->GetAbil(4011) : -1;
  const ActorNameServices& kServices = ActorNameServices::Get();
  int32_t iShown = 0;
  int32_t iTextNo = 0;
  // The order matters: the lookup fills iShown and iTextNo, so the text number can be tested only
  // after it. Without a unit -1 goes into the lookup, unlike level 0, which ends here at once.
  if (iEnchant == 0 || !kServices.enchantLevel || !kServices.enchantLevel(iEnchant, iShown, iTextNo) || iTextNo == 0) {
    return std::wstring();
  }
  const ActorServices& kActor = ActorServices::Get();
  const std::wstring kTemplate = kActor.text ? kActor.text(iTextNo) : std::wstring();
  return ApplyEnchantLevelTemplate(kTemplate, iShown, kNameFontTag, kColor);
}

// The group option of a balloon that anyone may join.
constexpr uint32_t kOpenGroupOption = 0x1000000;
constexpr int32_t kPartyTitleText = 401202;
constexpr int32_t kExpeditionTitleText = 710045;

// The leader's balloon of the expedition, else of the party; the other and
// a balloon of a non-leader are cleared.
void UpdateGroupTitles(const CUnit& kUnit, IActorNameStack& kStack) {
  const ActorNameServices& kServices = ActorNameServices::Get();
  bool bParty = false;
  bool bExpedition = false;
  ActorNameServices::SGroupRecord kRecord;
  const Kt::GUID& kExpedition = kUnit.GetExpeditionGuid();
  const Kt::GUID& kParty = kUnit.GetPartyGuid();
  // An expedition takes precedence even for a unit that does not lead it: an ordinary expedition
  // member who leads a party shows no balloon, because the party branch is not reached.
  if (kExpedition.IsNotNull()) {
    // A record not known yet is asked for; the last known one serves now.
    if (kServices.expeditionRecord) kServices.expeditionRecord(kExpedition, kUnit.GetID(), kRecord);
    if (kRecord.kMaster == kUnit.GetID()) {
      bExpedition = true;
      kStack.SetGroupTitle(IActorNameStack::GROUP_EXPEDITION,
                           GroupBalloonTitle(kExpeditionTitleText, kRecord.kName, kRecord.iCount, kRecord.iMax),
                           kExpedition, kRecord.uiOption == kOpenGroupOption);
    }
  } else if (kParty.IsNotNull()) {
    if (kServices.partyRecord) kServices.partyRecord(kParty, kUnit.GetID(), kRecord);
    if (kRecord.kMaster == kUnit.GetID()) {
      bParty = true;
      kStack.SetGroupTitle(IActorNameStack::GROUP_PARTY,
                           GroupBalloonTitle(kPartyTitleText, kRecord.kName, kRecord.iCount, kRecord.iMax), kParty,
                           kRecord.uiOption == kOpenGroupOption);
    }
  }
  // Clearing at each update removes the balloon of a unit that has left its group or lost the
  // lead.
  if (!bParty) kStack.SetGroupTitle(IActorNameStack::GROUP_PARTY, std::wstring(), Kt::GUID(), true);
  if (!bExpedition) kStack.SetGroupTitle(IActorNameStack::GROUP_EXPEDITION, std::wstring(), Kt::GUID(), true);
}

}  // namespace

// False comes back only for an actor without a pilot; true also covers the early exits where no
// line was drawn. Refreshes from elsewhere in this file pass an empty kName, having no name of
// their own to give.
bool QdActor::UpdateName(const std::wstring& kName) {
  QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return false;
  ActorServices& kServices = ActorServices::Get();
  CUnit* pkUnit = pkPilot->GetUnit();

  SNameTextFacts kText;
  kText.given = kName;
  kText.unitName = pkPilot->GetName();
  kText.debugText = kServices.debugText && kServices.debugText();
  kText.classNo = pkUnit ? pkUnit->GetAbil(2) : 0;
  kText.followingOthers = !IsUnderMyControl() && m_kFollowInfo.kLeader != Kt::GUID();
  kText.hiddenNpc = IsHiddenNpc(pkUnit);
  const std::wstring kBaseName = BaseNameText(kText);

  SNameAffixes kAffixes;
  const uint8_t byPetLevelDisplay = PetLevelDisplay(pkUnit);
  const bool bPetShowsLevel = byPetLevelDisplay == 1 || byPetLevelDisplay == 2;
  if (pkUnit != nullptr) {
    // Leaves before the stack is touched, so lines set earlier stay as they are.
    if (pkUnit->GetAbil(50003) == 1) return true;
    kAffixes = GetNameAffixes(*pkUnit, bPetShowsLevel);
    if ((pkUnit->IsUnitType(UT_MONSTER) || bPetShowsLevel) && pkUnit->GetAbil(50002) == 0) UpdateDefencePoint(*pkUnit);
  }

  if (!m_spNameStack && kServices.makeNameStack) m_spNameStack = kServices.makeNameStack(*this);
  IActorNameStack* pkStack = m_spNameStack.get();
  if (pkStack == nullptr) return true;

  IWorld* pkWorld = IWorld::GetCurrent();
  const uint32_t uiGroundAttr = pkWorld ? static_cast<uint32_t>(pkWorld->GetAttr()) : 0;
  std::wstring kGlyphs;
  SNameIconFacts kIcons;
  kIcons.world = pkWorld != nullptr;
  kIcons.groundAttr = uiGroundAttr;
  if (pkUnit != nullptr) FillIconFacts(*pkUnit, kIcons);
  GetNameIconText(pkUnit, kIcons, kGlyphs);
  std::wstring kColor;
  SNameColorFacts kColors;
  kColors.world = pkWorld != nullptr;
  kColors.groundAttr = uiGroundAttr;
  kColors.pilot = true;
  kColors.unit = pkUnit;
  kColors.player = ActorServices::PlayerUnit();
  kColors.petLevelDisplay = byPetLevelDisplay;
  const ActorNameServices& kNames = ActorNameServices::Get();
  kColors.myPartyMember = pkUnit != nullptr && kNames.isMyPartyMember && kNames.isMyPartyMember(pkUnit->GetID());
  GetNameColorText(kColors, kColor);

  SNameStackFacts kStackFacts;
  kStackFacts.nameHeight = QdActorUtil::GetNameHeight(this);
  const uint16_t usGif = pkUnit ? static_cast<uint16_t>(pkUnit->GetAbil(50006)) : 0;
  kStackFacts.gifTitle = usGif != 0;
  kStackFacts.gifFont = pkStack->HasFont("GIFTitleFont");
  kStackFacts.monster = pkUnit && pkUnit->IsUnitType(UT_MONSTER);
  // Without the guild font a player gets no guild, shop or group line, as all three depend on this
  // flag.
  const bool bPlayerLines = pkUnit != nullptr && pkUnit->IsUnitType(UT_PLAYER) && pkStack->HasFont("Font_GuildName");
  kStackFacts.guild = bPlayerLines && pkUnit->GetGuildGuid().IsNotNull();
  // The first layout, made without the achievement title, gives the heights for the name and guild
  // lines. UpdateAchievementTitle may then change kStackFacts, and the second layout below places
  // the gif title, duel title and count-down with that title taken into account.
  const SNameStackHeights kLineZ = LayoutNameStack(kStackFacts);

  // The returned width places the marks beside the name, so the name line has to be set before the
  // guardian mark and the guild line.
  const float fNameWidth =
      pkStack->SetNameLine(ComposeNameLine(kGlyphs, EnchantNameText(pkUnit, kColor), kColor, kAffixes, kBaseName), kLineZ.name);
  // The mark stands 2 units past the name: a width of 50 puts it at 52, and a negative width
  // counts as 0 and puts it at 2.
  if (pkUnit != nullptr && pkUnit->UnitType() == UT_ENTITY)
    pkStack->SetGuardianMark(static_cast<uint8_t>(pkUnit->GetAbil(50004)), std::max(fNameWidth, 0.0f) + 2.0f,
                             kLineZ.name);
  if (bPlayerLines) {
    UpdateGuildLine(*pkUnit, fNameWidth, kLineZ);
    UpdateShopTitle(*pkUnit);
    UpdateGroupTitles(*pkUnit, *pkStack);
  }
  if (pkUnit != nullptr) UpdateAchievementTitle(*pkUnit, kStackFacts);
  const SNameStackHeights kZ = LayoutNameStack(kStackFacts);
  pkStack->SetGifTitle(usGif, kZ.gif);
  if (pkWorld != nullptr && !pkWorld->IsGroundAttr(kCustomCountGround)) UpdateCustomCount(0, false);
  ApplyCustomItemColors();

  NiNode* pkNameNode = GetNameRootNode();
  // Height and flag are stored first because SetDuelWinnerTitle takes both from the members.
  m_fDuelTitleZ = kZ.duel;
  m_bDuelTitle = pkNameNode != nullptr && pkUnit != nullptr && pkUnit->IsUnitType(UT_PLAYER);
  SetDuelWinnerTitle();
  if (pkNameNode != nullptr) pkStack->SetCountDown(GetEffectCountDownSeconds(), kZ.duel);
  return true;
}

void QdActor::UpdateDefencePoint(const CUnit& kUnit) {
  const QdDefencePointMark::SChange kChange = m_kDefencePoint.Update(kUnit);
  // The old particle goes before a new one is attached, since both use the same slot.
  if (kChange.detach) DetachFrom(kDefencePointSlot, true);
  ActorServices& kServices = ActorServices::Get();
  if (!kChange.chatLine.empty() && kServices.chatLogNote) kServices.chatLogNote(kDefaultChatMode, kChange.chatLine);
  if (kChange.particle.empty() || !kServices.particle) return;
  // Held here so that a particle the actor refuses is freed at once.
  NiPointer<NiAVObject> spParticle = kServices.particle(kChange.particle);
  if (spParticle) QdIWorldObject::AttachTo(kDefencePointSlot, "p_ef_star", spParticle);
}

// Relies on m_spNameStack being set, which UpdateName checks before calling.
void QdActor::UpdateGuildLine(const CUnit& kUnit, float fNameWidth, const SNameStackHeights& kZ) {
  const Kt::GUID& kGuild = kUnit.GetGuildGuid();
  if (kGuild.IsNull()) {
    m_spNameStack->RemoveGuild();
    return;
  }
  // A record not known yet is asked for; the line stays as it was until
  // a later update finds it.
  const ActorNameServices& kNames = ActorNameServices::Get();
  ActorNameServices::SGuildRecord kRecord;
  if (!kNames.guildRecord || !kNames.guildRecord(kGuild, kUnit.GetID(), kRecord)) return;
  SGuildColorFacts kFacts;
  kFacts.pilot = true;
  kFacts.unit = &kUnit;
  kFacts.player = ActorServices::PlayerUnit();
  const IWorld* pkWorld = IWorld::GetCurrent();
  kFacts.world = pkWorld != nullptr;
  kFacts.mapFlags = pkWorld ? pkWorld->GetMapFlags() : 0;
  kFacts.groundAttr = pkWorld ? static_cast<uint32_t>(pkWorld->GetAttr()) : 0;
  kFacts.guildColor = kRecord.kColor;
  NiColorA kColor(0.0f, 0.0f, 0.0f, 0.0f);
  GetGuildNameColor(kFacts, kColor);
  const float fGuildWidth = m_spNameStack->SetGuildName(XUI::EscapeMarkup(kRecord.kName), kColor, kZ.guildName);
  // The mark stands to the right of the wider line: with a guild width of 80 and a name width of
  // 100 it lands at 102.
  m_spNameStack->SetGuildMark(kRecord.byEmblem, kRecord.byStar, std::max(fGuildWidth, fNameWidth) + 2.0f, kZ.guildMark);
}

// Writes into kFacts, and UpdateName relies on that: its second layout knows of the title only if
// achievementTitle was set here. Without a title number, or for a unit that is no player, the
// title is removed and the facts stay as they were.
void QdActor::UpdateAchievementTitle(const CUnit& kUnit, SNameStackFacts& kFacts) {
  QdBase_Item kItem;
  const int32_t iTitleNo = QdActorUtil::GetTitleItem(this, kItem) ? QdActorUtil::GetAchievementNo(kItem) : 0;
  if (iTitleNo == 0 || !kUnit.IsUnitType(UT_PLAYER)) {
    m_spNameStack->RemoveAchievementTitle();
    return;
  }
  const ActorNameServices& kNames = ActorNameServices::Get();
  IActorNameStack::SAchievementTitle kTitle;
  kFacts.achievementTitle = true;
  // A glyph replaces the text only if the lookup succeeds and gives a nonzero number. A failed
  // lookup may still have written something, so the glyph is reset below before the text is used.
  kFacts.glyphTitle = kNames.titleGlyph && kNames.titleGlyph(iTitleNo, kTitle.usGlyph) && kTitle.usGlyph != 0;
  if (!kFacts.glyphTitle) {
    kTitle.usGlyph = 0;
    const STitleColors kColors = TitleColorsOfGrade(kNames.titleItemGrade ? kNames.titleItemGrade(kItem) : 0);
    kTitle.uiText = kColors.text;
    kTitle.uiOutline = kColors.outline;
    const std::wstring* pkText = nullptr;
    if (GetDefString(iTitleNo, pkText) && pkText != nullptr) kTitle.kText = *pkText;
  }
  m_spNameStack->SetAchievementTitle(kTitle, LayoutNameStack(kFacts).achievement);
}

// An open personal shop titles its owner's balloon.
void QdActor::UpdateShopTitle(const CUnit& kUnit) {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(&kUnit);
  // A closed shop, like a unit that is no player, gets an empty title and a null owner, which
  // replaces a title set before.
  if (pkPlayer == nullptr || pkPlayer->GetVendorState() == 0) {
    m_spNameStack->SetShopTitle(std::wstring(), Kt::GUID());
    return;
  }
  m_spNameStack->SetShopTitle(ShopBalloonTitle(pkPlayer->GetVendorTitle()), kUnit.GetID());
  // The server may count on hearing of the shop at every update.
  if (GetAction() == nullptr) {
    Kt::Stream kPacket(kShopNoticePacket);
    kPacket.Push(pkPlayer->GetVendorGuid());
    client::SendPacket(kPacket);
  }
}

void QdActor::SetDuelWinnerTitle() {
  const CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr || !m_spNameStack || !m_bDuelTitle) return;
  m_spNameStack->SetDuelTitle(static_cast<uint16_t>(pkUnit->GetAbil(1105)), m_fDuelTitleZ);
}

void QdActor::ClearEffectCountDown(int32_t iEffectNo) {
  // The count-down is part of the name stack, so a successful clear is shown by running the whole
  // name update.
  if (m_kStatusRemove.Clear(iEffectNo)) UpdateName(std::wstring());
}

void QdActor::DrawNameText(NiRenderer* /*pkRenderer*/, NiCamera* pkCamera) {
  if (pkCamera == nullptr) client::AssertLine("QdActor::DrawNameText", __LINE__, "pkCamera");
  IActorNameStack* pkStack = m_spNameStack.get();
  if (pkStack == nullptr) return;
  ActorServices& kServices = ActorServices::Get();
  SNameFrameFacts kFacts;
  // A missing script switch counts as permission.
  kFacts.scriptAllows = !kServices.scriptSwitch || kServices.scriptSwitch("DrawNameText");
  kFacts.talkBalloonShown = m_spBalloons && m_spBalloons->IsTalkBalloonShown();
  kFacts.noName = m_bNoName;
  kFacts.nameText = pkStack->HasNameLine();
  kFacts.questDialog = pkStack->IsQuestDialogOpen();
  const CUnit* pkUnit = GetUnit();
  kFacts.pilotAndUnit = pkUnit != nullptr;
  kFacts.unitType = pkUnit ? static_cast<uint32_t>(pkUnit->UnitType()) : 0u;
  const ENameOverlays eFrame = NameOverlaysThisFrame(kFacts);
  // Unchanged keeps the visibility from before. Any other result hides the stack first, and only
  // Shown brings it back.
  if (eFrame == ENameOverlays::Unchanged) return;
  pkStack->SetHidden(true);
  if (eFrame == ENameOverlays::Shown) pkStack->SetHidden(false);
}

// The result is false only when a count is taken down from an existing stack. It is true after
// showing one, and also without a name node or stack, where just the item colours are applied.
bool QdActor::UpdateCustomCount(int32_t iCount, bool bShow) {
  NiNode* pkNameNode = GetNameRootNode();
  if (pkNameNode == nullptr || !m_spNameStack) {
    ApplyCustomItemColors();
    return true;
  }
  std::wstring kText;
  if (!bShow) {
    m_spNameStack->SetCustomCount(kText, 0.0f, 0.0f);
    return false;
  }
  if (!CustomCountText(iCount, kText)) kText.clear();
  // Only the name height goes into this layout, so the count's height does not depend on guild or
  // titles.
  SNameStackFacts kFacts;
  kFacts.nameHeight = QdActorUtil::GetNameHeight(this);
  m_spNameStack->SetCustomCount(kText, CustomCountX(GetMovingDir().x), LayoutNameStack(kFacts).customCount);
  ApplyCustomItemColors();
  return true;
}
