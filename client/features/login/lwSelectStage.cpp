/*
 * Binds the selection stage to Lua and runs two window animations beside it. Most script calls
 * test the stage pointer, then forward to the shared QdSelectStage or, through its World(), to the
 * character under creation. The element wheel needs InitElementSelecter first, to lay out the
 * controls and store their angles; SetElemSlot then starts a turn and repeated UpdateElement calls
 * carry it out. The leaf transition is a small state machine that LeafAnimation advances by at
 * most one step a call. Both animations run on world time and keep their progress in the script
 * value itself, so a script has to go on using the same value.
 */
#include "client/features/login/lwSelectStage.h"

#include <cmath>
#include <ctime>

#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/login/LoginPackets.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/LuaClass.h"
#include "client/script/QdBaseItemSet.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/ui/QdUISound.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

// Elements are numbered from 1 to 5, and the number is also the suffix of the control's name.
constexpr int32_t kWheelElements = 5;
constexpr float kWheelRadius = 215.0f;
// A fifth of a full turn, 72 degrees in radians.
constexpr float kElementStep = 1.2566371f;
constexpr float kQuarterTurn = 1.5707964f;
// The top of the wheel: screen y grows downwards and the sine is -1 here. A chosen element travels
// to this angle.
constexpr float kThreeQuarterTurn = 4.712389f;
constexpr float kFullTurn = 6.2831855f;
// World time between the wheel coming to rest and the glow.
constexpr float kEffectDelay = 1.8f;
// Grid size assumed when the leaf window has no builder. LeafSteps and LeafStep must fall back to
// the same numbers, or the step count would not fit the diagonals.
constexpr int32_t kLeafColumns = 17;
constexpr int32_t kLeafRows = 13;
constexpr int32_t kAnyGenderMask = 3;
constexpr char kCreationSound[] = "Make_Character";

// The stage keeps the character by its GUID; scripts see its actor, nil once
// it has left the world.
lwActor ActorValue(const Kt::GUID& kGuid) {
  // The actor is looked up on each call and no pointer is kept, so an actor that has left the
  // world can't be reached through an old value.
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return lwActor(pkRegistry != nullptr && !kGuid.IsNull() ? pkRegistry->FindActor(kGuid) : nullptr);
}
constexpr char kCreationView[] = "Select_Effect";
constexpr char kCreationEffect[] = "ef_Create_cha_01";

// Centre of the element at the angle on the wheel's circle.
void PlaceElement(XUI::CXUI_Wnd* pkWheel, XUI::CXUI_Wnd* pkElement, float fAngle) {
  // Angle 0 points right and angles grow clockwise on the screen. In a 600 by 600 wheel, a 100 by
  // 100 element at the top angle has its centre at (300, 85), so its corner goes to (250, 35).
  const float fX = static_cast<float>(pkWheel->Width() / 2) + std::cos(fAngle) * kWheelRadius;
  const float fY = static_cast<float>(pkWheel->Height() / 2) + std::sin(fAngle) * kWheelRadius;
  pkElement->VSetLocation(static_cast<int32_t>(fX - static_cast<float>(pkElement->Width() / 2)),
                          static_cast<int32_t>(fY - static_cast<float>(pkElement->Height() / 2)), true);
}

// Element 3 is the control FRM_ELEMENT3.
XUI::CXUI_Wnd* ElementControl(XUI::CXUI_Wnd* pkWheel, int32_t iElement) {
  return pkWheel->GetControl(L"FRM_ELEMENT" + std::to_wstring(iElement));
}

// The cast gives null when BLD_LEAF is not a builder, and callers then use the fallback grid size.
XUI::CXUI_Builder* LeafBuilder(XUI::CXUI_Wnd* pkLeaf) {
  return dynamic_cast<XUI::CXUI_Builder*>(loginui::Child(loginui::Child(pkLeaf, L"SFRM_ITEM_BG"), L"BLD_LEAF"));
}

// X count + Y count of the leaf grid, 30 without one.
int32_t LeafSteps(XUI::CXUI_Wnd* pkLeaf) {
  XUI::CXUI_Builder* pkBuilder = LeafBuilder(pkLeaf);
  return pkBuilder ? pkBuilder->CountX() + pkBuilder->CountY() : kLeafColumns + kLeafRows;
}

}  // namespace

// Values made here share the one stage but start with a wheel and a leaf transition of their own,
// both at rest. Clearing therefore affects the values handed out earlier as well.
lwSelectStage lwSelectStage::Make(bool bKeep) {
  if (!bKeep) QdSelectStage::Instance().Clear();
  return lwSelectStage(&QdSelectStage::Instance());
}

