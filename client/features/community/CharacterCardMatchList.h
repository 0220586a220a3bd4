#pragma once
// The match search's result list: the hovered and the selected player's
// marks, the selection handed to the talk button and the talk it opens,
// and the search fields filled from the own card.
namespace XUI {
class CXUI_Wnd;
}

class CharacterCardMatchList {
 public:
  // Marks of an item: not selected, hovered, selected.
  static constexpr int kNormalCell = 1;
  static constexpr int kHoverCell = 2;
  static constexpr int kSelectedCell = 3;

  static void OnClickSelectMatchUser(XUI::CXUI_Wnd& kItem);
  static void OnOverSelectMatchUser(XUI::CXUI_Wnd& kItem);
  // The talk button: the selection is dropped and a conversation with the
  // selected player opened.
  static void OnClickManToManTalk(XUI::CXUI_Wnd& kTalk);
  // The opposite sex, the own age and region with a card; empty fields
  // without one.
  static void MatchDefaultInfo(XUI::CXUI_Wnd& kSearch);
};
