#pragma once
// Script class "SelectStage": the selection stage for the stage's scripts,
// with the element wheel and the leaf transition of the creation windows,
// whose state each value keeps for itself. Values come from the world
// script object's SetSelectStage; a value without the stage answers every
// stage method with its neutral result.
#include <cstdint>
#include <map>
#include <string>

#include "client/script/lwBaseItemSet.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwActor.h"
#include "client/script/lwPoint2.h"

class QdBaseItemSet;
class QdSelectStage;
struct lua_State;
namespace XUI {
class CXUI_Wnd;
}

class lwSelectStage {
 public:
  explicit lwSelectStage(QdSelectStage* pkStage = nullptr) : m_pkStage(pkStage) {}
  // What SetSelectStage hands out: false clears the stage first.
  static lwSelectStage Make(bool bKeep);
  static void RegisterWrapper(lua_State* L);

  lwBaseItemSet AddBaseItemSet(int32_t iCategory, int32_t iGenderMask, int32_t iSetNumber);
  void AddBaseItemSetFromTableData();
  lwActor AddNewActor(int32_t iClass, int32_t iGender, const char* pcSpawn);
  lwBaseItemSet GetBaseItemSet(int32_t iCategory);
  lwBaseItemSet GetBaseItemSet_Detail(int32_t iCategory, int32_t iSetNumber, int32_t iGenderMask);
  int32_t GetBaseItemNo(int32_t iCategory, int32_t iExposed, int32_t iIndex);
  const char* GetBaseItemIconPath(int32_t iCategory, int32_t iExposed);
  int32_t GetSpawnSlot(lwGUID kGuid);
  void RemoveSpawnSlot(lwGUID kGuid);
  lwGUID GetSpawnActor(int32_t iSlotNumber);
  void SetSelectedActor(int32_t iSlotIndex);
  lwGUID GetSelectedActor();
  void SetNewActor(lwActor kActor);
  lwActor GetNewActor();
  void ClearNewActor();
  void SetFirstExposedSlot(int32_t iCategory, int32_t iGender, int32_t iIndex);
  void NextSlot(int32_t iCategory, bool bUseGender);
  void PrevSlot(int32_t iCategory, bool bUseGender);
  int32_t EquipBaseItem(int32_t iCategory, int32_t iExposed);
  int32_t EquipBaseItemBySeq(int32_t iCategory, int32_t iIndex);
  void EquipBaseItemSet(int32_t iSequence, int32_t iSetNumber);
  void EquipBaseItemSetByPos(int32_t iSetNumber, int32_t iExposed);
  bool SetFiveElement(int32_t iElement);
  int32_t GetFiveElement();
  void SetDefaultFiveElement();
  void ResetSpawnSlot();
  int32_t GetSpawnSlotCount();
  int32_t GetDeleteSlotCount();
  void OnCallCharList();
  void OnCallDeleteWait();
  bool Send_PT_C_S_REQ_CREATE_CHARACTER();
  void OnCardClick(int32_t iSlotIndex);
  void OnCreateDefault();
  int32_t InitElementSelecter(XUI::CXUI_Wnd* pkWheel);
  void UpdateElement(XUI::CXUI_Wnd* pkWheel);
  int32_t SetElemSlot(int32_t iElement);
  void GetRealmName(XUI::CXUI_Wnd* pkWnd);
  void InitRenderModel(const char* pcView, XUI::CXUI_Wnd* pkForm, bool bFirst, bool bSecond);
  void DrawRenderModel(const char* pcView, XUI::CXUI_Wnd* pkForm);
  void AddActor(const char* pcView, const char* pcActor);
  int32_t LeafAnimation(XUI::CXUI_Wnd* pkLeaf);
  void SetLeafState(int32_t iState);
  int32_t GetLeafState() { return m_iLeafState; }
  void CallDeleteCharacterUI();
  void DeleteCharacterIfAble(XUI::CXUI_Wnd* pkWnd);
  bool GetIsActiveDeleteConfirmEditBox();
  bool GetIsSuitableInputForDeleteCharacter();
  void CallDeleteCharacterIfAble(XUI::CXUI_Wnd* pkWnd);
  void OnClickCombineCharacter(XUI::CXUI_Wnd* pkButton);
  void OnClickCombineOK(XUI::CXUI_Wnd* pkButton);
  void OnClickDeleteCharacter(XUI::CXUI_Wnd* pkButton);
  void OnInputCombineChangeName(XUI::CXUI_Wnd* pkEdit);
  bool CheckNameConflict(lwGUID kGuid);
  void SetServerInfo();
  void SetCharInfo();
  void CallSelectStyle_Hair(XUI::CXUI_Wnd* pkWnd);
  void CallSelectStyle_Color(XUI::CXUI_Wnd* pkWnd);
  void CallSelectStyle_Face(XUI::CXUI_Wnd* pkWnd);
  void ClearTestParts();
  int32_t GetSelectedSlot();
  void ReqEnableExtendSlot();
  int32_t GetEnableExtendSlot();
  bool IsCreateNewRace();
  lwPoint2 GetActorPosToScreen(int32_t iSlotNumber);

  // One step of the leaf grid: the anti-diagonal k shown or hidden.
  static void LeafStep(XUI::CXUI_Wnd* pkLeaf, int32_t iStep, bool bShow);

 private:
  // The class line of the character under creation, -1 without one.
  int32_t PreviewBaseClass() const;
  // The set NextSlot and PrevSlot turn: the preview's set number, and its
  // gender when asked.
  QdBaseItemSet* TurningSet(int32_t iCategory, bool bUseGender) const;
  void FillStylePictures(XUI::CXUI_Wnd* pkWnd, int32_t iCategory, bool bPreviewGender, int32_t iCells,
                         const wchar_t* pcCellID);
  float WorldTime() const;
  bool HasWorld() const;
  void PlayCreationEffect(XUI::CXUI_Wnd* pkWheel);

  QdSelectStage* m_pkStage;
  // Element wheel.
  std::map<int32_t, float> m_kAngles;
  std::map<int32_t, float> m_kStartAngles;
  int32_t m_iSelectedElement = 0;
  float m_fRotationStart = 0.0f;
  float m_fRotationEnd = 0.0f;
  float m_fTargetAngle = 0.0f;
  float m_fRotationTime = 0.0f;
  uint8_t m_byRotating = 0;
  uint8_t m_byEffectPending = 0;
  float m_fEffectStart = 0.0f;
  // Leaf transition.
  float m_fLastLeafStep = 0.0f;
  int32_t m_iLeafCount = 0;
  int32_t m_iLeafState = 0;
  std::string m_kIconPath;
};
