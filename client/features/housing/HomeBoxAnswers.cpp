/*
 * Hands each answer straight to the singleton or window function that does the work and keeps no
 * state of its own, so the start cost read back is whatever QdHomeListMgr holds at that moment.
 * The paired entries for the plus upgrade, the rarity upgrade and the sockets each lead to one and
 * the same window.
 */
#include "client/features/housing/HomeBoxAnswers.h"

#include "client/features/housing/HomeServiceWindows.h"
#include "client/features/housing/MyhomeChatWindows.h"
#include "client/features/housing/QdHomeListMgr.h"

int64_t HomeBoxAnswers::AuctionStartCost() { return QdHomeListMgr::Instance().GetUnregistPrice(); }

void HomeBoxAnswers::SetAuctionStartCost(int64_t cost) { QdHomeListMgr::Instance().SetUnregistPrice(cost); }

void HomeBoxAnswers::OpenHomeRepair() { HomeServiceWindows::OpenHomeRepair(); }

void HomeBoxAnswers::OpenHomePlusUpgrade() { HomeServiceWindows::OpenHomePlusUpgrade(); }

void HomeBoxAnswers::OpenHomePlusUpgradeB() { HomeServiceWindows::OpenHomePlusUpgrade(); }

void HomeBoxAnswers::OpenHomeRarityUpgradeA() { HomeServiceWindows::OpenHomeRarityUpgrade(); }

void HomeBoxAnswers::OpenHomeRarityUpgradeB() { HomeServiceWindows::OpenHomeRarityUpgrade(); }

void HomeBoxAnswers::OpenHomeSocketA() { HomeServiceWindows::OpenHomeSocketSystem(); }

void HomeBoxAnswers::OpenHomeSocketB() { HomeServiceWindows::OpenHomeSocketSystem(); }

void HomeBoxAnswers::ClearHomeChatLines() { MyhomeChatWindows::ClearMyhomeChatLines(); }

void HomeBoxAnswers::ExitHomeChat() { MyhomeChatWindows::ExitMyhomeChatRoom(); }
