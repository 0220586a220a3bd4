#pragma once
// A one-level expandable list ("TREE"): an expansion check button toggles
// between the header alone and the item windows stacked under it.
#include <cstdint>
#include <string>

#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/ListItemStore.h"

namespace XUI {

class CXUI_CheckButton;

class CXUI_Tree : public CXUI_Form {
 public:
  CXUI_Tree();

  CXUI_Wnd* VCreate() override { return new CXUI_Tree; }
  bool VDisplay() override;
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VRefresh() override;
  bool VTick(uint32_t now) override;
  // Item windows are not children: each one's surface goes as well.
  void VReleaseOffscreen() override;
  // The expansion button goes with the other children.
  void VRemoveAllChild(bool closed) override;
  virtual tagListItem* FindItem(const std::wstring& text) const { return items_.Find(text); }

  tagListItem* AddItem(const std::wstring& text, int32_t value);
  tagListItem* FirstItem() const { return items_.First(); }
  tagListItem* NextItem(const tagListItem* item) const { return items_.Next(item); }
  tagListItem* PrevItem(const tagListItem* item) const { return items_.Prev(item); }
  tagListItem* DeleteItem(tagListItem* item) { return items_.Delete(item); }
  void ClearItems() { items_.Clear(); }
  int32_t GetItemCount() const { return static_cast<int32_t>(items_.Size()); }
  bool IsExpand() const;
  void SetExpand(bool expand);
  CXUI_CheckButton* ExpansionButton() const { return button_; }

 private:
  std::wstring itemTemplate_;
  POINT2 itemOrigin_;
  ListItemStore items_;
  int32_t nextNumber_ = 0;
  CXUI_CheckButton* button_ = nullptr;
};

}  // namespace XUI
