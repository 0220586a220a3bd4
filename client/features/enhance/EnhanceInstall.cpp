/*
 * Connects the item enhancement windows to the rest of the client in four ways: script names, UI
 * feature ports, packet receivers and reset handlers. InstallEnhance makes these connections, and
 * no window is opened by it. The two port classes hold no state; they pass a call on to the window
 * code or to a manager singleton, so UI code can reach a window through the interface alone.
 * Packet answers take the other direction, from the receivers installed in Ports() to the window
 * that handles them.
 */
#include "client/features/enhance/EnhanceInstall.h"

#include "client/app/QdCompareInventory.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/enhance/antique/AntiqueExchangeWnd.h"
#include "client/features/enhance/antique/AntiquePointDefencePacket.h"
#include "client/features/enhance/antique/DefenceEntry.h"
#include "client/features/enhance/antique/ExchangeTables.h"
#include "client/features/enhance/antique/PointCopyMachine.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/enhance/craftoption/CraftOptChangerWnd.h"
#include "client/features/enhance/emoticon/EmoticonWnd.h"
#include "client/features/enhance/enchantshift/EnchantShiftScript.h"
#include "client/features/enhance/enchantshift/QdEnchantShiftMgr.h"
#include "client/features/enhance/expcard/AccumExpCardWnd.h"
#include "client/features/enhance/itemskill/ItemSkillWnd.h"
#include "client/features/enhance/lucky/LuckyChangeAnswer.h"
#include "client/features/enhance/lucky/LuckyChangerWnd.h"
#include "client/features/enhance/newitem/InvNewItemMarks.h"
#include "client/features/enhance/petupgrade/PetUpgradeWnd.h"
#include "client/features/enhance/redice/RediceOptionWnd.h"
#include "client/features/enhance/skillextend/SkillExtendWnd.h"
#include "client/features/enhance/soultransfer/SoulTransferProgress.h"
#include "client/features/enhance/soultransfer/SoulTransferWnd.h"
#include "client/features/enhance/style/QdStyleEditMgr.h"
#include "client/features/enhance/unlock/UnlockItemWnd.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

// Callers see only IUIEnhanceItemPort. Where a window function takes a pointer, the port passes
// the address of a reference, so a null window cannot arrive by this way.
class EnhanceItemPort : public IUIEnhanceItemPort {
 public:
  void UseAccumulateExpCard(const SItemPos& kPosition) override { AccumExpCardWnd::UseAccumulateExpCard(kPosition); }
  void UpdateExpCardIconForm(XUI::CXUI_Wnd& kSlot, const QdBase_Item& kItem, bool bWithBuildIndex,
                             bool bWithToggle) override {
    AccumExpCardWnd::UpdateExpCardIconForm(&kSlot, kItem, bWithBuildIndex, bWithToggle);
  }
  void UseSpecialUnlockItem(const SItemPos& kPosition) override { UnlockItemWnd::UseSpecialUnlockItem(kPosition); }
  void RegSpecialUnlockTarget(const SItemPos& kPosition) override {
    UnlockItemWnd::RegSpecialUnlockTarget(kPosition);
  }
  void CallLuckyChangerUI() override { LuckyChangerWnd::CallLuckyChangerUI(); }
  void UseMonsterCard(const SItemPos& kPosition) override { SkillExtendWnd::UseMonsterCard(kPosition); }
  void RegSoulOptionItem(const SItemPos& kPosition) override { CraftOptChangerWnd::RegSoulOptionItem(kPosition); }
  bool CheckLuckyChangerItem(const SItemPos& kPosition) override {
    return LuckyChangerWnd::CheckLuckyChangerItem(kPosition);
  }
  void RegLuckyChangerItem(XUI::CXUI_Wnd& kIcon) override { LuckyChangerWnd::RegLuckyChangerItem(&kIcon); }
};