// Scripts find the methods by these strings, so a changed string breaks the scripts that call it.
// LeafStep is public but not bound; LeafAnimation calls it.
void lwSelectStage::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwSelectStage>(L, "SelectStage")
      .AddMethod("AddBaseItemSet", &lwSelectStage::AddBaseItemSet)
      .AddMethod("AddBaseItemSetFromTableData", &lwSelectStage::AddBaseItemSetFromTableData)
      .AddMethod("AddNewActor", &lwSelectStage::AddNewActor)
      .AddMethod("GetBaseItemSet", &lwSelectStage::GetBaseItemSet)
      .AddMethod("GetBaseItemSet_Detail", &lwSelectStage::GetBaseItemSet_Detail)
      .AddMethod("GetBaseItemNo", &lwSelectStage::GetBaseItemNo)
      .AddMethod("GetBaseItemIconPath", &lwSelectStage::GetBaseItemIconPath)
      .AddMethod("GetSpawnSlot", &lwSelectStage::GetSpawnSlot)
      .AddMethod("RemoveSpawnSlot", &lwSelectStage::RemoveSpawnSlot)
      .AddMethod("GetSpawnActor", &lwSelectStage::GetSpawnActor)
      .AddMethod("SetSelectedActor", &lwSelectStage::SetSelectedActor)
      .AddMethod("GetSelectedActor", &lwSelectStage::GetSelectedActor)
      .AddMethod("SetNewActor", &lwSelectStage::SetNewActor)
      .AddMethod("GetNewActor", &lwSelectStage::GetNewActor)
      .AddMethod("ClearNewActor", &lwSelectStage::ClearNewActor)
      .AddMethod("SetFirstExposedSlot", &lwSelectStage::SetFirstExposedSlot)
      .AddMethod("NextSlot", &lwSelectStage::NextSlot)
      .AddMethod("PrevSlot", &lwSelectStage::PrevSlot)
      .AddMethod("EquipBaseItem", &lwSelectStage::EquipBaseItem)
      .AddMethod("EquipBaseItemBySeq", &lwSelectStage::EquipBaseItemBySeq)
      .AddMethod("EquipBaseItemSet", &lwSelectStage::EquipBaseItemSet)
      .AddMethod("EquipBaseItemSetByPos", &lwSelectStage::EquipBaseItemSetByPos)
      .AddMethod("SetFiveElement", &lwSelectStage::SetFiveElement)
      .AddMethod("GetFiveElement", &lwSelectStage::GetFiveElement)
      .AddMethod("SetDefaultFiveElement", &lwSelectStage::SetDefaultFiveElement)
      .AddMethod("ResetSpawnSlot", &lwSelectStage::ResetSpawnSlot)
      .AddMethod("GetSpawnSlotCount", &lwSelectStage::GetSpawnSlotCount)
      .AddMethod("GetDeleteSlotCount", &lwSelectStage::GetDeleteSlotCount)
      .AddMethod("OnCallCharList", &lwSelectStage::OnCallCharList)
      .AddMethod("OnCallDeleteWait", &lwSelectStage::OnCallDeleteWait)
      .AddMethod("Send_PT_C_S_REQ_CREATE_CHARACTER", &lwSelectStage::Send_PT_C_S_REQ_CREATE_CHARACTER)
      .AddMethod("OnCardClick", &lwSelectStage::OnCardClick)
      .AddMethod("OnCreateDefault", &lwSelectStage::OnCreateDefault)
      .AddMethod("InitElementSelecter", &lwSelectStage::InitElementSelecter)
      .AddMethod("UpdateElement", &lwSelectStage::UpdateElement)
      .AddMethod("SetElemSlot", &lwSelectStage::SetElemSlot)
      .AddMethod("GetRealmName", &lwSelectStage::GetRealmName)
      .AddMethod("InitRenderModel", &lwSelectStage::InitRenderModel)
      .AddMethod("DrawRenderModel", &lwSelectStage::DrawRenderModel)
      .AddMethod("AddActor", &lwSelectStage::AddActor)
      .AddMethod("LeafAnimation", &lwSelectStage::LeafAnimation)
      .AddMethod("SetLeafState", &lwSelectStage::SetLeafState)
      .AddMethod("GetLeafState", &lwSelectStage::GetLeafState)
      .AddMethod("CallDeleteCharacterUI", &lwSelectStage::CallDeleteCharacterUI)
      .AddMethod("DeleteCharacterIfAble", &lwSelectStage::DeleteCharacterIfAble)
      .AddMethod("GetIsActiveDeleteConfirmEditBox", &lwSelectStage::GetIsActiveDeleteConfirmEditBox)
      .AddMethod("GetIsSuitableInputForDeleteCharacter", &lwSelectStage::GetIsSuitableInputForDeleteCharacter)
      .AddMethod("CallDeleteCharacterIfAble", &lwSelectStage::CallDeleteCharacterIfAble)
      .AddMethod("OnClickCombineCharacter", &lwSelectStage::OnClickCombineCharacter)
      .AddMethod("OnClickCombineOK", &lwSelectStage::OnClickCombineOK)
      .AddMethod("OnClickDeleteCharacter", &lwSelectStage::OnClickDeleteCharacter)
      .AddMethod("OnInputCombineChangeName", &lwSelectStage::OnInputCombineChangeName)
      .AddMethod("CheckNameConflict", &lwSelectStage::CheckNameConflict)
      .AddMethod("SetServerInfo", &lwSelectStage::SetServerInfo)
      .AddMethod("SetCharInfo", &lwSelectStage::SetCharInfo)
      .AddMethod("CallSelectStyle_Hair", &lwSelectStage::CallSelectStyle_Hair)
      .AddMethod("CallSelectStyle_Color", &lwSelectStage::CallSelectStyle_Color)
      .AddMethod("CallSelectStyle_Face", &lwSelectStage::CallSelectStyle_Face)
      .AddMethod("ClearTestParts", &lwSelectStage::ClearTestParts)
      .AddMethod("GetSelectedSlot", &lwSelectStage::GetSelectedSlot)
      .AddMethod("ReqEnableExtendSlot", &lwSelectStage::ReqEnableExtendSlot)
      .AddMethod("GetEnableExtendSlot", &lwSelectStage::GetEnableExtendSlot)
      .AddMethod("IsCreateNewRace", &lwSelectStage::IsCreateNewRace)
      .AddMethod("GetActorPosToScreen", &lwSelectStage::GetActorPosToScreen);
}

