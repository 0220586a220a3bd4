#pragma once
// A scrolling list ("LIST2") whose rows are game objects keyed by GUID, each
// shown by a row window cloned from a template, at a fixed row pitch, with
// one selected key and a scroll bar of four child windows.
#include <cstdint>
#include <list>
#include <map>
#include <new>
#include <string>

#include "base/text/GUID.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/CXUI_List2_CreatePolicy.h"
#include "xui/widgets/CXUI_List2_Item.h"

namespace XUI {

class CXUI_List2 : public CXUI_Form {
 public:
  using ItemList = std::list<CXUI_List2_Item*>;
  using ItemIndex = std::map<Kt::GUID, CXUI_List2_Item*>;
  struct Contents {
    ItemList items;
    ItemIndex index;
    Kt::GUID selected;
    ~Contents();
  };

  ~CXUI_List2() override;

  CXUI_Wnd* VCreate() override { return new CXUI_List2; }
  int32_t VType() const override;
  bool VDisplay() override;
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VRefresh() override;
  bool VTick(uint32_t now) override;
  // Row windows are not children: each one's surface goes as well.
  void VReleaseOffscreen() override;
  void VRemoveAllChild(bool closed) override;

  template <class T>
  T* AddItem(const Kt::GUID& key, const CXUI_List2_CreatePolicy<T>& policy);
  // Stable: rows the predicate holds equal keep their order.
  template <class Less>
  void SortItems(Less less);
  CXUI_List2_Item* FindItem(const Kt::GUID& key) const;
  bool RemoveItem(const Kt::GUID& key);
  bool SelectItem(const Kt::GUID& key);
  void ClearItems();
  bool DetachItems(Contents& out);
  bool AttachItems(Contents& in);
  void SetDisplayStartItem(uint32_t index);
  void SetScrollPos(int32_t offset);
  int32_t ScrollPos() const { return offset_; }
  bool UpdateThumb();
  bool LayoutBar();
  CXUI_Wnd* AttachRowWindow(CXUI_List2_Item* item);

  const Kt::GUID& SelectedKey() const { return selected_; }
  const std::list<CXUI_Wnd*>& VisibleRows() const { return visibleRows_; }
  int32_t RowPitch() const { return pitch_; }
  size_t ItemCount() const { return items_.size(); }
  const ItemIndex& Items() const { return index_; }

 private:
  bool HasButtons() const { return up_ != nullptr && down_ != nullptr && thumb_ != nullptr; }
  int32_t ContentHeight() const { return static_cast<int32_t>(index_.size()) * pitch_; }
  int32_t TrackTop();
  int32_t TrackBottom();
  bool Scrollable() { return Height() < ContentHeight(); }
  void AddNew(CXUI_List2_Item* item);
  void LayOut();
  bool Scroll(int32_t message, POINT3INT movement, int32_t code);

  std::wstring upId_;
  std::wstring downId_;
  std::wstring thumbId_;
  std::wstring barId_;
  int32_t wheelStep_ = 0;
  POINT2 rowOrigin_;
  POINT2 itemSize_;
  std::wstring rowTemplate_;
  int32_t pitch_ = 0;
  CXUI_Wnd* up_ = nullptr;
  CXUI_Wnd* down_ = nullptr;
  CXUI_Wnd* thumb_ = nullptr;
  CXUI_Wnd* bar_ = nullptr;
  ItemList items_;
  std::list<CXUI_Wnd*> visibleRows_;
  ItemIndex index_;
  Kt::GUID selected_;
  int32_t offset_ = 0;
  bool dirty_ = false;
};

template <class T>
T* CXUI_List2::AddItem(const Kt::GUID& key, const CXUI_List2_CreatePolicy<T>& policy) {
  CXUI_List2_Item* found = FindItem(key);
  if (found != nullptr) {
    T* row = dynamic_cast<T*>(found);
    if (row == nullptr) return nullptr;
    policy.Apply(row);
    row->Refresh();
    return row;
  }
  T* row = new (std::nothrow) T(key);
  if (row == nullptr) return nullptr;
  policy.Apply(row);
  AddNew(row);
  return row;
}

template <class Less>
void CXUI_List2::SortItems(Less less) {
  items_.sort([&less](const CXUI_List2_Item* first, const CXUI_List2_Item* second) { return less(first, second); });
  dirty_ = true;
}

}  // namespace XUI
