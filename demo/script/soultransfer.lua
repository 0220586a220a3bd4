-- The soul transfer of the demo (xml/UI/SoulTransfer.xml): \ opens the
-- window in extract mode with the working slot of the soul blade; the
-- window's checks, bar and request are the client's own, the demo's log is
-- told what it shows.

function Demo01_SoulTransfer(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_SOULABIL_TRANSFER") then
    CloseUI("SFRM_SOULABIL_TRANSFER")
    CloseUI("InvSoulWork")
    ODS("[Demo] the soul transfer window closes\n", false, 0)
  else
    CallSoulTransferUI(false)
    ActivateUI("InvSoulWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the soul transfer window opens\n", false, 0)
  end
  return true
end

-- Start: the checks tell what is missing; passed, the 4 s bar starts.
function Demo_StartSoulTransfer()
  if CanStartSoulTransProgress() then
    StartSoulTransProgress(4.0)
    ODS("[Demo] the soul transfer starts\n", false, 0)
  end
end

local Demo_SoulResultShown = false

-- Tells the log the start button's caption and when the result slot's
-- item shows or goes.
function Demo_SoulTransferTick(window)
  Demo_TellTexts(window, "soul transfer", {"BTN_PROCESS_START"})
  local shown = window:GetControl("FRM_MAIN_FRAME"):GetControl("FRM_RESULT_ANI"):IsVisible()
  if shown ~= Demo_SoulResultShown then
    Demo_SoulResultShown = shown
    ODS("[Demo] the soul transfer window " .. (shown and "shows" or "hides") .. " its result item\n", false, 0)
  end
end
