-- The shelf of items to use (xml/UI/UseShelf.xml): Delete opens and closes
-- it; the cursor comes with it for the windows its items open. End
-- memorizes the player's place for the memory card on the shelf.

function Demo01_UseShelf(world, pressed)
  Demo_ToggleWorkingSlots(pressed, "InvUseShelf", "shelf")
  if pressed and IsVisible("InvUseShelf") and not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  return true
end

function Demo01_Memorize(world, pressed)
  if not pressed then return true end
  SendRegMemPortalReq()
  ODS("[Demo] the player memorizes the place\n", false, 0)
  return true
end
