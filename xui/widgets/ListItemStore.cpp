#include "xui/widgets/ListItemStore.h"

#include <iterator>

#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndDisposal.h"

namespace XUI {

tagListItem* ListItemStore::New(int32_t number) {
  tagListItem* item = pool_.New();
  if (item != nullptr) item->iNo = number;
  return item;
}

ListItemStore::Map::const_iterator ListItemStore::Locate(const tagListItem* item) const {
  if (item == nullptr) return items_.end();
  const auto found = items_.find(item->iNo);
  return found != items_.end() && found->second == item ? found : items_.end();
}

tagListItem* ListItemStore::Next(const tagListItem* item) const {
  auto found = Locate(item);
  if (found == items_.end() || ++found == items_.end()) return nullptr;
  return found->second;
}

tagListItem* ListItemStore::Prev(const tagListItem* item) const {
  const auto found = Locate(item);
  if (found == items_.end() || found == items_.begin()) return nullptr;
  return std::prev(found)->second;
}

tagListItem* ListItemStore::At(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
  return std::next(items_.begin(), index)->second;
}

tagListItem* ListItemStore::Find(const std::wstring& key) const {
  for (const auto& entry : items_) {
    if (entry.second->kKey == key) return entry.second;
  }
  return nullptr;
}

tagListItem* ListItemStore::Delete(tagListItem* item) {
  if (Locate(item) == items_.end()) return nullptr;
  WndDisposal::Dispose(item->pWnd);
  // The window's closing may have run scripts that changed the list.
  const auto found = Locate(item);
  if (found == items_.end()) return nullptr;
  const auto next = std::next(found);
  tagListItem* following = next != items_.end() ? next->second : nullptr;
  items_.erase(found);
  Release(item);
  return following;
}

void ListItemStore::Release(tagListItem* item) {
  const ListItemReleasedHook hook = Globals().listItemReleasedHook;
  if (hook != nullptr) hook(item);
  pool_.Delete(item);
}

void ListItemStore::Clear() {
  // Out of the list first: the windows' closing may run scripts.
  Map doomed;
  doomed.swap(items_);
  for (auto& entry : doomed) {
    WndDisposal::Dispose(entry.second->pWnd);
    Release(entry.second);
  }
}

}  // namespace XUI
