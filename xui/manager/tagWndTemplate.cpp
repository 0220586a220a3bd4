/*
 * Searches and builds the tree of window templates, in which a parent owns its children and each
 * child points back without owning.
 */
#include "xui/manager/tagWndTemplate.h"

namespace XUI {

std::wstring tagWndTemplate::ID() const {
  for (const auto& attribute : attributes) {
    if (attribute.first == L"ID") return attribute.second;
  }
  return std::wstring();
}

tagWndTemplate* tagWndTemplate::FindChild(const std::wstring& id) const {
  const auto found = children.find(id);
  return found != children.end() ? found->second.get() : nullptr;
}

tagWndTemplate* tagWndTemplate::AddChildTemplate(const std::wstring& id, std::unique_ptr<tagWndTemplate> child) {
  child->parent = this;
  auto& slot = children[id];
  // With the ID taken, the newcomer is destroyed on return and the caller gets the earlier child.
  if (!slot) slot = std::move(child);
  return slot.get();
}

void tagWndTemplate::Clear() {
  name.clear();
  attributes.clear();
  children.clear();
  scripts.clear();
  globalHotKeys.clear();
  parent = nullptr;
}

}  // namespace XUI
