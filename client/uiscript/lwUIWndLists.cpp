// Lists, game-row lists, trees and builders. These methods log nothing for
// a window of another kind, except the tree count.
#include "client/uiscript/lwUIWnd.h"

#include "base/text/TextConvert.h"
#include "client/uiscript/lwUIListItem.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_List2.h"
#include "xui/widgets/CXUI_Tree.h"
#include "xui/widgets/tagListItem.h"

namespace {

// The added item with its window's text set to the text; null stays null.
lwUIListItem NamedListItem(XUI::tagListItem* item, const std::wstring& text) {
  if (item != nullptr && item->pWnd != nullptr) item->pWnd->VSetText(text);
  return lwUIListItem(item);
}

lwUIListItem AddToList(XUI::CXUI_List* list, const std::wstring& text) {
  return list != nullptr ? NamedListItem(list->AddItem(text, 0), text) : lwUIListItem();
}

lwUIListItem AddToTree(XUI::CXUI_Tree* tree, const std::wstring& text) {
  return tree != nullptr ? NamedListItem(tree->AddItem(std::wstring(), 0), text) : lwUIListItem();
}

}  // namespace

lwUIListItem lwUIWnd::AddNewListItem(lwWString text) { return AddToList(As<XUI::CXUI_List>(), text.GetWString()); }

lwUIListItem lwUIWnd::AddNewListItemChar(const char* text) {
  return text != nullptr ? AddToList(As<XUI::CXUI_List>(), UNI(text)) : lwUIListItem();
}

lwUIListItem lwUIWnd::ListFindItem(const char* text) const {
  const auto* list = As<XUI::CXUI_List>();
  return list != nullptr && text != nullptr ? lwUIListItem(list->VFindItem(UNI(text))) : lwUIListItem();
}

lwUIListItem lwUIWnd::ListFindItemW(lwWString text) const {
  const auto* list = As<XUI::CXUI_List>();
  return list != nullptr ? lwUIListItem(list->VFindItem(text.GetWString())) : lwUIListItem();
}

lwUIListItem lwUIWnd::ListFirstItem() const {
  const auto* list = As<XUI::CXUI_List>();
  return list != nullptr ? lwUIListItem(list->FirstItem()) : lwUIListItem();
}

lwUIListItem lwUIWnd::ListNextItem(lwUIListItem item) const {
  const auto* list = As<XUI::CXUI_List>();
  return list != nullptr ? lwUIListItem(list->NextItem(item.GetItem())) : lwUIListItem();
}

void lwUIWnd::ListDeleteItem(lwUIListItem item) {
  auto* list = As<XUI::CXUI_List>();
  if (list != nullptr && item.GetItem() != nullptr) list->DeleteItem(item.GetItem());
}

void lwUIWnd::ClearAllListItem() {
  if (auto* list = As<XUI::CXUI_List>()) {
    list->VClearAllItem();
  } else if (auto* rows = As<XUI::CXUI_List2>()) {
    rows->ClearItems();
  }
}

int32_t lwUIWnd::GetListItemCount() const {
  const auto* list = As<XUI::CXUI_List>();
  return list != nullptr ? list->VGetItemCount() : 0;
}

void lwUIWnd::SetListItemCount(int32_t count) {
  auto* list = As<XUI::CXUI_List>();
  if (list == nullptr) return;
  const int32_t wanted = count > 0 ? count : 0;
  while (list->VGetItemCount() < wanted && list->AddItem(std::wstring(), 0) != nullptr) {
  }
  while (list->VGetItemCount() > wanted && list->FirstItem() != nullptr) list->DeleteItem(list->FirstItem());
}

lwGUID lwUIWnd::GetSelectGuid() const {
  const auto* rows = As<XUI::CXUI_List2>();
  return rows != nullptr ? lwGUID(rows->SelectedKey()) : lwGUID();
}

bool lwUIWnd::SetSelect(lwGUID guid) {
  auto* rows = As<XUI::CXUI_List2>();
  return rows != nullptr && rows->SelectItem(guid.GetGUID());
}

