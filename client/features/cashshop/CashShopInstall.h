#pragma once
// Joins the cash shop's catalogue to the client: the shop window chooses
// its categories in it, and its cash-shop types are read in the start-up
// step of the cash shop's tables.
void InstallCashShop();
