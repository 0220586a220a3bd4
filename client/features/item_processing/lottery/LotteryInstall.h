#pragma once
// Joins the item lottery to the client: its window's script class, the
// icon drop's material slot and the count dialog's confirmation.
void InstallLottery();