void lwUIWnd::SetDisplayStartItem(uint32_t index) {
  if (auto* rows = As<XUI::CXUI_List2>()) rows->SetDisplayStartItem(index);
}

void lwUIWnd::SetDisplayStartPos(int32_t position) {
  auto* list = As<XUI::CXUI_List>();
  if (list == nullptr) return;
  list->SetScrollValue(position);
  list->VAdjustMiddleBtnPos();
}

void lwUIWnd::MoveMiddleBtnEndPos() {
  auto* list = As<XUI::CXUI_List>();
  if (list != nullptr) SetDisplayStartPos(list->VGetTotalItemHeight() - list->Height());
}

lwUIListItem lwUIWnd::AddNewTreeItem(lwWString text) { return AddToTree(As<XUI::CXUI_Tree>(), text.GetWString()); }

lwUIListItem lwUIWnd::AddNewTreeItemChar(const char* text) {
  return text != nullptr ? AddToTree(As<XUI::CXUI_Tree>(), UNI(text)) : lwUIListItem();
}

void lwUIWnd::ClearAllTreeItem() {
  if (auto* tree = As<XUI::CXUI_Tree>()) tree->ClearItems();
}

int32_t lwUIWnd::GetTreeItemCount() const {
  const auto* tree = As<XUI::CXUI_Tree>();
  if (tree == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) 0\n", "lwUIWnd::GetTreeItemCount", __LINE__);
    return 0;
  }
  return tree->GetItemCount();
}

void lwUIWnd::ExpandTree() {
  if (auto* tree = As<XUI::CXUI_Tree>()) tree->SetExpand(true);
}

void lwUIWnd::CollapseTree() {
  if (auto* tree = As<XUI::CXUI_Tree>()) tree->SetExpand(false);
}

bool lwUIWnd::IsExpandTree() const {
  const auto* tree = As<XUI::CXUI_Tree>();
  return tree != nullptr && tree->IsExpand();
}

lwUIListItem lwUIWnd::TreeFirstItem() const {
  const auto* tree = As<XUI::CXUI_Tree>();
  return tree != nullptr ? lwUIListItem(tree->FirstItem()) : lwUIListItem();
}

lwUIListItem lwUIWnd::TreeNextItem(lwUIListItem item) const {
  const auto* tree = As<XUI::CXUI_Tree>();
  return tree != nullptr ? lwUIListItem(tree->NextItem(item.GetItem())) : lwUIListItem();
}

void lwUIWnd::TreeDeleteItem(lwUIListItem item) {
  auto* tree = As<XUI::CXUI_Tree>();
  if (tree != nullptr && item.GetItem() != nullptr) tree->DeleteItem(item.GetItem());
}

void lwUIWnd::TempTreeTest() {
  auto* tree = As<XUI::CXUI_Tree>();
  if (tree == nullptr) return;
  for (const wchar_t* text : {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"a"}) {
    NamedListItem(tree->AddItem(L"Key1", 0), text);
  }
}

lwPoint2 lwUIWnd::GetBuildCount() const {
  auto* builder = As<XUI::CXUI_Builder>();
  return builder != nullptr ? lwPoint2(builder->CountX(), builder->CountY()) : lwPoint2();
}

lwPoint2 lwUIWnd::GetBuildGab() const {
  const auto* builder = As<XUI::CXUI_Builder>();
  return builder != nullptr ? lwPoint2(builder->GapX(), builder->GapY()) : lwPoint2();
}

int32_t lwUIWnd::GetBuildNumberCount() const {
  const auto* builder = As<XUI::CXUI_Builder>();
  return builder != nullptr ? builder->CopyCount() : 0;
}

int32_t lwUIWnd::GetBuildIndex() const { return window_ != nullptr ? window_->BuildIndex() : 0; }

void lwUIWnd::SetBuildIndex(int32_t index) {
  if (window_ != nullptr) window_->SetBuildIndex(index);
}