// --- The stage -------------------------------------------------------------------

int32_t lwSelectStage::PreviewBaseClass() const {
  // A result of 0 or more also proves that the stage exists. EquipBaseItem and EquipBaseItemBySeq
  // rely on that when they use m_pkStage without a test.
  SSelectCharacter kPreview;
  ISelectStageWorld* pkWorld = m_pkStage ? m_pkStage->World() : nullptr;
  return pkWorld && pkWorld->FindCharacter(m_pkStage->GetNewActor(), kPreview) ? kPreview.iBaseClass : -1;
}

// Asks the shared stage, not m_pkStage, so the wheel and the leaf transition also run on a value
// made without a stage. The answer 0 can mean that there is no world, which is why the animations
// ask HasWorld first.
float lwSelectStage::WorldTime() const {
  ISelectStageWorld* pkWorld = QdSelectStage::Instance().World();
  return pkWorld ? pkWorld->WorldTime() : 0.0f;
}

bool lwSelectStage::HasWorld() const {
  ISelectStageWorld* pkWorld = QdSelectStage::Instance().World();
  return pkWorld && pkWorld->HasWorld();
}

lwBaseItemSet lwSelectStage::AddBaseItemSet(int32_t iCategory, int32_t iGenderMask, int32_t iSetNumber) {
  return lwBaseItemSet(m_pkStage ? m_pkStage->AddBaseItemSet(iCategory, iGenderMask, iSetNumber) : nullptr);
}

void lwSelectStage::AddBaseItemSetFromTableData() {
  ISelectStageWorld* pkWorld = m_pkStage ? m_pkStage->World() : nullptr;
  const CONT_BASE_ITEM_ROW* pkRows = pkWorld ? pkWorld->BaseItemTable() : nullptr;
  // Rows can only come from the stage's world, so a non-null pkRows means m_pkStage is set.
  if (pkRows) m_pkStage->AddBaseItemSetFromTableData(*pkRows);
}

// The gender is cut to one byte, so 256 would arrive as 0. A null GUID from the stage reaches the
// script as a nil actor.
lwActor lwSelectStage::AddNewActor(int32_t iClass, int32_t iGender, const char* pcSpawn) {
  if (!m_pkStage) return lwActor();
  return ActorValue(m_pkStage->AddNewActor(iClass, static_cast<uint8_t>(iGender), pcSpawn ? pcSpawn : ""));
}

lwBaseItemSet lwSelectStage::GetBaseItemSet(int32_t iCategory) {
  return lwBaseItemSet(m_pkStage ? m_pkStage->FindBaseItemSet(iCategory, kAnyGenderMask) : nullptr);
}

lwBaseItemSet lwSelectStage::GetBaseItemSet_Detail(int32_t iCategory, int32_t iSetNumber, int32_t iGenderMask) {
  return lwBaseItemSet(m_pkStage ? m_pkStage->FindBaseItemSetExact(iCategory, iSetNumber, iGenderMask) : nullptr);
}

// Answers -1 when the set or the exposed position is missing; otherwise GetInfo decides what
// iIndex yields.
int32_t lwSelectStage::GetBaseItemNo(int32_t iCategory, int32_t iExposed, int32_t iIndex) {
  const QdBaseItemSet* pkSet = m_pkStage ? m_pkStage->FindBaseItemSet(iCategory, kAnyGenderMask) : nullptr;
  const QdBaseItem* pkSubSet = pkSet ? pkSet->GetExposedItem(iExposed) : nullptr;
  return pkSubSet ? pkSubSet->GetInfo(iIndex) : -1;
}

// Unlike GetBaseItemNo, this needs a character under creation, because that character's gender
// selects the set.
const char* lwSelectStage::GetBaseItemIconPath(int32_t iCategory, int32_t iExposed) {
  SSelectCharacter kPreview;
  ISelectStageWorld* pkWorld = m_pkStage ? m_pkStage->World() : nullptr;
  if (!pkWorld || !pkWorld->FindCharacter(m_pkStage->GetNewActor(), kPreview)) return nullptr;
  const QdBaseItemSet* pkSet = m_pkStage->FindBaseItemSet(iCategory, kPreview.iGender);
  const QdBaseItem* pkSubSet = pkSet ? pkSet->GetExposedItem(iExposed) : nullptr;
  if (!pkSubSet) return nullptr;
  // The converted text is kept in a member because the caller gets a bare pointer. That pointer
  // holds only until the next successful call on this value, or until the value is gone.
  m_kIconPath = MB(pkSubSet->name);
  return m_kIconPath.c_str();
}

