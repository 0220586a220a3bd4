-- The personal shop of the demo map's second player: her title balloon
-- stands over her; a click on it asks whether to visit, and yes asks the
-- server for her shop, whose answer opens the shop window with her goods.
-- A click on a slot chooses its article, the buy button buys it: an article
-- sold by the piece through the count calculator, whose buy button sends
-- the purchase. The shop window's foot shows the player's money.

-- The meadow is a field (ground attribute 1), whose ground hides the shops'
-- title balloons as it refuses a shop's opening: while the player stands
-- at the stalls the meadow is lent the market's ground (16 alone), where
-- shops open and their balloons show. The ground before is kept and put
-- back when the player leaves the stalls.
local Demo_StallsGround = 16
local Demo_FieldGround = nil

function Demo_ToggleStalls(world)
  if Demo_FieldGround ~= nil and world:GetAttr() == Demo_StallsGround then
    world:SetAttr(Demo_FieldGround)
    Demo_FieldGround = nil
    ODS("[Demo] the player leaves the stalls\n", false, 0)
    return
  end
  Demo_FieldGround = world:GetAttr()
  world:SetAttr(Demo_StallsGround)
  ODS("[Demo] the player stands at the stalls\n", false, 0)
end

-- The trade's messages by their text number go through workslots.lua's
-- CommonMsgBoxByTextTable.

function ResetVendorSelect()
  ODS("[Demo] the shop's choice is cleared\n", false, 0)
end

function CloseVendor()
  CloseUI("SFRM_CALCULATOR")
  CloseUI("SFRM_VENDOR_INV")
end

function Demo_ChooseArticle(slot)
  if SetPrice(slot) then
    ODS("[Demo] the shop's article is chosen\n", false, 0)
  else
    ODS("[Demo] the shop's article is let go\n", false, 0)
  end
end

-- The title, the seller and the first slot's count; a change is told.
Demo_ShopShown = nil

function Demo_TellShop(window)
  local count = window:GetControl("SFRM_INV_SHADOW"):GetControl("FRM_BASKET_ICON0"):GetControl("IMG_ICON")
  count = count:GetControl("FRM_ITEM_COUNT"):GetStaticText():GetStr()
  local shown = window:GetControl("SFRM_TITLE"):GetStaticText():GetStr() .. " / " ..
                window:GetControl("FRM_INFO"):GetStaticText():GetStr() .. " / " .. count
  if shown ~= Demo_ShopShown then
    Demo_ShopShown = shown
    ODS("[Demo] the shop shows " .. shown .. "\n", false, 0)
  end
end

-- The number and what it costs; a change is told.
Demo_CalculatorShown = nil

function Demo_TellCalculator(window)
  local shadow = window:GetControl("SFRM_COLOR"):GetControl("SFRM_SDW")
  local money = shadow:GetControl("SFRM_MONEY")
  local shown = shadow:GetControl("SFRM_DIGIT"):GetStaticText():GetStr() .. " for " ..
                money:GetControl("FRM_COIN1"):GetStaticText():GetStr() .. " gold " ..
                money:GetControl("FRM_COIN2"):GetStaticText():GetStr() .. " silver " ..
                money:GetControl("FRM_COIN3"):GetStaticText():GetStr() .. " copper"
  if shown ~= Demo_CalculatorShown then
    Demo_CalculatorShown = shown
    ODS("[Demo] the calculator shows " .. shown .. "\n", false, 0)
  end
end
