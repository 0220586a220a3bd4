-- The special unlock of the demo (xml/UI/SpecialUnlock.xml): Z opens the
-- working slots of the unlock charm and the sealed blade; the window, its
-- holder, its animation and its request are the client's own; the demo's
-- log is told what the window says.

-- Z opens the working slots and closes them with the window.
function Demo01_SpecialUnlock(world, pressed)
  if not pressed then return true end
  if IsVisible("InvUnlockWork") then
    if IsVisible("SFRM_SPECIAL_UNLOCK") then OnCloseSpecialUnlockUI(GetUIWnd("SFRM_SPECIAL_UNLOCK")) end
    CloseUI("InvUnlockWork")
    ODS("[Demo] the special unlock's slots close\n", false, 0)
  else
    ActivateUI("InvUnlockWork", false, nil)
    ODS("[Demo] the special unlock's slots open\n", false, 0)
  end
  return true
end

-- A right click on a working slot uses its item as the bag view's slot
-- would, the view turned to the item's bag.
function Demo_UseUnlockSlot(slot, use, bag)
  ChangeInvViewGroup(bag)
  ODS("[Demo] the special unlock's slot uses the item of bag " .. bag .. "\n", false, 0)
  slot:GetParent():GetControl(use):IconDoAction()
end

local Demo_UnlockShown = {}

-- Tells the log when the window's model line, its shadow text or its
-- button's caption changes.
function Demo_UnlockTick(window)
  for _, id in ipairs({"FRM_UIMODEL", "SFRM_SHADOW", "BTN_TRY_REFINE"}) do
    local text = window:GetControl(id):GetStaticText():GetStr()
    if text ~= Demo_UnlockShown[id] then
      Demo_UnlockShown[id] = text
      ODS("[Demo] the special unlock window shows " .. id .. ": " .. text .. "\n", false, 0)
    end
  end
end
