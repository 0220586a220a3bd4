// Character creation on the selection stage: the default equipment sets, the
// character under creation, its element and the creation request.
#include <string>

#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/login/CharacterName.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/login/SCreateCharacter.h"
#include "client/net/DispatchOutput.h"
#include "client/script/QdBaseItemSet.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int kCreateAssertChannel = 16;
constexpr int32_t kAnyGender = 3;
constexpr int32_t kExposedSubSets = 3;
constexpr int32_t kRegionCapitalNames = 8;
constexpr int32_t kNoElementText = 600054;
constexpr int32_t kPreloadedSet = 1;

QdBaseItem* FindSubSet(const QdBaseItemSet& kSet, int32_t iSequence, int32_t iSetNumber) {
  return kSet.FindEntry(iSequence, iSetNumber);
}

QdBaseItem* AppendSubSet(QdBaseItemSet& kSet, const SBaseItemRow& kRow) {
  auto pkSubSet = std::make_unique<QdBaseItem>();
  pkSubSet->first = kRow.iSequence;
  pkSubSet->second = kRow.iSetNumber;
  pkSubSet->name = kRow.kIconPath;
  // The raw pointer is taken before the move, which leaves pkSubSet empty.
  QdBaseItem* pkAdded = pkSubSet.get();
  kSet.AddItem(std::move(pkSubSet));
  return pkAdded;
}

}  // namespace

QdBaseItemSet* QdSelectStage::AddBaseItemSet(int32_t iCategory, int32_t iGenderMask, int32_t iSetNumber) {
  m_kBaseItemSets.push_back(std::make_unique<QdBaseItemSet>(iCategory, iGenderMask, iSetNumber));
  m_kBaseItemSets.back()->SetExposedSlot(kExposedSubSets);
  // The sets are held by unique_ptr, so this pointer stays valid when the vector grows; it ends
  // with Release.
  return m_kBaseItemSets.back().get();
}

QdBaseItemSet* QdSelectStage::FindBaseItemSet(int32_t iCategory, int32_t iGender) const {
  for (const auto& pkSet : m_kBaseItemSets) {
    // Every requested bit must be in the mask: mask 3 serves gender 1 (3 & 1 is 1), but mask 1
    // does not serve gender 2 (1 & 2 is 0). Asking for 3 skips the test, so even a set with mask 1
    // matches.
    if (pkSet->Type() == iCategory && (iGender == kAnyGender || (pkSet->SecondKey() & iGender) == iGender)) {
      return pkSet.get();
    }
  }
  return nullptr;
}

QdBaseItemSet* QdSelectStage::FindBaseItemSetByNumber(int32_t iSetNumber) const {
  for (const auto& pkSet : m_kBaseItemSets) {
    if (pkSet->ThirdKey() == iSetNumber) return pkSet.get();
  }
  return nullptr;
}

QdBaseItemSet* QdSelectStage::FindBaseItemSetExact(int32_t iCategory, int32_t iSetNumber, int32_t iGenderMask) const {
  for (const auto& pkSet : m_kBaseItemSets) {
    if (pkSet->Type() == iCategory && pkSet->ThirdKey() == iSetNumber && pkSet->SecondKey() == iGenderMask) {
      return pkSet.get();
    }
  }
  return nullptr;
}

void QdSelectStage::AddBaseItemSetFromTableData(const CONT_BASE_ITEM_ROW& kRows) {
  for (const auto& [iItemNo, kRow] : kRows) {
    int32_t iCategory = kRow.iDefaultCategory;
    int32_t iGenderMask = kAnyGender;
    // The row's default category and the mask for both genders are set beforehand and stand when
    // no world is bound.
    if (m_pkWorld) m_pkWorld->ItemCategory(iItemNo, iCategory, iGenderMask);
    QdBaseItemSet* pkSet = nullptr;
    QdBaseItem* pkSubSet = nullptr;
    // Rows with a sequence number are grouped by set number alone, and the row that creates the
    // set decides its category and mask. Three rows of set 10000 with sequence 2 end as one
    // sub-set of three items. Rows with sequence 0 are not grouped: three of them with equal set,
    // category and mask share one set but get a sub-set each, because pkSubSet stays null.
    if (kRow.iSequence != 0) {
      pkSet = FindBaseItemSetByNumber(kRow.iSetNumber);
      if (!pkSet) pkSet = AddBaseItemSet(iCategory, iGenderMask, kRow.iSetNumber);
      pkSubSet = FindSubSet(*pkSet, kRow.iSequence, kRow.iSetNumber);
    } else {
      pkSet = FindBaseItemSetExact(iCategory, kRow.iSetNumber, iGenderMask);
      if (!pkSet) pkSet = AddBaseItemSet(iCategory, iGenderMask, kRow.iSetNumber);
    }
    if (!pkSubSet) pkSubSet = AppendSubSet(*pkSet, kRow);
    pkSubSet->AddInfo(iItemNo);
  }
}

