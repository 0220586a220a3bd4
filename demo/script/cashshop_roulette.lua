-- The cash shop gacha's roulette (xml/UI/CashShopRoulette.xml): the roll
-- button of the shop's gacha spends a coin; the server's roulette opens
-- the roulette window, whose mark turns once round the ten cells (two
-- rows of five) and on to the drawn item's cell, a cell a tick. Once it
-- stands, the reload button rolls again while a reload is left and the
-- take button asks for the drawn item.

Demo_RouletteStep = -1
Demo_RouletteStop = -1

function Demo_RollCashShopGacha()
  if ReqStartCSGachaRoulette() then
    ODS("[Demo] the gacha roll spends a coin\n", false, 0)
  end
end

-- A reload fills the cells anew: those of the last roulette are emptied
-- first.
function CallRoulette()
  local frame = ActivateUI("FRM_ROULETTE", false, nil)
  for i = 0, 9 do
    local cell = frame:GetControl("ICN_ROULETTE_ITEM" .. i)
    cell:ClearCustomData()
    cell:SetStaticText("")
    DrawIconToItemNo(cell, 0, 1.0, Point2F(0.5, 0.5))
  end
  return true
end

function Roulette_SetResultIdx(cell)
  Demo_RouletteStep = 0
  Demo_RouletteStop = 10 + cell
  ODS("[Demo] the roulette turns towards cell " .. cell .. "\n", false, 0)
end

function Roulette_StartBtnDisable(disabled)
end

function Demo_TurnRoulette(frame)
  if Demo_RouletteStep < 0 then return end
  local cell = Demo_RouletteStep % 10
  frame:GetControl("FRM_ROULETTE_MARK"):SetLocation(Point2(20 + 56 * (cell % 5), 78 + 64 * math.floor(cell / 5)))
  if Demo_RouletteStep < Demo_RouletteStop then
    Demo_RouletteStep = Demo_RouletteStep + 1
    return
  end
  Demo_RouletteStep = -1
  local coins = frame:GetControl("FRM_COIN_CNT")
  UpdateCSGachaCoinCnt(coins)
  -- The cell holds the roulette's 24-byte item, its number first.
  local item = frame:GetControl("ICN_ROULETTE_ITEM" .. cell):GetCustomDataAsPacket():PopInt()
  ODS("[Demo] the roulette stops on cell " .. cell .. ": item " .. item .. ", " ..
      GetCSGachaRemainReloadCnt() .. " reloads, " .. coins:GetStaticText():GetStr() .. " coins left\n", false, 0)
end

function Demo_ReloadRoulette()
  if Demo_RouletteStep >= 0 then return end
  if not DecCSGachaRemainReloadCnt() then
    ODS("[Demo] the roulette has no reload left\n", false, 0)
    return
  end
  ReqReloadCSGachaRoulette()
  ODS("[Demo] the roulette is reloaded\n", false, 0)
end

function Demo_TakeRouletteItem()
  if Demo_RouletteStep >= 0 then return end
  ReqGetCSGachaResultItem()
  ODS("[Demo] the roulette's item is asked for\n", false, 0)
end
