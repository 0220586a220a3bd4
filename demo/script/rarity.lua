-- The rarity windows of the demo (xml/UI/RarityUpgrade.xml): Scroll Lock
-- opens the rarity choice at the guide, and closes it with the windows it
-- opened; its buttons open the rarity upgrade beside its working slot or
-- the rarity build-up (script/buildup.lua). Upgrade checks the window and
-- asks in the confirmation box; Try starts the spin, and the window's tick
-- sends the request when it is over. What the window names and explains is
-- told when it changes.

Demo_RarityNpc = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"

function Demo01_Rarity(world, pressed)
  if not pressed then return true end
  if IsVisible("ITEM_RARITY_UPGRADE_SELECT") or IsVisible("SFRM_ITEM_RARITY_UPGRADE") or
      IsVisible("SFRM_ITEM_RARITY_BUILDUP") then
    CloseUI("ITEM_RARITY_UPGRADE_SELECT")
    Demo_CloseRarityUpgrade()
    Demo_CloseBuildUp()
    ODS("[Demo] the rarity choice closes\n", false, 0)
  else
    CallRarityUpgradeSelectUI(GUID(Demo_RarityNpc))
    ODS("[Demo] the rarity choice opens\n", false, 0)
  end
  return true
end

function Demo_OpenRarityUpgrade()
  CloseUI("ITEM_RARITY_UPGRADE_SELECT")
  local window = CallRarityUpgradeUI(GUID(Demo_RarityNpc))
  ItemRarityUpgradeWnd(window):Clear(false)
  ActivateUI("InvRarityWork", false, nil)
  if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  Demo_RarityShown = nil
  ODS("[Demo] the rarity window opens\n", false, 0)
end

function Demo_CloseRarityUpgrade()
  if not IsVisible("SFRM_ITEM_RARITY_UPGRADE") then return end
  CloseUI("SFRM_MSG_RARITY_REFINE")
  CloseUI("SFRM_ITEM_RARITY_UPGRADE")
  CloseUI("InvRarityWork")
  ODS("[Demo] the rarity window closes\n", false, 0)
end

-- Upgrade: what is missing is said; else the confirmation asks.
function Demo_RarityUpgrade(window)
  local rarity = ItemRarityUpgradeWnd(window)
  local missing = rarity:CheckOK()
  if missing ~= 0 then
    AddWarnDataTT(missing, false)
    ODS("[Demo] the rarity upgrade is refused: " .. GetTT(missing):GetStr() .. "\n", false, 0)
    return
  end
  rarity:CallComfirmMessageBox(true)
  ODS("[Demo] the rarity upgrade asks\n", false, 0)
end

-- Try: the box closes and the spin starts.
function Demo_RarityTry()
  CloseUI("SFRM_MSG_RARITY_REFINE")
  local window = GetUIWnd("SFRM_ITEM_RARITY_UPGRADE")
  if window:IsNil() then return end
  ItemRarityUpgradeWnd(window):SendReqRarityUpgrade(false)
  ODS("[Demo] the rarity upgrade spins\n", false, 0)
end

Demo_RarityShown = nil

-- The tick sends the request at the spin's end; the result's name, the
-- explanation and the price are written and told when they change.
function Demo_RarityTick(window)
  local rarity = ItemRarityUpgradeWnd(window)
  local spinning = rarity:InProgress()
  rarity:OnTick(window)
  if spinning and not rarity:InProgress() then
    ODS("[Demo] the rarity upgrade request leaves\n", false, 0)
  end
  SetExplaneText()
  local money = rarity:GetUpgradeNeedMoney()
  window:GetControl("SFRM_PRICE"):SetStaticText(money .. " copper")
  local name = window:GetControl("FRM_DEST"):GetControl("SFRM_DEST_NAME"):GetStaticText():GetStr()
  -- The explanation on one line, without its colour tags.
  local explained = window:GetControl("SFRM_SHADOW"):GetStaticText():GetStr()
  explained = string.gsub(string.gsub(explained, "{C=[^}]*}", ""), "\n", " ")
  local shown = name .. " for " .. money .. " copper: " .. explained
  if shown ~= Demo_RarityShown then
    Demo_RarityShown = shown
    ODS("[Demo] the rarity window names " .. shown .. "\n", false, 0)
  end
end
