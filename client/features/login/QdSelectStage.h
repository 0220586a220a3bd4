#pragma once
// The character selection stage's bookkeeping: which character stands on
// which spawn slot, which wait for a decision after a realm combine, which
// one is selected, the character under creation, the default equipment
// sets and the unlocked extended slots. The stage owns no window and no
// scene: the world binding (ISelectStageWorld) stands the characters on the
// spawn nodes "char_root_select_NN" of the world's map, and the layouts'
// scripts drive the windows. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/login/BaseItemRow.h"
#include "client/features/login/ISelectStageWorld.h"
#include "client/features/login/SSelectCharKey.h"

struct QdBaseItem;
class QdBaseItemSet;
namespace XUI {
class CXUI_Wnd;
}

class QdSelectStage {
 public:
  using CONT_SLOT = std::map<int32_t, SSelectCharKey>;
  // Slot numbers a character may hold without extended slots.
  static constexpr int32_t kBaseSlots = 8;

  static QdSelectStage& Instance();
  // Both where the equipment sets' type is complete.
  QdSelectStage();
  ~QdSelectStage();
  QdSelectStage(const QdSelectStage&) = delete;
  QdSelectStage& operator=(const QdSelectStage&) = delete;

  // The world binding; null takes it away.
  void SetWorld(ISelectStageWorld* pkWorld) { m_pkWorld = pkWorld; }
  ISelectStageWorld* World() const { return m_pkWorld; }

  // Both maps, the new actor and the selected GUID; the equipment sets, the
  // selected slot and the extended slots stay.
  void Clear();
  // Also deletes the equipment sets.
  void Release();

  // The character under creation, by its world object's GUID; a null GUID
  // (how the script clears it) is logged and stored all the same.
  void SetNewActor(const Kt::GUID& kActor);
  const Kt::GUID& GetNewActor() const { return m_kNewActor; }
  // The class of the character under creation, 0 without one.
  int32_t NewActorClass() const;

  // False when the key's slot index is taken in that map.
  bool AddSlot(const SSelectCharKey& kKey, bool bWaiting);
  bool IsWaitingSlot(const Kt::GUID& kGuid) const;
  // The 1-based slot number, -1 when the GUID has no spawn key.
  int32_t GetSpawnSlot(const Kt::GUID& kGuid) const;
  // The GUID at the 1-based slot number, null when none.
  Kt::GUID GetSpawnActor(int32_t iSlotNumber) const;
  Kt::GUID GetWaitingActor(int32_t iSlotNumber) const;
  int32_t GetSpawnSlotCount() const { return static_cast<int32_t>(m_kSpawnSlots.size()); }
  int32_t GetDeleteSlotCount() const { return static_cast<int32_t>(m_kWaitingSlots.size()); }
  const CONT_SLOT& SpawnSlots() const { return m_kSpawnSlots; }
  const CONT_SLOT& WaitingSlots() const { return m_kWaitingSlots; }
  // Spawn characters that are players and have entered a map.
  int32_t GetPlayedCharacterCount() const;
  // The lowest free slot number of a map, counted from 1.
  static int32_t FirstFreeSlotNumber(const CONT_SLOT& kSlots);

  // The world position of the slot's spawn node; (0, 0, 0) without one.
  SpawnPosition GetSpawnNodePos(int32_t iSlotNumber) const;
  // Calls "DrawSpawnCharacter" and stands the actor on the floor below its
  // spawn node.
  bool PlaceSpawnActor(const Kt::GUID& kGuid);

  // Selects a 0-based index, then "OnSelectUI".
  void SetSelectedActor(int32_t iSlotIndex);
  void UpdateSelectedGuid();
  bool SelectFirstSlot();
  const Kt::GUID& GetSelectedActor() const { return m_kSelectedGuid; }
  int32_t GetSelectedSlot() const { return m_iSelectedSlot; }

  void RemoveSpawnSlot(const Kt::GUID& kGuid);
  // Takes the spawn characters out of the world and empties the spawn slots.
  void ResetSpawnSlot();
  // Rebuilds the waiting list; false when the GUID was not waiting.
  bool RemoveWaitingSlot(const Kt::GUID& kGuid);
  // A renamed character goes from the waiting slots to the lowest free
  // spawn slot, is placed and the server is told its slot (21201). The
  // result is always false.
  bool MoveWaitingSlotToSpawn(const Kt::GUID& kGuid);

  // Takes the characters of both maps out of the world (when one is
  // loaded) and empties both maps.
  void ClearSlots();
  // A spawn or a waiting key has the GUID.
  bool HoldsCharacter(const Kt::GUID& kGuid) const;

  // The characters of a character list, on a cleared stage: each goes to
  // the waiting slots (state flag bit 4 or 8) or the spawn slots, first at
  // its stored slot number (1 to 8); one without a valid or a free stored
  // number takes the first number of its map that holds no character.
  // Only when that slot is refused is the server told the number (21201)
  // and the slot selected. The first slot is selected when no character
  // stands at the selected one.
  struct SReadyCharacter {
    Kt::GUID kGuid;
    Kt::PackedTime kBirthDate;
    int16_t sLevel = 0;        // ability 1
    int32_t iStoredSlot = 0;   // ability 283
    uint8_t byStateFlags = 0;
  };
  void FillFromCharacterList(const std::vector<SReadyCharacter>& kCharacters);

  bool IsCreateNewRace() const;
  void SetEnableExtendSlot(int32_t iCount) { m_iEnabledExtendSlots = iCount; }
  int32_t GetEnableExtendSlot() const { return m_iEnabledExtendSlots; }

