#pragma once
// The post window's counts: the postage and item counts of the multi-item
// letter, the category pages of the items it may carry, the checked rows
// of the letter list, and the mailbox's opening and reloading.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

class PostWindow {
 public:
  static constexpr int32_t kCategoryCount = 4;

  // The postage of the selected items in three two-digit places.
  static void UpdatePostage();
  // A category page (its custom data the category 1 to 4): each slot's check
  // button offered where the item may be sent, the page's counter recounted.
  static bool CanAddToMail(XUI::CXUI_Wnd* pkPage);
  // An item image of the page: the icon of the number, or of the item it
  // holds for a number below 1; stackable items show their count.
  static void DrawItemInPost(XUI::CXUI_Wnd* pkImage, int32_t iItemNo);
  static void OnCallItemInPostToolTip(XUI::CXUI_Wnd* pkImage);
  // The item put into the letter being written, drawn at the window while
  // it still lies where it was put: the window keeps its number, 0 without
  // it, and its marks follow it.
  static void DisplayMailSrcIcon(XUI::CXUI_Wnd* pkWnd);
  // An item slot's check button: its category's counter follows the check.
  static void CheckMassItem(XUI::CXUI_Wnd* pkButton);
  // A category tab: its page shown and refreshed, the others hidden.
  static void CategoryBtnInit(XUI::CXUI_Wnd* pkButton);
  static int32_t CheckedMailCount(XUI::CXUI_Wnd* pkPost);
  static void InitMailUI(XUI::CXUI_Wnd* pkPost);
  static void ReqMailRecv();
  static void GetAnnexAll();
};
