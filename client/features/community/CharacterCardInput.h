#pragma once
// The typed input of a character card: the age and the comment checked as
// they are typed, and the whole card checked and sent once the player
// confirms it.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Edit;
class CXUI_Wnd;
}  // namespace XUI

class CharacterCardInput {
 public:
  static constexpr int32_t kAgeField = 1;
  static constexpr int32_t kCommentField = 7;
  // The uses of the card items: creating a card, changing it.
  static constexpr int32_t kCreateUseType = 31;
  static constexpr int32_t kChangeUseType = 32;

  // A refused input empties the edit and tells why; an accepted one is
  // copied to the card's field (not from the match search's age box).
  static void UpdateEditInputInfo(XUI::CXUI_Edit& kEdit, int32_t iField);
  // The button's card frame holds the entry: a missing field is named, a
  // complete card goes to a yes/no box and the frame closes.
  static void SaveCardEditInfo(const XUI::CXUI_Wnd& kButton);
  // True, the edit emptied and the player told, for a comment with a
  // blocked word or a character a comment may not hold.
  static bool RefuseComment(XUI::CXUI_Edit& kEdit);
  // The typed age; 0 for anything but one to three digits.
  static int32_t TypedAge(const std::wstring& kText);
  // A card request goes out only on the player's yes to the question.
  static void AskToSend(const std::wstring& kQuestion, Kt::Stream& kPacket);
};
