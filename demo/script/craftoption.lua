-- The craft option changer of the demo (xml/UI/CraftOption.xml): [ opens
-- the working slots of the soul shards and the lucky blade (workslots.lua)
-- and the cursor that carries the blade; the window, its spin, its request
-- and its answer are the client's own; the demo's log is told what the
-- window says.

-- [ opens the working slots and closes them with the window.
function Demo01_CraftOption(world, pressed)
  if not pressed then return true end
  if IsVisible("InvCraftWork") then
    if IsVisible("SFRM_SOUL_OPTION_CHANGER") then CloseCraftOptChanger(GetUIWnd("SFRM_SOUL_OPTION_CHANGER")) end
    CloseUI("InvCraftWork")
    ODS("[Demo] the craft option changer's slots close\n", false, 0)
  else
    ActivateUI("InvCraftWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the craft option changer's slots open\n", false, 0)
  end
  return true
end

function Demo_CraftTick(window)
  Demo_TellTexts(window, "craft option changer",
                 {"SFRM_OPTION_SLOT0", "SFRM_OPTION_SLOT2", "SFRM_SOUL_TEXT", "BTN_ACTION"})
end
