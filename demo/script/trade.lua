-- The demo's person-to-person trade (xml/UI/Trade.xml): F5 asks Mirelle, the
-- walker of the map, to trade (13210, her name); the map server's opening
-- (13211, through xml/Input_Remote.xml) starts the trade and shows the
-- window with the working slot of the plus stone, which is dragged onto
-- the player's half. Ready and Confirm are the window's buttons; the
-- window's tick tells the log both halves' coins and ready marks. F5 with
-- the trade open gives it up.

local Demo_TradePartner = "Mirelle"
local Demo_TradeAskPacket = 13210
local Demo_TradeConfirmPacket = 13216
-- The demo's own request: the trade is given up; the server ends it, and
-- its end closes the window.
local Demo_TradeGiveUpPacket = 13212
local Demo_TradeShown = nil

function Demo01_Trade(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_TRADE") then
    local packet = NewPacket(Demo_TradeGiveUpPacket)
    Net_Send(packet)
    DeletePacket(packet)
    ODS("[Demo] the player gives the trade up\n", false, 0)
    return true
  end
  local packet = NewPacket(Demo_TradeAskPacket)
  packet:PushWString(WideString(Demo_TradePartner))
  Net_Send(packet)
  DeletePacket(packet)
  ODS("[Demo] the player asks " .. Demo_TradePartner .. " to trade\n", false, 0)
  return true
end

function Demo_TradeOpened(packet)
  local trade = packet:PopGuid()
  local partner = packet:PopGuid()
  NewTradeStart(trade, partner)
  Demo_TradeShown = nil
  ActivateUI("SFRM_TRADE", false, nil)
  ActivateUI("InvTradeWork", false, nil)
  ODS("[Demo] the trade with " .. Demo_TradePartner .. " opens\n", false, 0)
  return true
end

function Demo_TradeReady()
  OnTradeConfirmButton(true)
  ODS("[Demo] the trade's ready is pressed\n", false, 0)
end

-- The confirmation is the window's own request: no native sends it.
function Demo_TradeConfirm()
  local packet = NewPacket(Demo_TradeConfirmPacket)
  Net_Send(packet)
  DeletePacket(packet)
  ODS("[Demo] the trade's confirm is pressed\n", false, 0)
end

-- A half's gold, silver and copper as the window shows them: typed into
-- the player's edits, written on the partner's forms.
local function Demo_TradeHalf(window, side)
  local panel = window:GetControl("SFRM_COLOR" .. side)
  local coins = {}
  for _, id in ipairs({"SFRM_GOLD", "SFRM_SILVER", "SFRM_COPER"}) do
    local form = panel:GetControl("SFRM_SDW"):GetControl(id)
    local text = side == 1 and form:GetControl("EDT_COIN"):GetEditText() or form:GetStaticText()
    coins[#coins + 1] = text:GetStr()
  end
  local ready = panel:GetControl("SFRM_CONFIRM"):IsVisible() and "ready" or "not ready"
  return table.concat(coins, " / ") .. ", " .. ready
end

function Demo_TradeTick(window)
  local shown = Demo_TradePartner .. ": " .. Demo_TradeHalf(window, 2) .. "; the player: " .. Demo_TradeHalf(window, 1)
  if shown ~= Demo_TradeShown then
    Demo_TradeShown = shown
    ODS("[Demo] the trade shows " .. shown .. "\n", false, 0)
  end
end

-- The working slot leaves with the trade's window.
function Demo_TradeWorkTick(window)
  if not IsVisible("SFRM_TRADE") then
    CloseUI("InvTradeWork")
    ODS("[Demo] the trade is over\n", false, 0)
  end
end
