#pragma once
// The items of a list or tree in insertion order (by running number), with
// their records from a pool; owns the records and their windows.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TObjectPool.h"
#include "xui/base/WndDisposal.h"
#include "xui/widgets/tagListItem.h"

namespace XUI {

class ListItemStore {
 public:
  using Map = std::map<int32_t, tagListItem*>;

  ListItemStore() = default;
  ListItemStore(const ListItemStore&) = delete;
  ListItemStore& operator=(const ListItemStore&) = delete;
  ~ListItemStore() { Clear(); }

  // A fresh record with the number, not yet listed; null when the pool fails.
  tagListItem* New(int32_t number);
  void Insert(tagListItem* item) { items_[item->iNo] = item; }
  // Gives back a record that was never listed.
  void Discard(tagListItem* item) { pool_.Delete(item); }

  tagListItem* First() const { return items_.empty() ? nullptr : items_.begin()->second; }
  // Null for the last item and for an item that is not listed here.
  tagListItem* Next(const tagListItem* item) const;
  tagListItem* Prev(const tagListItem* item) const;
  tagListItem* At(int32_t index) const;
  tagListItem* Find(const std::wstring& key) const;
  // Destroys the item and its window; returns the item that followed it.
  tagListItem* Delete(tagListItem* item);
  void Clear();

  // Visits the items in order until a visit answers true. Scripts run
  // meanwhile may delete items (they are skipped) or add some (they wait for
  // the next walk); no window is freed while the walk is under way.
  template <typename Visit>
  bool VisitItems(Visit visit) const {
    WndDisposal::Busy busy;
    const std::vector<std::pair<int32_t, tagListItem*>> snapshot(items_.begin(), items_.end());
    for (const auto& entry : snapshot) {
      const auto found = items_.find(entry.first);
      if (found != items_.end() && found->second == entry.second && visit(entry.second)) return true;
    }
    return false;
  }

  size_t Size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const Map& Items() const { return items_; }

 private:
  Map::const_iterator Locate(const tagListItem* item) const;
  // Back to the pool, telling the library's hook first.
  void Release(tagListItem* item);

  Map items_;
  Kt::TObjectPool<tagListItem> pool_;
};

}  // namespace XUI
