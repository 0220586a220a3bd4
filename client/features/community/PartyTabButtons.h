#pragma once
// The party tab of the community window: its people-finder and create
// buttons read as the player is in a party or not.
class PartyTabButtons {
 public:
  static void Refresh_Part_People_FindWnd();
};
