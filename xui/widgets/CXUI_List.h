#pragma once
// A vertically scrolling list ("LIST") of item windows made from one
// template, laid out one below the other and scrolled by pixels through a
// scroll bar of four child windows (up, down, thumb, track) and the wheel.
// The item windows are not children: the list draws, feeds and owns them.
#include <cstdint>
#include <string>

#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/ListItemStore.h"

namespace XUI {

class CXUI_List : public CXUI_Form {
 public:
  CXUI_List();
  ~CXUI_List() override;

  void VSetSize(POINT2 size, bool notify) override;
  CXUI_Wnd* VCreate() override { return new CXUI_List; }
  int32_t VType() const override;
  bool VDisplay() override;
  bool VIsVisible() const override { return true; }
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  void VReleaseOffscreen() override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VRefresh() override;
  bool VTick(uint32_t now) override;
  void VRefreshHitRect(POINT2 location, POINT2 size) override;
  void VRefreshColor() override;
  void VRemoveAllChild(bool closed) override;

  virtual void VClearAllItem();
  virtual int32_t VGetItemCount() const { return static_cast<int32_t>(items_.Size()); }
  virtual bool VIsEmpty() const { return items_.Empty(); }
  virtual int32_t VGetTotalItemHeight();
  virtual bool VAdjustMiddleBtnPos();
  virtual bool VAdjustBarPos();
  virtual bool VAdjustDownBtnPos();
  virtual tagListItem* VFindItem(const std::wstring& key) const { return items_.Find(key); }
  virtual tagListItem* VGetItemAt(int32_t index) const { return items_.At(index); }

  tagListItem* AddItem(const std::wstring& key, int32_t customData);
  tagListItem* FirstItem() const { return items_.First(); }
  tagListItem* NextItem(const tagListItem* item) const { return items_.Next(item); }
  tagListItem* DeleteItem(tagListItem* item);
  void ClearList();
  void SetScrollValue(int32_t value);
  int32_t GetScrollValue() const { return scrollValue_; }
  void SetElementID(const std::wstring& id) { elementId_ = id; }

 private:
  bool HasScrollButtons() const { return up_ != nullptr && down_ != nullptr && thumb_ != nullptr; }
  int32_t Top();
  int32_t Bottom();
  int32_t Overflow();
  void LayOut(bool draw);
  bool Scroll(int32_t message, POINT3INT movement, int32_t code);

  POINT2 itemPos_;
  POINT2 itemSize_;
  int32_t scrollValue_ = 0;
  int32_t scrollStep_ = 0;
  uint32_t totalHeight_ = 0;
  bool ignoreButtonParentRect_ = true;
  bool itemSetChanged_ = false;
  ListItemStore items_;
  int32_t nextNumber_ = 0;
  CXUI_Wnd* up_ = nullptr;
  CXUI_Wnd* down_ = nullptr;
  CXUI_Wnd* thumb_ = nullptr;
  CXUI_Wnd* track_ = nullptr;
  std::wstring upName_;
  std::wstring downName_;
  std::wstring thumbName_;
  std::wstring trackName_;
  std::wstring elementId_;
};

}  // namespace XUI