int32_t lwSelectStage::GetSpawnSlot(lwGUID kGuid) { return m_pkStage ? m_pkStage->GetSpawnSlot(kGuid.GetGUID()) : 0; }

void lwSelectStage::RemoveSpawnSlot(lwGUID kGuid) {
  if (m_pkStage) m_pkStage->RemoveSpawnSlot(kGuid.GetGUID());
}

lwGUID lwSelectStage::GetSpawnActor(int32_t iSlotNumber) {
  return lwGUID(m_pkStage ? m_pkStage->GetSpawnActor(iSlotNumber) : Kt::GUID());
}

void lwSelectStage::SetSelectedActor(int32_t iSlotIndex) {
  if (m_pkStage) m_pkStage->SetSelectedActor(iSlotIndex);
}

lwGUID lwSelectStage::GetSelectedActor() { return lwGUID(m_pkStage ? m_pkStage->GetSelectedActor() : Kt::GUID()); }

// A nil actor stores the null GUID, which is just what ClearNewActor does.
void lwSelectStage::SetNewActor(lwActor kActor) {
  if (m_pkStage) m_pkStage->SetNewActor(kActor.IsNil() ? Kt::GUID() : kActor.Get()->GetPilotGuid());
}

lwActor lwSelectStage::GetNewActor() { return ActorValue(m_pkStage ? m_pkStage->GetNewActor() : Kt::GUID()); }

void lwSelectStage::ClearNewActor() {
  if (m_pkStage) m_pkStage->SetNewActor(Kt::GUID());
}

void lwSelectStage::SetFirstExposedSlot(int32_t iCategory, int32_t iGender, int32_t iIndex) {
  QdBaseItemSet* pkSet = m_pkStage ? m_pkStage->FindBaseItemSet(iCategory, iGender) : nullptr;
  if (pkSet) pkSet->SetFirstExposedSlot(iIndex);
}

// Unlike SetFirstExposedSlot, this asks for an exact match on category, set number and gender
// mask. With no character under creation the set number is derived from base class -1 and the mask
// falls back to any gender, so the callers must expect null.
QdBaseItemSet* lwSelectStage::TurningSet(int32_t iCategory, bool bUseGender) const {
  if (!m_pkStage) return nullptr;
  SSelectCharacter kPreview;
  ISelectStageWorld* pkWorld = m_pkStage->World();
  const bool bPreview = pkWorld && pkWorld->FindCharacter(m_pkStage->GetNewActor(), kPreview);
  return m_pkStage->FindBaseItemSetExact(iCategory, QdSelectStage::GetBaseItemSetNumber(PreviewBaseClass()),
                                         bUseGender && bPreview ? kPreview.iGender : kAnyGenderMask);
}

void lwSelectStage::NextSlot(int32_t iCategory, bool bUseGender) {
  if (QdBaseItemSet* pkSet = TurningSet(iCategory, bUseGender)) pkSet->NextSlot();
}

void lwSelectStage::PrevSlot(int32_t iCategory, bool bUseGender) {
  if (QdBaseItemSet* pkSet = TurningSet(iCategory, bUseGender)) pkSet->PrevSlot();
}

int32_t lwSelectStage::EquipBaseItem(int32_t iCategory, int32_t iExposed) {
  const int32_t iBaseClass = PreviewBaseClass();
  // Covers a missing stage and a missing world as well as a missing character; the next line
  // relies on it.
  if (iBaseClass < 0) return 0;
  return m_pkStage->EquipBaseItem(iCategory, QdSelectStage::GetBaseItemSetNumber(iBaseClass), iExposed);
}

// Takes the set number from the base class as EquipBaseItem does, but passes iIndex to the stage's
// by-sequence lookup instead of an exposed position.
int32_t lwSelectStage::EquipBaseItemBySeq(int32_t iCategory, int32_t iIndex) {
  const int32_t iBaseClass = PreviewBaseClass();
  if (iBaseClass < 0) return 0;
  return m_pkStage->EquipBaseItemBySeq(iCategory, QdSelectStage::GetBaseItemSetNumber(iBaseClass), iIndex);
}

void lwSelectStage::EquipBaseItemSet(int32_t iSequence, int32_t iSetNumber) {
  if (m_pkStage) m_pkStage->EquipBaseItemSet(iSequence, iSetNumber);
}

void lwSelectStage::EquipBaseItemSetByPos(int32_t iSetNumber, int32_t iExposed) {
  if (m_pkStage) m_pkStage->EquipBaseItemSetByPos(iSetNumber, iExposed);
}

