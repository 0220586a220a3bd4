-- The shelf of items to use (xml/UI/UseShelf.xml): Delete opens and closes
-- it; the cursor comes with it for the windows its items open.

function Demo01_UseShelf(world, pressed)
  Demo_ToggleWorkingSlots(pressed, "InvUseShelf", "shelf")
  if pressed and IsVisible("InvUseShelf") and not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  return true
end
