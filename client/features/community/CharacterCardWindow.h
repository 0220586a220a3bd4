#pragma once
// The card pages of the character windows: the player's own card in
// "CharInfo", another player's in "SFRM_OTHER_CharInfo", and the match
// search results of the own window.
#include <cstdint>
#include <vector>

struct SCharacterCard;
struct SMatchUserInfo;
namespace XUI {
class CXUI_Wnd;
}

// What the card's action button does, kept as its custom data for the
// button's script.
enum ECardAction : int32_t { CARD_ACTION_HELP = 1, CARD_ACTION_RECOMMEND = 2, CARD_ACTION_OPEN_STATE = 3 };

// Shows the card on its owner's page; without a card the page shows the
// no-card picture and a help button.
void ShowCharacterCard(const SCharacterCard& kCard, bool bHasCard);
// The stand-alone card window over the own card while the player enters a
// new card (use type 31) or changes it (32) with the item's background;
// any other use opens nothing.
void ShowCharacterCardEntry(int32_t iUseType, int32_t iBgNo);
// Every picked value of the input frame back to its prompt, the typed
// age and comment emptied.
void ResetCardEditFrame(XUI::CXUI_Wnd& kEditFrame);
// The local player's card with the player's card flag; nothing without a
// player.
void SetMyCharacterCard();
// Best match first; an empty result tells the player nobody was found.
void FillMatchUserList(std::vector<SMatchUserInfo> kEntries);