// Without a stage this answers true, unlike the other bool methods here, which then answer false.
bool lwSelectStage::SetFiveElement(int32_t iElement) { return !m_pkStage || m_pkStage->SetFiveElement(iElement); }

int32_t lwSelectStage::GetFiveElement() { return m_pkStage ? m_pkStage->GetFiveElement() : 0; }

void lwSelectStage::SetDefaultFiveElement() {
  if (!m_pkStage) return;
  // The stage gets only the day of the month, 1 to 31, in the machine's local time zone. Two
  // machines in different zones can thus pass different days at the same moment.
  const std::time_t kNow = std::time(nullptr);
  std::tm kLocal{};
  localtime_r(&kNow, &kLocal);
  m_pkStage->SetDefaultFiveElement(kLocal.tm_mday);
}

void lwSelectStage::ResetSpawnSlot() {
  if (m_pkStage) m_pkStage->ResetSpawnSlot();
}

int32_t lwSelectStage::GetSpawnSlotCount() { return m_pkStage ? m_pkStage->GetSpawnSlotCount() : 0; }

int32_t lwSelectStage::GetDeleteSlotCount() { return m_pkStage ? m_pkStage->GetDeleteSlotCount() : 0; }

void lwSelectStage::OnCallCharList() {
  if (m_pkStage) m_pkStage->UpdateSelectedGuid();
}

void lwSelectStage::OnCallDeleteWait() {
  if (m_pkStage) m_pkStage->OnCallDeleteWait();
}

bool lwSelectStage::Send_PT_C_S_REQ_CREATE_CHARACTER() { return m_pkStage && m_pkStage->SendCreateCharacter(); }

// The same as SetSelectedActor, under the name the card's click handler calls.
void lwSelectStage::OnCardClick(int32_t iSlotIndex) { SetSelectedActor(iSlotIndex); }

void lwSelectStage::OnCreateDefault() {
  if (m_pkStage) m_pkStage->OnCreateDefault();
}

void lwSelectStage::GetRealmName(XUI::CXUI_Wnd* pkWnd) {
  if (m_pkStage) m_pkStage->GetRealmName(pkWnd);
}

// The stage's function is static and needs no object. The pointer is tested so that a value
// without a stage draws nothing, and a null view name is dropped here.
void lwSelectStage::InitRenderModel(const char* pcView, XUI::CXUI_Wnd* pkForm, bool bFirst, bool bSecond) {
  if (m_pkStage && pcView) QdSelectStage::InitRenderModel(pcView, pkForm, bFirst, bSecond);
}

void lwSelectStage::DrawRenderModel(const char* pcView, XUI::CXUI_Wnd* pkForm) {
  if (m_pkStage && pcView) QdSelectStage::DrawRenderModel(pcView, pkForm);
}

void lwSelectStage::AddActor(const char* pcView, const char* pcActor) {
  if (m_pkStage && pcView && pcActor) m_pkStage->AddActorToView(pcView, pcActor);
}

void lwSelectStage::CallDeleteCharacterUI() {
  if (m_pkStage) m_pkStage->CallDeleteCharacterUI(m_pkStage->GetSelectedActor());
}

// Goes to a static function of the stage without testing m_pkStage, as do the two queries and the
// two button handlers for deletion, so these act even on a value made without a stage.
void lwSelectStage::DeleteCharacterIfAble(XUI::CXUI_Wnd* pkWnd) { QdSelectStage::DeleteCharacterIfAble(pkWnd); }

bool lwSelectStage::GetIsActiveDeleteConfirmEditBox() { return QdSelectStage::GetIsActiveDeleteConfirmEditBox(); }

bool lwSelectStage::GetIsSuitableInputForDeleteCharacter() {
  return QdSelectStage::GetIsSuitableInputForDeleteCharacter();
}

void lwSelectStage::CallDeleteCharacterIfAble(XUI::CXUI_Wnd* pkWnd) { QdSelectStage::CallDeleteCharacterIfAble(pkWnd); }

// The stage gets the button's parent, not the button, so a null button has to be stopped here.
// OnClickCombineOK passes the button itself.
void lwSelectStage::OnClickCombineCharacter(XUI::CXUI_Wnd* pkButton) {
  if (m_pkStage && pkButton) m_pkStage->OnClickCombineCharacter(pkButton->Parent());
}

void lwSelectStage::OnClickCombineOK(XUI::CXUI_Wnd* pkButton) {
  if (m_pkStage) m_pkStage->OnClickCombineOK(pkButton);
}

void lwSelectStage::OnClickDeleteCharacter(XUI::CXUI_Wnd* pkButton) { QdSelectStage::OnClickDeleteCharacter(pkButton); }

void lwSelectStage::OnInputCombineChangeName(XUI::CXUI_Wnd* pkEdit) {
  if (m_pkStage) m_pkStage->OnInputCombineChangeName(pkEdit);
}

bool lwSelectStage::CheckNameConflict(lwGUID kGuid) { return m_pkStage && m_pkStage->NeedsRename(kGuid.GetGUID()); }

void lwSelectStage::SetServerInfo() {
  if (m_pkStage) m_pkStage->SetServerInfo();
}

