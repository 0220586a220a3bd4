-- The card fitting of the demo (xml/UI/CardFitting.xml): Page Up opens the
-- working slot of the fern card and closes it again, with the card window.
-- The card's use opens the window; a listed item's Fit asks in the yes/no
-- box, and the window's title, rate and insurance are told when they
-- change.

function Demo01_CardFit(world, pressed)
  if not pressed then return true end
  if IsVisible("InvCardFitWork") then CloseUI("SFRM_MONSTER_CARD") end
  return Demo_ToggleWorkingSlots(pressed, "InvCardFitWork", "card fitting's slot")
end

-- A listed item's Fit: the question is told by the box itself.
function Demo_CardFitAsk(entry)
  ODS("[Demo] the card fitting asks for " .. entry:GetControl("SFRM_ITEM_NAME"):GetStaticText():GetStr() .. "\n",
      false, 0)
  ItemSocketSystemProcessRequest(entry)
end

Demo_CardFitShown = nil

function Demo_CardFitTick(window)
  local title = window:GetControl("SFRM_TITLE_VIEW"):GetStaticText():GetStr()
  local insurance = window:GetControl("SFRM_INSURANCE")
  local shown = title .. ": " .. window:GetControl("SFRM_AUBOX"):GetStaticText():GetStr() .. ", " ..
      insurance:GetStaticText():GetStr() .. " x" .. insurance:GetControl("FRM_NUM_BG"):GetStaticText():GetStr()
  if shown ~= Demo_CardFitShown then
    Demo_CardFitShown = shown
    ODS("[Demo] the card window shows " .. shown .. "\n", false, 0)
  end
end
