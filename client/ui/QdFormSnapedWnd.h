#pragma once
// Windows that stick to each other like magnets: a window dragged near an
// edge of another window of its snap group jumps to that edge and moves
// with it from then on; windows below or to the right follow when their
// holder grows; a snapped window comes loose only after a drag of more than
// 10 pixels. Head windows are held by others but never snap themselves
// ("FORM_SNAPED_HEAD_WND"); sub windows snap when dragged
// ("FORM_SNAPED_SUB_WND").
#include <array>
#include <cstdint>
#include <list>
#include <string>

#include "client/ui/SSnapedWndState.h"
#include "xui/base/CXUI_Wnd.h"

enum ESnapPosType : int32_t { SnapPT_None = 0, SnapPT_Top = 1, SnapPT_Bottom = 2, SnapPT_Left = 3, SnapPT_Right = 4 };

class QdFormSnapedWnd : public XUI::CXUI_Wnd {
 public:
  void VSetSize(POINT2 kSize, bool bNotify) override;
  void VRegistAttr(const std::wstring& kName, const std::wstring& kValue) override;
  void VOnClose() override;
  void VOnCall() override;

  int32_t SnapGroup() const { return m_iSnapGroup; }
  const std::wstring& HolderID() const { return m_kHolderID; }
  bool IsSnapped() const { return m_bSnapped; }

  ESnapPosType FindSnapChild(const std::wstring& kID) const;
  void RegistSnapChild(const std::wstring& kID, int32_t iPosition);
  ESnapPosType RemoveSnapChild(const std::wstring& kID);
  // Moves every child by the difference to the new location, through the
  // plain setter, so nothing snaps.
  void MoveSnapChildren(const POINT3INT& kLocation, bool bNotify);
  void DetachAllSnapChild();
  void AttachTo(const std::wstring& kHolderID);
  int32_t GetChainBottom();
  // Stacks the whole group below this window in quest order.
  void ReLocationSnapChild();
  void SortSnapChild(int32_t iPosition);
  void AttachUnderHead();
  void SaveSnapState(SSnapedWndState& kOut) const;
  void RestoreSnapState(const SSnapedWndState& kState);

 protected:
  // Moves the window and its children, without snapping.
  void MoveWithChildren(const POINT3INT& kLocation, bool bNotify);
  // True when following the holders upward from the window reaches this one.
  bool IsHeldBelow(const QdFormSnapedWnd& kWindow) const;
  void SetSnapped(bool bSnapped) { m_bSnapped = bSnapped; }
  void SetHolderID(const std::wstring& kID) { m_kHolderID = kID; }
  void CopySnapSettings(const QdFormSnapedWnd& kOther) { m_iSnapGroup = kOther.m_iSnapGroup; }

 private:
  std::list<std::wstring>& Children(int32_t iPosition) { return m_akChildren[iPosition - 1]; }
  void RestackBelow(bool bUseChainBottom);
  void ShiftChildren(int32_t iPosition, int32_t dx, int32_t dy);
  static void MoveChild(XUI::CXUI_Wnd& kChild, const POINT3INT& kTo);

  int32_t m_iSnapGroup = 0;
  std::wstring m_kHolderID;
  bool m_bSnapped = false;
  std::array<std::list<std::wstring>, 4> m_akChildren;
};

class QdFormSnapedHeadWnd : public QdFormSnapedWnd {
 public:
  XUI::CXUI_Wnd* VCreate() override { return new QdFormSnapedHeadWnd; }
  void VSetLocation3(int32_t x, int32_t y, int32_t z, bool bNotify) override;
};

class QdFormSnapedSubWnd : public QdFormSnapedWnd {
 public:
  XUI::CXUI_Wnd* VCreate() override { return new QdFormSnapedSubWnd; }
  // The drag: see the class comment.
  void VSetLocation3(int32_t x, int32_t y, int32_t z, bool bNotify) override;

 private:
  bool DragWhileSnapped(int32_t x, int32_t y, POINT3INT& kTarget);
  // The group member and position within reach of the current location.
  QdFormSnapedWnd* FindSnapTarget(ESnapPosType& ePosition, POINT3INT& kPoint);

  POINT2 m_kDragOffset;
};

// The open snapped window of an id, or null.
QdFormSnapedWnd* FindOpenSnapedWnd(const std::wstring& kID);