int32_t QdSelectStage::GetBaseItemSetNumber(int32_t iBaseClass) {
  if (iBaseClass >= 1 && iBaseClass <= 4) return 10000;
  if (iBaseClass == 51 || iBaseClass == 52) return 20000;
  return 0;
}

const QdBaseItemSet* QdSelectStage::PreviewSet(int32_t iCategory, int32_t iSetNumber) const {
  SSelectCharacter kPreview;
  if (!FindCharacter(m_kNewActor, kPreview)) return nullptr;
  // The mask must be equal here, not merely contain the gender: a preview of gender 1 finds a set
  // with mask 1 but not one with mask 3. Category 0 asks for mask 3 whatever the preview's gender.
  return FindBaseItemSetExact(iCategory, iSetNumber, iCategory != 0 ? kPreview.iGender : kAnyGender);
}

int32_t QdSelectStage::PutOnPreview(int32_t iCategory, const QdBaseItem* pkSubSet) {
  // Item number 0 stands for no item, so a null sub-set and one whose first entry is 0 end alike.
  const int32_t iItemNo = pkSubSet ? pkSubSet->GetInfo(0) : 0;
  if (iItemNo == 0) return 0;
  if (iCategory != 0) {
    // m_pkWorld needs no test: the callers pass a sub-set only after PreviewSet found the
    // character, which requires the binding.
    m_pkWorld->EquipItem(m_kNewActor, iItemNo);
  } else {
    m_pkWorld->ColorHair(m_kNewActor, iItemNo);
  }
  return iItemNo;
}

int32_t QdSelectStage::EquipBaseItem(int32_t iCategory, int32_t iSetNumber, int32_t iExposed) {
  const QdBaseItemSet* pkSet = PreviewSet(iCategory, iSetNumber);
  return PutOnPreview(iCategory, pkSet ? pkSet->GetExposedItem(iExposed) : nullptr);
}

int32_t QdSelectStage::EquipBaseItemBySeq(int32_t iCategory, int32_t iSetNumber, int32_t iIndex) {
  const QdBaseItemSet* pkSet = PreviewSet(iCategory, iSetNumber);
  return PutOnPreview(iCategory, pkSet ? pkSet->GetItem(iIndex) : nullptr);
}

void QdSelectStage::EquipBaseItemSet(int32_t iSequence, int32_t iSetNumber) {
  const QdBaseItemSet* pkSet = FindBaseItemSetByNumber(iSetNumber);
  const QdBaseItem* pkSubSet = pkSet ? FindSubSet(*pkSet, iSequence, iSetNumber) : nullptr;
  if (!pkSubSet || !m_pkWorld) return;
  // Puts on every item of the sub-set, where the other equip methods use only the first.
  for (int32_t iItemNo : pkSubSet->items) m_pkWorld->EquipItem(m_kNewActor, iItemNo);
}

int32_t QdSelectStage::EquipBaseItemSetByPos(int32_t iSetNumber, int32_t iExposed) {
  const QdBaseItemSet* pkSet = FindBaseItemSetByNumber(iSetNumber);
  const QdBaseItem* pkSubSet = pkSet ? pkSet->GetExposedItem(iExposed) : nullptr;
  const int32_t iItemNo = pkSubSet ? pkSubSet->GetInfo(0) : 0;
  if (iItemNo != 0 && m_pkWorld) m_pkWorld->EquipItem(m_kNewActor, iItemNo);
  // The item number is returned even when no world was bound to put it on.
  return iItemNo;
}

