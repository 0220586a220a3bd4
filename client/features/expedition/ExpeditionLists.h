#pragma once
// The invite list of the expedition window: the invitable players drawn,
// at most fifty, and one invitation for the ticked rows.
#include <cstdint>
#include <string>

class lwUIWnd;

// The image cell of the key-item mark of a player without the key item.
constexpr int32_t kNoKeyItemCell = 2;

// A name as every expedition list shows it: its first ten characters and
// "..." when longer.
std::wstring ExpeditionNameText(const std::wstring& kName);

void UpdateExpeditionUserList(lwUIWnd kWindow);
// Players invited less than fifteen seconds ago are left out.
void SendInviteFromList(lwUIWnd kWindow);
