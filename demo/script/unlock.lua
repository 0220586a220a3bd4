-- The special unlock of the demo (xml/UI/ItemUnlock.xml): ] opens the
-- working slots of the unlock charm and the sealed blade (workslots.lua);
-- the window, its holder, its animation and its request are the client's
-- own; the demo's log is told what the window says.

-- ] opens the working slots and closes them with the window.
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

function Demo_UnlockTick(window)
  Demo_TellTexts(window, "special unlock", {"FRM_UIMODEL", "SFRM_SHADOW", "BTN_TRY_REFINE"})
end
