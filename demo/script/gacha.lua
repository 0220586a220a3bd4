-- The demo's in-game gacha (xml/UI/Gacha.xml): F7 asks the server for its
-- list (ReqIGGachaList), whose answer opens the window; its button draws
-- once for cash. The server's answer names the item earned: it shows in
-- the window's icon; the earning notice tells it too. F7 again closes the
-- window.

function Demo_GachaOpened(gacha)
  ODS("[Demo] the in-game gacha opens\n", false, 0)
end

function Demo_GachaDrawForCash()
  if SendUseCashIGGacha(1) then
    ODS("[Demo] the gacha draws for cash\n", false, 0)
  else
    ODS("[Demo] the gacha's draw needs more cash\n", false, 0)
  end
end

local Demo_GachaNewsTold = nil

-- The earning notice tells each text once.
function Demo_GachaNewsShown(notice)
  local told = notice:GetStaticText():GetStr()
  if told == "" or told == Demo_GachaNewsTold then return end
  Demo_GachaNewsTold = told
  ODS("[Demo] the gacha news: " .. told .. "\n", false, 0)
end

-- The earned item's number stands in the window's icon (0 for a failed draw).
function ArrivedEarnPacketIGGacha()
  local gacha = GetUIWnd("SFRM_INGAME_GACHA")
  if gacha:IsNil() then return end
  local icon = gacha:GetControl("ICON")
  local item = icon:GetCustomDataAsInt()
  if item == 0 then return end
  SetSimpleItemIcon(icon, item)
  ODS("[Demo] the gacha gives item " .. item .. "\n", false, 0)
end
