#pragma once
// The invite list of the expedition window: the invitable players drawn,
// at most fifty, and one invitation for the ticked rows.
class lwUIWnd;

void UpdateExpeditionUserList(lwUIWnd kWindow);
// Players invited less than fifteen seconds ago are left out.
void SendInviteFromList(lwUIWnd kWindow);
