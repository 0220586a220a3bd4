#pragma once
// Joins the cash shop's catalogue to the client: its cash-shop types read in
// the start-up step of the cash shop's tables.
void InstallCashShop();