  // The equipment sets of character creation (owned): category, gender
  // mask (3 both genders) and set number; sub-sets by sequence number.
  QdBaseItemSet* AddBaseItemSet(int32_t iCategory, int32_t iGenderMask, int32_t iSetNumber);
  const std::vector<std::unique_ptr<QdBaseItemSet>>& BaseItemSets() const { return m_kBaseItemSets; }
  // Appends every row's item to its set and sub-set, creating them.
  void AddBaseItemSetFromTableData(const CONT_BASE_ITEM_ROW& kRows);
  // The first set of the category whose gender mask holds every bit of the
  // gender (3 takes any); by set number; by all three.
  QdBaseItemSet* FindBaseItemSet(int32_t iCategory, int32_t iGender) const;
  QdBaseItemSet* FindBaseItemSetByNumber(int32_t iSetNumber) const;
  QdBaseItemSet* FindBaseItemSetExact(int32_t iCategory, int32_t iSetNumber, int32_t iGenderMask) const;
  // 10000 for class lines 1-4, 20000 for 51 and 52, else 0.
  static int32_t GetBaseItemSetNumber(int32_t iBaseClass);
  // The preview character puts on (or, category 0, colours its hair with)
  // the first item of a sub-set; the item, 0 when none.
  int32_t EquipBaseItem(int32_t iCategory, int32_t iSetNumber, int32_t iExposed);
  int32_t EquipBaseItemBySeq(int32_t iCategory, int32_t iSetNumber, int32_t iIndex);
  void EquipBaseItemSet(int32_t iSequence, int32_t iSetNumber);
  int32_t EquipBaseItemSetByPos(int32_t iSetNumber, int32_t iExposed);
  // Sub-sets of set 1 handed to the item models' preload; their count.
  int32_t PreloadBaseItems() const;

  // The character under creation: built in the world (not stored), its
  // element (ability 5), the creation request (4097) with its name checks,
  // and the selection of the newest character.
  Kt::GUID AddNewActor(int32_t iClass, uint8_t byGender, const std::string& kSpawn);
  bool SetFiveElement(int32_t iElement);
  int32_t GetFiveElement() const;
  // (day of the month mod 5) + 1.
  void SetDefaultFiveElement(int32_t iDayOfMonth);
  bool SendCreateCharacter();
  void OnCreateDefault() { SetSelectedActor(GetSpawnSlotCount() - 1); }

  // The model views of the creation window, in their own file: a view made
  // once per name with a form's size, the figure under creation put into
  // it, and the view drawn over the form.
  static void InitRenderModel(const std::string& kView, XUI::CXUI_Wnd* pkForm, bool bUpdate, bool bOrthographic);
  // False without the figure's model or the view.
  bool AddActorToView(const std::string& kView, const std::string& kName);
  static void DrawRenderModel(const std::string& kView, XUI::CXUI_Wnd* pkForm);

  // Windows of the stage (cards, information, waiting list, deletion,
  // combine and rename), in their own files.
  int32_t SetCharCard(XUI::CXUI_Wnd* pkCard, const Kt::GUID& kGuid, const std::wstring* pkName);
  void SetCharInfo();
  void SetServerInfo();
  void GetRealmName(XUI::CXUI_Wnd* pkWnd);
  void OnCallDeleteWait();
  void OnClickCombineCharacter(XUI::CXUI_Wnd* pkCard);
  void OnInputCombineChangeName(XUI::CXUI_Wnd* pkEdit);
  void OnClickCombineOK(XUI::CXUI_Wnd* pkButton);
  bool NeedsRename(const Kt::GUID& kGuid) const;
  void CallDeleteCharacterUI(const Kt::GUID& kGuid);
  // The deletion confirmation: its edit box holds text, or exactly the
  // confirmation text; the second confirmation; the request (4115); the
  // delete button of a card.
  static bool GetIsActiveDeleteConfirmEditBox();
  static bool GetIsSuitableInputForDeleteCharacter();
  static void CallDeleteCharacterIfAble(XUI::CXUI_Wnd* pkWnd);
  static void DeleteCharacterIfAble(XUI::CXUI_Wnd* pkWnd);
  static void OnClickDeleteCharacter(XUI::CXUI_Wnd* pkWnd);

  // Answers of the switch server.
  void RecvDeleteResult(uint8_t byResult, const Kt::GUID& kGuid);
  void RecvCheckNameResult(int32_t iResult, const std::wstring& kName);
  void RecvRenameResult(int32_t iResult, const Kt::GUID& kGuid, const std::wstring& kName);

 private:
  bool FindCharacter(const Kt::GUID& kGuid, SSelectCharacter& kOut) const;
  // The preview's set of the category (its gender, or any for hair
  // colours); the sub-set's first item put on it, 0 when none.
  const QdBaseItemSet* PreviewSet(int32_t iCategory, int32_t iSetNumber) const;
  int32_t PutOnPreview(int32_t iCategory, const QdBaseItem* pkSubSet);

  std::vector<std::unique_ptr<QdBaseItemSet>> m_kBaseItemSets;
  CONT_SLOT m_kSpawnSlots;
  CONT_SLOT m_kWaitingSlots;
  Kt::GUID m_kNewActor;
  Kt::GUID m_kSelectedGuid;
  int32_t m_iSelectedSlot = 0;
  int32_t m_iEnabledExtendSlots = 0;
  ISelectStageWorld* m_pkWorld = nullptr;
};