void lwSelectStage::SetCharInfo() {
  if (m_pkStage) m_pkStage->SetCharInfo();
}

// Puts the pictures of the exposed items into the window's numbered cells, exposed position i into
// cell i. The set is the exact match for the preview's base class, and for its gender when
// bPreviewGender is true. A cell without an item or an image control keeps the picture it had.
void lwSelectStage::FillStylePictures(XUI::CXUI_Wnd* pkWnd, int32_t iCategory, bool bPreviewGender, int32_t iCells,
                                      const wchar_t* pcCellID) {
  SSelectCharacter kPreview;
  ISelectStageWorld* pkWorld = m_pkStage ? m_pkStage->World() : nullptr;
  if (!pkWnd || !pkWorld || !pkWorld->FindCharacter(m_pkStage->GetNewActor(), kPreview)) return;
  const QdBaseItemSet* pkSet = m_pkStage->FindBaseItemSetExact(
      iCategory, QdSelectStage::GetBaseItemSetNumber(kPreview.iBaseClass), bPreviewGender ? kPreview.iGender : kAnyGenderMask);
  for (int32_t i = 0; i < iCells; ++i) {
    std::wstring kID = pcCellID;
    // FRM_HAIR#NUM# becomes FRM_HAIR2 for i = 2. The 5 is the length of the marker. pcCellID must
    // contain the marker, since replace throws when find has found nothing.
    kID.replace(kID.find(L"#NUM#"), 5, std::to_wstring(i));
    XUI::CXUI_Wnd* pkImage = loginui::Child(pkWnd->GetControl(kID), L"FRM_IMG");
    const QdBaseItem* pkSubSet = pkSet ? pkSet->GetExposedItem(i) : nullptr;
    if (pkImage && pkSubSet) pkImage->SetDefaultImgName(pkSubSet->name);
  }
}

// Category 2 in the preview's gender, into FRM_HAIR0 to FRM_HAIR2.
void lwSelectStage::CallSelectStyle_Hair(XUI::CXUI_Wnd* pkWnd) { FillStylePictures(pkWnd, 2, true, 3, L"FRM_HAIR#NUM#"); }

// Category 0 with the any-gender mask, into FRM_COLOR0 to FRM_COLOR4.
void lwSelectStage::CallSelectStyle_Color(XUI::CXUI_Wnd* pkWnd) {
  FillStylePictures(pkWnd, 0, false, 5, L"FRM_COLOR#NUM#");
}

void lwSelectStage::CallSelectStyle_Face(XUI::CXUI_Wnd* pkWnd) { FillStylePictures(pkWnd, 4, true, 3, L"FRM_FACE#NUM#"); }

void lwSelectStage::ClearTestParts() {
  ISelectStageWorld* pkWorld = m_pkStage ? m_pkStage->World() : nullptr;
  // A null GUID means that no character is under creation, so there is nothing to clear.
  if (pkWorld && !m_pkStage->GetNewActor().IsNull()) pkWorld->ClearTestParts(m_pkStage->GetNewActor());
}

int32_t lwSelectStage::GetSelectedSlot() { return m_pkStage ? m_pkStage->GetSelectedSlot() : 0; }

// Only sends the request and changes nothing in the stage; GetEnableExtendSlot goes on reading
// what the stage holds.
void lwSelectStage::ReqEnableExtendSlot() { g_kNetwork.SendToSwitchServer(MakeExtendSlotRequest()); }

int32_t lwSelectStage::GetEnableExtendSlot() { return m_pkStage ? m_pkStage->GetEnableExtendSlot() : 0; }

bool lwSelectStage::IsCreateNewRace() { return m_pkStage && m_pkStage->IsCreateNewRace(); }

lwPoint2 lwSelectStage::GetActorPosToScreen(int32_t iSlotNumber) {
  ISelectStageWorld* pkWorld = m_pkStage ? m_pkStage->World() : nullptr;
  int32_t iX = 0;
  int32_t iY = 0;
  if (!pkWorld || !pkWorld->HasWorld() || !pkWorld->ProjectToScreen(m_pkStage->GetSpawnNodePos(iSlotNumber), iX, iY)) {
    // Fixed zeros rather than iX and iY, which a failed projection may have written. A script
    // can't tell this answer from a point that really projects to (0, 0).
    return lwPoint2(0, 0);
  }
  return lwPoint2(iX, iY);
}

// --- The element wheel -----------------------------------------------------------

int32_t lwSelectStage::InitElementSelecter(XUI::CXUI_Wnd* pkWheel) {
  // Answers 1 when the wheel or one of its elements is missing and 6 when all five are placed.
  // Elements before the missing one have been placed and stored by then.
  if (!pkWheel) return 1;
  for (int32_t n = 1; n <= kWheelElements; ++n) {
    XUI::CXUI_Wnd* pkElement = ElementControl(pkWheel, n);
    if (!pkElement) return 1;
    // Element 1 starts at the top and the others follow clockwise. Element 1 gets -1.571, wrapped
    // to 4.712; element 2 gets 5.969, element 3 0.942, element 4 2.199 and element 5 3.456.
    float fAngle = static_cast<float>(n - 1) * kElementStep - kQuarterTurn;
    if (fAngle < 0.0f) fAngle += kFullTurn;
    PlaceElement(pkWheel, pkElement, fAngle);
    m_kAngles.emplace(n, fAngle);
  }
  return 6;
}

