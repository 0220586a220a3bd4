#include "client/features/trade/UIShopPort.h"

#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdVendor.h"
#include "client/uiscript/UIFeaturePorts.h"

void UIShopPort::Install() {
  static UIShopPort s_kPort;
  FeaturePorts().shops = &s_kPort;
}

void UIShopPort::ReqTakeLetterContents(int32_t letter, bool all) { QdMailMgr::Instance().TakeAnnex(letter, all); }

void UIShopPort::ReqTakeMarkedLetters() { QdMailMgr::Instance().TakeCheckedAnnex(); }

void UIShopPort::ReqDeleteMarkedLetters() { QdMailMgr::Instance().DeleteCheckedMail(); }

void UIShopPort::ReqLetterCommand4(int32_t letter) { QdMailMgr::Instance().ReturnMail(letter); }

void UIShopPort::ReqDeleteLetter(int32_t letter) { QdMailMgr::Instance().DeleteMail(letter); }

void UIShopPort::RevertMarketGrade() { QdMarket::Instance().RevertMarketGrade(); }

void UIShopPort::RequestVendorExit() { QdVendor::Instance().Close(); }
