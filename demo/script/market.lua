-- The demo's open market: W asks to enter the market (CallOpenMarket,
-- 16158); the server's answer opens the market window, which asks for the
-- player's own shop (16134) and the list of shops (16165) and shows the
-- empty list's page. W again leaves the market (16160) and closes the
-- window.
--
-- The market opens only on a market ground (attribute 16): the meadow
-- carries it while the player asks at its stalls, and the ground before is
-- put back at once, as the answer opens the window wherever the player is.

local Demo_MarketGround = 0x10

local function Demo_HasMarketGround(ground)
  return math.floor(ground / Demo_MarketGround) % 2 == 1
end

function Demo_EnterMarket(world)
  local ground = world:GetAttr()
  if not Demo_HasMarketGround(ground) then world:SetAttr(ground + Demo_MarketGround) end
  CallOpenMarket()
  world:SetAttr(ground)
  ODS("[Demo] the market is asked for\n", false, 0)
end

function Demo_LeaveMarket()
  OutOpenMarket()
  CloseUI("FRM_AUCTION_MAIN")
  ODS("[Demo] the market window closes\n", false, 0)
end

-- The shop list's page text; a change is told.
Demo_MarketPageShown = nil

function Demo_ShowMarketPage(page)
  DrawShopPageInfo(page)
  local shown = page:GetStaticText():GetStr()
  if shown ~= Demo_MarketPageShown then
    Demo_MarketPageShown = shown
    ODS("[Demo] the market shows the shops " .. shown .. "\n", false, 0)
  end
end
