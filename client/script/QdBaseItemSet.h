#pragma once
// One carousel of appearance choices on the character-creation stage.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One choice: an icon path and the item numbers it stands for.
struct QdBaseItem {
  int32_t first = 0;
  int32_t second = 0;
  std::vector<int32_t> items;
  std::wstring name;

  void AddInfo(int32_t item) { items.push_back(item); }
  // 0 past the end of the list.
  int32_t GetInfo(int32_t position) const;
};

// The name the character-creation tables give an entry.
using SBaseItemEntry = QdBaseItem;

class QdBaseItemSet {
 public:
  QdBaseItemSet(int32_t type, int32_t secondKey, int32_t thirdKey)
      : type_(type), secondKey_(secondKey), thirdKey_(thirdKey) {}
  QdBaseItemSet(QdBaseItemSet&&) = default;
  QdBaseItemSet& operator=(QdBaseItemSet&&) = default;
  // A script may keep the set's value past the stage: it then reads as empty.
  ~QdBaseItemSet();

  void AddItem(std::unique_ptr<QdBaseItem> item) { items_.push_back(std::move(item)); }
  int32_t GetItemCount() const { return static_cast<int32_t>(items_.size()); }
  // Null when the index is not below the number of choices.
  QdBaseItem* GetItem(int32_t index) const;
  // The first entry, in the order added, with both keys equal; null entries
  // are passed over; null when none matches.
  QdBaseItem* FindEntry(int32_t setNumber, int32_t groupKey) const;
  // The choice shown in the slot; null for slots beyond the exposed count.
  QdBaseItem* GetExposedItem(int32_t slot) const;
  void NextSlot();
  void PrevSlot();
  void SetFirstExposedSlot(int32_t rotation) { rotation_ = rotation; }
  void SetExposedSlot(int32_t count) { exposedSlots_ = count; }

  int32_t Type() const { return type_; }
  int32_t SecondKey() const { return secondKey_; }
  int32_t ThirdKey() const { return thirdKey_; }

 private:
  std::vector<std::unique_ptr<QdBaseItem>> items_;
  int32_t rotation_ = 0;
  int32_t type_;
  int32_t secondKey_;
  int32_t thirdKey_;
  int32_t exposedSlots_ = 3;
};
