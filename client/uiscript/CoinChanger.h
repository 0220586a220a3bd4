#pragma once
// The coin changer window "SFRM_COIN_CHANGER": the player trades coins, the
// stacks of the coin item, for other items. In store mode its slots show the
// open store's coin goods and the ticked one is bought with coins; in coin
// making mode they show the coin-making recipes and the ticked one is made.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/uiscript/lwUIWnd.h"

class QdStore;
struct lua_State;
namespace XUI {
class CXUI_Wnd;
}

// One coin-making recipe as its slot shows it.
struct SCoinRecipe {
  int32_t needItemNo = 0;
  int32_t needCount = 0;
  int32_t resultItemNo = 0;
  int32_t resultCount = 0;
  int32_t makingNo = 0;
};

// What the coin changer asks of the parts around it: the warning lines of
// the text table (the store is the open store, UIOpenStore).
struct CoinChangerSeams {
  std::function<void(int32_t textNo)> warn;

  static CoinChangerSeams& Get();
  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};

namespace coinchanger {

constexpr int32_t kCoinItemNo = 20200188;
constexpr int32_t kPriceLabelText = 550002;
constexpr int32_t kTooFewCoinsText = 550005;

// The recipes of the last fill, by result item; the first of two recipes
// with one result stays.
std::map<int32_t, SCoinRecipe>& RecipeTable();

void FillFromStore();
void ClearSelection(XUI::CXUI_Wnd* window);
int32_t GetCoinChangerResNo(lwUIWnd window);
void SelectCoinItem(lwUIWnd button);
void SendBuyCoinItem(lwUIWnd window);
void SendCoinMaking(int32_t itemNo);

void Register(lua_State* L);

}  // namespace coinchanger