// What the enchant shift, soul transfer, style and redice windows answer;
// the exchange machines answer as windows that are not open.
class EnhancementPort : public IUIEnhancementPort {
 public:
  bool UseInsuranceItem() override { return SoulTransferWnd::UseInsuranceItem(); }
  bool IsEndSoulTransProgress() override { return SoulTransferProgress::IsEndSoulTransProgress(); }
  void StartSoulTransProgress(float fSeconds) override { SoulTransferProgress::StartSoulTransProgress(fSeconds); }
  void InsertSoulTransItem(const SItemPos& kPosition, const QdBase_Item& kItem) override {
    SoulTransferWnd::InsertSoulTransItem(kPosition, kItem);
  }
  // The answer comes in two parts: the return value and bDimmed. Both are passed through as
  // SoulTransferWnd gives them.
  bool SoulTransDimsItem(const QdBase_Item& kItem, bool& bDimmed) override {
    return SoulTransferWnd::SoulTrans_IsInvItemDimmed(kItem, bDimmed);
  }
  bool EnchantShiftMarksItem(const SItemPos& kPosition, bool& bMarked) override {
    return QdEnchantShiftMgr::Instance().GetInventoryMark(kPosition, bMarked);
  }
  // The detail counts only as zero or not zero, while the state goes on as the plain number.
  void SetEnchantShiftState(int32_t state, int32_t detail) override {
    QdEnchantShiftMgr::Instance().SetStep(state, detail != 0);
  }
  void SetEnchantShiftFlag(int32_t flag) override { QdEnchantShiftMgr::Instance().SetConfirmFailure(flag != 0); }
  // The return value says whether an exchange form is open, and bMarked whether the item is to be
  // marked. The marked items are those the form cannot take: with the kind 11 form open, a
  // material of kind 11 gives true with bMarked false. With no form open, bMarked is left as it
  // was.
  bool ExchangeFormMarksItem(int32_t iItemNo, bool& bMarked) override {
    const AntiqueExchangeWnd::SExchangeForm* pkForm = AntiqueExchangeWnd::ActiveExchangeForm();
    if (pkForm == nullptr) return false;
    bMarked = !ExchangeTables::IsExchangeMaterial(iItemNo, pkForm->iKind);
    return true;
  }
  bool IsAntiqueMaterial(int32_t iStoreKind, int32_t iItemNo) override {
    return ExchangeTables::IsAntiqueMaterial(iStoreKind, iItemNo);
  }
  bool AntiqueRate(int32_t iStoreKind, int32_t iMaterialNo, int32_t iTargetNo, int32_t& iUnit,
                   std::optional<int64_t>& kGiven) override {
    return ExchangeTables::AntiqueRate(iStoreKind, iMaterialNo, iTargetNo, iUnit, kGiven);
  }
  // Three answers are possible: no value when no exchange window can take the item, false when one
  // refused it, and true when it was placed. A plain test of the optional is true for a refusal
  // too, so callers must look at the value as well.
  std::optional<bool> PlaceTradeMaterial(const SItemPos& kPosition, const QdBase_Item& kItem) override {
    return AntiqueExchangeWnd::PlaceMaterial(kPosition, kItem);
  }
  // The true means already confirmed: the trade is sent at once instead of opening the yes/no
  // question again. The same holds for the exchange forms' button below, which also needs the kind
  // for its packet.
  void ClickChangeAntiqueButton(XUI::CXUI_Wnd* pkWindow) override {
    AntiqueExchangeWnd::ClickChangeAntiqueButton(lwUIWnd(pkWindow), true);
  }
  void ClickChangeItemButton(XUI::CXUI_Wnd* pkWindow, int32_t iKind) override {
    AntiqueExchangeWnd::ClickChangeItemButton(lwUIWnd(pkWindow), true, iKind);
  }
  // True in just this one step; a source that is already placed or a shift under way gives false.
  bool WaitsForEnchantShiftSource() override {
    return QdEnchantShiftMgr::Instance().Step() == QdEnchantShiftMgr::EDIT_FIRST_STEP;
  }
  bool DropEnchantShiftSource(const SItemPos& position) override {
    return QdEnchantShiftMgr::Instance().DropSource(position);
  }
  bool DropEnchantShiftTarget(const SItemPos& position, bool warn) override {
    return QdEnchantShiftMgr::Instance().DropTarget(position, warn);
  }
  // Both conditions count: in a step other than READY_STEP even the matching item number gives
  // false.
  bool IsEnchantShiftRateUpItem(int32_t iItemNo) override {
    const QdEnchantShiftMgr& kShift = QdEnchantShiftMgr::Instance();
    return kShift.Step() == QdEnchantShiftMgr::READY_STEP && kShift.GetSpecialRateUpItem() == iItemNo;
  }
  void ChooseEnchantShiftRateUp(int32_t iItemNo) override { QdEnchantShiftMgr::Instance().SelectRateUp(iItemNo); }
  // Only the named slot is emptied, but Restart follows in both cases and must come after the
  // clearing, so that it starts from the emptied slot.
  void ClearEnchantShiftSlot(bool target) override {
    QdEnchantShiftMgr& kShift = QdEnchantShiftMgr::Instance();
    if (target) {
      kShift.ClearTarget();
    } else {
      kShift.ClearSource();
    }
    kShift.Restart(true);
  }
  void OpenStyleEditWindow(int32_t kind) override { QdStyleEditMgr::Instance().OpenStyleEditWindow(kind); }
  void CallRediceItemUI() override { RediceOptionWnd::CallRediceItemUI(); }
  void RegRediceItem(const SItemPos& kPosition) override { RediceOptionWnd::RegRediceItem(kPosition); }
  bool RegPetUpgradeItem(const SItemPos& kPosition) override { return PetUpgradeWnd::RegPetUpgradeItem(kPosition); }
};

}  // namespace