// Starts the turn that brings iElement to the top; UpdateElement does the moving. The answer is 1
// only when the effect control is missing, and by then the turn is already under way. A missing
// world or an unknown element gives 0, like success.
int32_t lwSelectStage::SetElemSlot(int32_t iElement) {
  m_iSelectedElement = iElement;
  if (!HasWorld()) return 0;
  m_fRotationStart = WorldTime();
  m_fRotationTime = 1.0f;
  m_fRotationEnd = m_fRotationStart + m_fRotationTime;
  const auto kFound = m_kAngles.find(iElement);
  // An element without a stored angle starts nothing, and UpdateElement stops at the same lookup.
  if (kFound == m_kAngles.end()) return 0;
  // The turn is measured from this copy, so each frame adds the whole turn so far to a fixed start
  // and rounding errors don't build up.
  m_kStartAngles = m_kAngles;
  // Despite its name, this is the angle the chosen element starts from. The turn always ends at
  // the top.
  m_fTargetAngle = kFound->second;
  m_byRotating = 0;
  // Silences the creation sound that may still be playing from an earlier turn.
  QdSoundMan::Instance().StopAudioSourceByID(kCreationSound);
  XUI::CXUI_Wnd* pkEffect = loginui::Child(loginui::ActiveWindow(L"CharacterRotate"), L"FRM_SELECT_EFFECT");
  if (!pkEffect) return 1;
  pkEffect->VVisible(false);
  return 0;
}

// Call this each frame while the wheel is shown. It turns the wheel until the end time, starts the
// sound and the effect once it rests, and shows the glow after a further delay.
void lwSelectStage::UpdateElement(XUI::CXUI_Wnd* pkWheel) {
  const auto kSelected = m_kAngles.find(m_iSelectedElement);
  if (!pkWheel || !HasWorld() || kSelected == m_kAngles.end()) return;
  const float fNow = WorldTime();
  if (fNow < m_fRotationEnd) {
    // The share of the turn done, from 0 towards 1. The sine makes it start fast and slow down:
    // halfway through the time about 0.71 of the way is covered.
    const float fProgress = std::sin((fNow - m_fRotationStart) / m_fRotationTime * kQuarterTurn);
    // The shorter way to the top. From 2.199 it is 4.712 - 2.199 = 2.513; from 0.942, on the other
    // side of the zero angle, it is 0.942 + 1.571 = 2.513.
    const float fAmount =
        m_fTargetAngle > kQuarterTurn ? std::fabs(kThreeQuarterTurn - m_fTargetAngle) : m_fTargetAngle + kQuarterTurn;
    float fDelta = fAmount * fProgress;
    // On the right half the way to the top is anticlockwise, so the angle has to fall. The test
    // reads the chosen element's current angle, which stays on its half during the turn: from
    // 0.942 it falls past 0, wraps to 6.283 and goes on down to 4.712.
    if (kSelected->second > kThreeQuarterTurn || kSelected->second < kQuarterTurn) fDelta = -fDelta;
    for (int32_t n = 1; n <= kWheelElements; ++n) {
      XUI::CXUI_Wnd* pkElement = ElementControl(pkWheel, n);
      if (!pkElement) break;
      const auto kStart = m_kStartAngles.find(n);
      const auto kAngle = m_kAngles.find(n);
      if (kStart == m_kStartAngles.end() || kAngle == m_kAngles.end()) continue;
      float fAngle = kStart->second + fDelta;
      // Keeps the angle within one turn, which the half-circle test above and the next SetElemSlot
      // depend on.
      if (fAngle < 0.0f) fAngle += kFullTurn;
      if (fAngle > kFullTurn) fAngle -= kFullTurn;
      kAngle->second = fAngle;
      PlaceElement(pkWheel, pkElement, fAngle);
    }
    // Marks that at least one frame of this turn was drawn. The branch below needs the mark and
    // clears it, so the effect starts once for each turn.
    m_byRotating = 1;
  } else if (m_byRotating) {
    PlayCreationEffect(pkWheel);
    m_byRotating = 0;
    m_byEffectPending = 1;
    m_fEffectStart = fNow;
  }
  // A test of its own rather than part of the chain above, because it comes true in a later frame,
  // when the wheel has long stopped. The flag is cleared first, so the glow comes once.
  if (m_byEffectPending && fNow - m_fEffectStart > kEffectDelay) {
    m_byEffectPending = 0;
    // The colour follows the element held by the stage, not m_iSelectedElement.
    if (XUI::CXUI_Wnd* pkGlow = pkWheel->GetControl(L"FRM_ELEMENT_GLOW")) CallScript("SetElemStarColor", pkGlow, GetFiveElement());
    loginui::ShowChild(pkWheel, L"FRM_SELECT_EFFECT", true);
  }
}

