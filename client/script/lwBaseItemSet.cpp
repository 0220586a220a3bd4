/*
 * Binds the script methods of a borrowed item set and forwards their calls to it, checking for a
 * missing set first.
 */
#include "client/script/lwBaseItemSet.h"

#include <memory>

#include "base/text/TextConvert.h"
#include "client/script/LuaClass.h"
#include "client/script/QdBaseItemSet.h"

bool lwBaseItemSet::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwBaseItemSet>(L, "BaseItemSet")
      .AddMethod("IsNil", &lwBaseItemSet::IsNil)
      .AddMethod("AddItem", &lwBaseItemSet::AddItem)
      .AddMethod("AddItemInfo", &lwBaseItemSet::AddItemInfo)
      .AddMethod("SetExposedSlot", &lwBaseItemSet::SetExposedSlot);
  return true;
}

// The first argument is ignored. A null path still adds an item, only without a name; the third
// item added to an empty set returns 2.
int32_t lwBaseItemSet::AddItem(int32_t, const char* iconPath) {
  if (set_ == nullptr) return -1;
  auto item = std::make_unique<QdBaseItem>();
  if (iconPath != nullptr) item->name = UNI(iconPath);
  set_->AddItem(std::move(item));
  return set_->GetItemCount() - 1;
}

void lwBaseItemSet::AddItemInfo(int32_t index, int32_t item) {
  // A missing set and an index without an item both end as null.
  QdBaseItem* choice = set_ == nullptr ? nullptr : set_->GetItem(index);
  if (choice != nullptr) choice->AddInfo(item);
}

void lwBaseItemSet::SetExposedSlot(int32_t count) {
  if (set_ != nullptr) set_->SetExposedSlot(count);
}