// The window groups in their order; the groups without one follow.
void RegisterEnhanceWindowScripts(lua_State* L) {
  // InstallEnhance hands this function over as one registration, so these groups stay together and
  // in this order. lua_tinker::def sets a global name, so if two groups defined the same one, the
  // later group would win. A new window group needs a line here or a registration of its own.
  QdStyleEditMgr::RegisterScript(L);
  EmoticonWnd::RegisterScript(L);
  LuckyChangerWnd::RegisterScript(L);
  AccumExpCardWnd::RegisterScript(L);
  CraftOptChangerWnd::RegisterScript(L);
  RediceOptionWnd::RegisterScript(L);
  SkillExtendWnd::RegisterScript(L);
  UnlockItemWnd::RegisterScript(L);
  EnchantShiftScript::RegisterScript(L);
  ItemSkillWnd::RegisterScript(L);
  InvNewItemMarks::RegisterScript(L);
  AntiqueExchangeWnd::RegisterScript(L);
  PointCopyMachine::RegisterScript(L);
  DefenceEntry::RegisterScript(L);
}

// No lua_State is at hand here, so the script functions are handed over as pointers, to be called
// when one exists.
void InstallEnhance() {
  AddScriptRegistration(&RegisterEnhanceWindowScripts);
  // The pet upgrade and soul transfer windows register themselves, outside
  // the groups' order.
  AddScriptRegistration(&PetUpgradeWnd::RegisterScript);
  AddScriptRegistration(&SoulTransferWnd::RegisterScript);
  // The port keeps a bare pointer, so the object must outlive this function. A local static is
  // built on the first call and stays until the program ends; a second call would install the same
  // object again. An ordinary local would leave the pointer dangling.
  static EnhanceItemPort s_kItems;
  FeaturePorts().enhanceItems = &s_kItems;
  // Static for the same reason as the item port.
  static EnhancementPort s_kEnhancement;
  FeaturePorts().enhancement = &s_kEnhancement;
  // 17137 is the lucky change's answer; the dispatcher names its receiver
  // after the enchant shift.
  Ports().Install(EPacketReceiver::EnchantShiftError, &LuckyChangeAnswer::RecvLuckyChangeAnswer);
  // RecvAnswer is a member function and takes no packet type, so a lambda drops the type and
  // fetches the manager when the packet arrives. The other receivers are passed directly by
  // address.
  Ports().Install(EPacketReceiver::EnchantShift,
                  [](uint16_t, Kt::Stream& kPacket) { QdEnchantShiftMgr::Instance().RecvAnswer(kPacket); });
  Ports().Install(EPacketReceiver::ExpCard, &AccumExpCardWnd::RecvAccumulateExpCardPacket);
  Ports().Install(EPacketReceiver::SpecialUnlock, &UnlockItemWnd::RecvSpecialUnlockResult);
  Ports().Install(EPacketReceiver::AntiqueDefence, &RecvAntiquePointDefencePacket);
  Ports().Install(EPacketReceiver::Redice, &RediceOptionWnd::RecvRediceOptionResult);
  // 17762 is the soul option change's answer; the dispatcher names its
  // receiver after the enchant record it carries.
  Ports().Install(EPacketReceiver::EnchantInfo, &CraftOptChangerWnd::RecvSoulOptionChangePacket);
  Ports().Install(EPacketReceiver::MonsterCard, &SkillExtendWnd::RecvSkillExtendAnswer);
  // The answer goes to SoulTransferProgress, the same place that starts the progress and reports
  // its end for the port, and not to SoulTransferWnd.
  Ports().Install(EPacketReceiver::SoulAbilTransfer, &SoulTransferProgress::RecvSoulAbilAnswer);
  QdResetRegistry& kResets = QdResetRegistry::Instance();
  // Both handlers capture nothing and fetch their singleton when the reset runs, so they hold no
  // pointer that could go stale. The key names the group of data under which the handler is filed.
  kResets.Add(QdResetRegistry::ITEM_WINDOW_DATA, [] { QdUIDataMgr::Instance().Clear(); });
  kResets.Add(QdResetRegistry::INVENTORY_UTILITIES, [] { QdCompareInventory::Instance().Clear(); });
}
