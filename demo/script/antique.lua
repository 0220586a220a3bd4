-- The antique collection of the demo (xml/UI/Antique.xml): Page Down opens
-- the guide's antique counter (a gem store of kind 6, the store kind that
-- takes the old bronze coin) beside the coin's working slot, and closes
-- them again. The coin dragged onto the window shows what it becomes, the
-- arrows walk its targets, Change asks in the yes/no box, whose yes sends
-- the change. Its Item exchange opens the guide's item exchange instead,
-- the socket card exchange (exchange kind 7) beside the socket card shards'
-- working slot; Page Down closes it. What the windows show is told when it
-- changes.

Demo_AntiqueNpc = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"
Demo_AntiqueStoreKind = 6

function Demo01_Antique(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_EXCHANGE_SOCKETCARD") then
    CloseUI("SFRM_EXCHANGE_SOCKETCARD")
    CloseUI("InvExchangeWork")
    ODS("[Demo] the item exchange closes\n", false, 0)
    return true
  end
  if IsVisible("SFRM_COLLECT_ANTIQUE") then
    CloseUI("SFRM_COLLECT_ANTIQUE")
    CloseUI("InvAntiqueWork")
    ODS("[Demo] the antique collection closes\n", false, 0)
    return true
  end
  SetGemStoreType(Demo_AntiqueStoreKind)
  ActivateUI("SFRM_COLLECT_ANTIQUE", false, nil)
  local window = GetUIWnd("SFRM_COLLECT_ANTIQUE")
  if window:IsNil() then return true end
  window:SetOwnerGuid(GUID(Demo_AntiqueNpc))
  InitCollectAntiqueWnd(window)
  ActivateUI("InvAntiqueWork", false, nil)
  if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  Demo_AntiqueShown = nil
  ODS("[Demo] the antique collection opens\n", false, 0)
  return true
end

-- The target icon's animation is the client's own; the demo has none.
function InitTargetIcnAniTime()
end

Demo_AntiqueShown = nil

-- The help text, the target and the arrows' states, on one line.
function Demo_AntiqueTick(window)
  local back = window:GetControl("SFRM_COLOR_BG")
  local up, down = back:GetControl("BTN_UP"), back:GetControl("BTN_DOWN")
  local function arrow(button)
    if not button:IsVisible() then return "hidden" end
    return button:GetEnable() and "on" or "off"
  end
  local shown = back:GetControl("FRM_HELP_TEXT"):GetStaticText():GetStr() .. " | target " ..
      window:GetControl("ICN_TARGET"):GetCustomDataAsInt() .. " | up " .. arrow(up) .. ", down " .. arrow(down)
  if shown == Demo_AntiqueShown then return end
  Demo_AntiqueShown = shown
  ODS("[Demo] the antique collection shows " .. shown .. "\n", false, 0)
end

Demo_SocketCardExchange = 7

function Demo_OpenItemExchange()
  CloseUI("SFRM_COLLECT_ANTIQUE")
  CloseUI("InvAntiqueWork")
  ActivateUI("SFRM_EXCHANGE_SOCKETCARD", false, nil)
  local window = GetUIWnd("SFRM_EXCHANGE_SOCKETCARD")
  if window:IsNil() then return end
  InitExchangeItemWnd(window)
  ActivateUI("InvExchangeWork", false, nil)
  Demo_ExchangeShown = nil
  ODS("[Demo] the item exchange opens\n", false, 0)
end

Demo_ExchangeShown = nil

-- The help text, the target and whether Trade may be pressed, on one line.
function Demo_ExchangeTick(window)
  local back = window:GetControl("SFRM_COLOR_BG")
  local shown = back:GetControl("FRM_HELP_TEXT"):GetStaticText():GetStr() .. " | target " ..
      window:GetControl("ICN_TARGET"):GetCustomDataAsInt() .. " | trade " ..
      (window:GetControl("BTN_OK"):GetEnable() and "on" or "off")
  if shown == Demo_ExchangeShown then return end
  Demo_ExchangeShown = shown
  ODS("[Demo] the item exchange shows " .. shown .. "\n", false, 0)
end