// The wheel has come to rest: the creation sound and the effect model, when
// the wheel has the effect's control and the effect's view exists.
void lwSelectStage::PlayCreationEffect(XUI::CXUI_Wnd* pkWheel) {
  XUI::CXUI_Wnd* pkEffect = pkWheel->GetControl(L"FRM_EFFECT");
  QdUIModel* pkView = QdUIModelContainer::Instance().FindUIModel(kCreationView);
  // Without the control or the view the sound is skipped too, but the caller still starts the wait
  // for the glow.
  if (!pkEffect || !pkView) return;
  QdSoundMan::Instance().PlayAudioSourceByID(QdUISound::SOUND_TYPE, kCreationSound, 0.0f, 0.0f, 0.0f, nullptr, nullptr, 1);
  pkEffect->VVisible(true);
  pkView->StartNIFAnimation(kCreationEffect);
  pkView->SetModelVisible(kCreationEffect, true);
}

// --- The leaf transition ---------------------------------------------------------

void lwSelectStage::LeafStep(XUI::CXUI_Wnd* pkLeaf, int32_t iStep, bool bShow) {
  XUI::CXUI_Wnd* pkGrid = loginui::Child(pkLeaf, L"SFRM_ITEM_BG");
  if (!pkGrid) return;
  XUI::CXUI_Builder* pkBuilder = LeafBuilder(pkLeaf);
  const int32_t iColumns = pkBuilder ? pkBuilder->CountX() : kLeafColumns;
  const int32_t iRows = pkBuilder ? pkBuilder->CountY() : kLeafRows;
  // Up to the row count a step starts in column 0 and runs up and to the right; after that it
  // starts in the bottom row, further right each time. With 17 columns and 13 rows, step 2 covers
  // cells 34, 18 and 2, while step 20 starts at column 7, row 12, cell 211, and ends at column 16,
  // row 3, cell 67.
  const int32_t iColumn = iStep > iRows ? iStep - iRows : 0;
  const int32_t iRow = iStep > iRows ? iRows - 1 : iStep;
  for (int32_t m = 0; iRow - m >= 0 && iColumn + m < iColumns; ++m) {
    const int32_t iCell = (iColumn + m) + (iRow - m) * iColumns;
    // Cells are numbered row by row, and a number without a control is passed over.
    if (XUI::CXUI_Wnd* pkCell = pkGrid->GetControl(L"SFRM_ICON" + std::to_wstring(iCell))) pkCell->VVisible(bShow);
  }
}

// Call this each frame. State 0 covers the screen with leaves, 1 waits for the script, 2 uncovers
// it and 3 closes the window and returns to 0. Without a window or a world the state stays as it
// is. The answer is the state after this call.
int32_t lwSelectStage::LeafAnimation(XUI::CXUI_Wnd* pkLeaf) {
  if (!pkLeaf || !HasWorld()) return m_iLeafState;
  const float fNow = WorldTime();
  // Wider screens step faster: 0.01 at a width of 1024, about 0.001 at 1920. Beyond 2024 the
  // interval is negative, so each call takes a step, though still only one.
  const float fInterval = 0.01f - static_cast<float>(XUI::Globals().ScreenExtent().x - 1024) * 0.00001f;
  switch (m_iLeafState) {
    case 0:
      if (fNow - m_fLastLeafStep <= fInterval) break;
      m_fLastLeafStep = fNow;
      if (m_iLeafCount < LeafSteps(pkLeaf)) {
        // Counts up before showing, so the steps run from 1 to the full count. State 2 counts down
        // before hiding and so begins one below the full count.
        ++m_iLeafCount;
        LeafStep(pkLeaf, m_iLeafCount, true);
      } else {
        m_iLeafState = 1;
      }
      break;
    case 1:
      // The script decides when the covered phase is over, and is asked again on each call until
      // it agrees.
      if (CallScriptBool("LeafChangeWorkingTime")) m_iLeafState = 2;
      break;
    case 2:
      if (fNow - m_fLastLeafStep <= fInterval) break;
      m_fLastLeafStep = fNow;
      if (m_iLeafCount > 0) {
        --m_iLeafCount;
        LeafStep(pkLeaf, m_iLeafCount, false);
      } else {
        m_iLeafState = 3;
      }
      break;
    case 3:
      XUI::CXUI_Manager::Instance().Close(pkLeaf->ID());
      // The count is already 0 after state 2, so the next transition starts with an empty grid.
      m_iLeafState = 0;
      break;
    default:
      break;
  }
  return m_iLeafState;
}

// Sets the step count to match the state: 0 starts from nothing shown and 2 from a full grid, so
// that uncovering works even when state 0 never ran. Other states leave the count alone.
void lwSelectStage::SetLeafState(int32_t iState) {
  m_iLeafState = iState;
  if (iState == 0) m_iLeafCount = 0;
  if (iState != 2) return;
  XUI::CXUI_Wnd* pkLeaf = loginui::ActiveWindow(L"SFRM_CHAR_SELECT_LEAF");
  m_iLeafCount = LeafSteps(pkLeaf);
}