int32_t QdSelectStage::PreloadBaseItems() const {
  const QdBaseItemSet* pkSet = FindBaseItemSetByNumber(kPreloadedSet);
  return pkSet ? pkSet->GetItemCount() : 0;
}

Kt::GUID QdSelectStage::AddNewActor(int32_t iClass, uint8_t byGender, const std::string& kSpawn) {
  if (!m_pkWorld || !m_pkWorld->HasWorld()) {
    NiLogger(kCreateAssertChannel, "[ASSERT](%s-%d) NULL\n", "QdSelectStage::AddNewActor", __LINE__);
    return Kt::GUID();
  }
  // m_kNewActor does not change here. Until SetNewActor is called with the returned GUID, the
  // equipment, element and creation methods keep working on the earlier one.
  return m_pkWorld->AddNewActor(iClass, byGender, kSpawn);
}

bool QdSelectStage::SetFiveElement(int32_t iElement) {
  SSelectCharacter kPreview;
  // True also when there is no character; false means only that the element was already the
  // requested one.
  if (!FindCharacter(m_kNewActor, kPreview)) return true;
  if (kPreview.iElement == iElement) return false;
  m_pkWorld->SetElement(m_kNewActor, iElement);
  return true;
}

int32_t QdSelectStage::GetFiveElement() const {
  SSelectCharacter kPreview;
  return FindCharacter(m_kNewActor, kPreview) ? kPreview.iElement : 0;
}

void QdSelectStage::SetDefaultFiveElement(int32_t iDayOfMonth) {
  SSelectCharacter kPreview;
  // Day 5 gives 1 and day 31 gives 2 (31 mod 5 is 1, plus 1). A day of the month thus gives 1 to 5
  // and not 0, which SendCreateCharacter takes as no element chosen.
  if (FindCharacter(m_kNewActor, kPreview)) m_pkWorld->SetElement(m_kNewActor, iDayOfMonth % 5 + 1);
}

bool QdSelectStage::SendCreateCharacter() {
  SSelectCharacter kPreview;
  if (!FindCharacter(m_kNewActor, kPreview)) return false;
  XUI::CXUI_Wnd* pkEdit = loginui::Child(loginui::ActiveWindow(L"FRM_BACK_IMAGE"), L"editUserName");
  // A missing window or edit box counts as an empty name and goes through the same check as a
  // typed one.
  std::wstring kName = pkEdit ? pkEdit->Text() : std::wstring();
  // The name is checked as typed; the capital letter is applied only afterwards, to the name that
  // is sent.
  const int32_t iRefusal = CharacterNameRefusal(kName, m_pkWorld->IsNameFiltered(kName));
  if (iRefusal != 0) {
    AddWarnDataByTextNo(iRefusal, 0, false);
    return false;
  }
  if (CurrentServiceRegion() == kRegionCapitalNames) kName = CapitalizeFirstLatin(kName);
  if (kPreview.iElement == 0) {
    AddWarnDataByTextNo(kNoElementText, 0, false);
    return false;
  }
  SCreateCharacter kRecord;
  kRecord.kName = kName;
  kRecord.byGender = static_cast<uint8_t>(kPreview.iGender);
  kRecord.iClass = kPreview.iClass;
  kRecord.byElement = static_cast<uint8_t>(kPreview.iElement);
  // The position table is read with the same index, so it must have at least as many entries as
  // aiItems, in the order the record expects.
  for (size_t i = 0; i < kRecord.aiItems.size(); ++i) {
    kRecord.aiItems[i] = m_pkWorld->WornItem(m_kNewActor, SCreateCharacter::kItemPositions[i]);
  }
  int32_t iEventNo = 0;
  int32_t iEventClass = 0;
  // Without an event the two fields keep the record's own defaults; the local zeros are not
  // copied.
  if (m_pkWorld->JumpingEvent(iEventNo, iEventClass)) {
    kRecord.iJumpingEventFirst = iEventNo;
    kRecord.iJumpingEventFourth = iEventClass;
  }
  return g_kNetwork.SendPacket(kRecord.MakePacket());
}
