-- The bag extension of the demo (xml/UI/BagExtension.xml): 4 asks to
-- extend the consumables bag; the question, the item selector and the
-- request are the client's own, the demo's log is told the choice.

-- 4 asks with the holder naming the consumables bag (kind 2); with the
-- item selector up, 4 closes it.
function Demo01_BagExtension(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_USE_CUSTOM_ITEMS_SELECTER") then
    CloseUI("SFRM_USE_CUSTOM_ITEMS_SELECTER")
    ODS("[Demo] the item selector closes\n", false, 0)
    return true
  end
  local holder = ActivateUI("FRM_DEMO_BAG_EXTEND", false, nil)
  if holder:IsNil() then return true end
  holder:SetCustomDataAsInt(2)
  ODS("[Demo] the bag extension asks for the consumables bag\n", false, 0)
  CallExtendInvMessageBox(holder)
  CloseUI("FRM_DEMO_BAG_EXTEND")
  return true
end

function Demo_BagPouchChosen(icon)
  local name = icon:GetParent():GetControl("SFRM_ITEM_NAME"):GetStaticText():GetStr()
  ODS("[Demo] the item selector chose " .. name .. "\n", false, 0)
end
