-- The redice of the demo (xml/UI/Redice.xml): numpad 4 opens the working
-- slots of the redice stones and of Pip's whistle (workslots.lua) and the
-- cursor that carries the whistle; the window, its animation, its request
-- and its answer are the client's own; the demo's log is told what the
-- window says.

-- Numpad 4 opens the working slots and closes them with the window.
function Demo01_Redice(world, pressed)
  if not pressed then return true end
  if IsVisible("InvRediceWork") then
    if IsVisible("SFRM_REDICE_ITEM") then OnCloseRediceOption() end
    CloseUI("InvRediceWork")
    ODS("[Demo] the redice's slots close\n", false, 0)
  else
    ActivateUI("InvRediceWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the redice's slots open\n", false, 0)
  end
  return true
end

function Demo_RediceTick(window)
  Demo_TellTexts(window, "redice", {"SFRM_NEED", "SFRM_ATTR_LEFT0", "SFRM_ATTR_RIGHT0", "BTN_OK"})
end
