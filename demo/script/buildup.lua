-- The rarity build-up of the demo (xml/UI/RarityBuildUp.xml): the rarity
-- choice (Scroll Lock, script/rarity.lua) opens the window beside its
-- working slot. A tick of a line's check button enables Build up while a
-- line is ticked; Build up checks the window and starts, and the manager's
-- tick sends the requests after its wait. The window's idle line, each
-- line's option and what is ticked are told when they change.

-- How long the raised amounts stay on show, in seconds.
local BUILDUP_SHOWN = 1.0

function Demo_OpenRarityBuildUp()
  CloseUI("ITEM_RARITY_UPGRADE_SELECT")
  CallItemBuildUpUI()
  GetUIWnd("SFRM_ITEM_RARITY_BUILDUP"):SetCustomDataAsFloat(BUILDUP_SHOWN)
  Clear_RarityBuildUp()
  ActivateUI("InvBuildUpWork", false, nil)
  if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  Demo_BuildUpShown = nil
  ODS("[Demo] the build-up window opens\n", false, 0)
end

function Demo_CloseBuildUp()
  if not IsVisible("SFRM_ITEM_RARITY_BUILDUP") then return end
  Clear_RarityBuildUp()
  CloseUI("SFRM_ITEM_RARITY_BUILDUP")
  CloseUI("InvBuildUpWork")
  ODS("[Demo] the build-up window closes\n", false, 0)
end

function Demo_BuildUpTicked(check)
  CheckUI_RarityBuildUp(check)
  ODS("[Demo] the build-up line " .. string.sub(check:GetID():GetStr(), -1) .. " is ticked\n", false, 0)
end

-- What is missing is said by the check; else the wait begins.
function Demo_BuildUp()
  if Start_RarityBuildUp() then
    ODS("[Demo] the build-up starts\n", false, 0)
  else
    ODS("[Demo] the build-up is refused\n", false, 0)
  end
end

Demo_BuildUpShown = nil

function Demo_BuildUpTick(window)
  OnTick_RarityBuildUp()
  local shown = window:GetControl("IMG_SOUL_BG"):GetControl("TEXT"):GetStaticText():GetStr()
  for n = 0, 3 do
    local option = window:GetControl("SFRM_OPTION" .. n)
    local name = option:GetControl("OPTION_NAME")
    if name:IsVisible() then
      shown = shown .. " | line " .. n .. ": " .. name:GetStaticText():GetStr()
      for r = 0, 3 do
        local row = option:GetControl("OPTION_TEXT" .. r)
        if row:IsVisible() then shown = shown .. " / " .. row:GetStaticText():GetStr() end
      end
    end
  end
  shown = string.gsub(string.gsub(shown, "{C=[^}]*}", ""), "\n", " ")
  if shown ~= Demo_BuildUpShown then
    Demo_BuildUpShown = shown
    ODS("[Demo] the build-up window shows " .. shown .. "\n", false, 0)
  end
end
