-- The soul transfer of the demo (xml/UI/SoulTransfer.xml): \ opens the
-- window in extract mode with the working slot of the soul blade; the
-- window's checks, bar and request are the client's own, the demo's log is
-- told what it shows.

-- The transfer opens the bag beside it; it closes the bag again unless the
-- bag was open before.
local Demo_SoulTransferOpenedBag = false

function Demo01_SoulTransfer(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_SOULABIL_TRANSFER") then
    CloseUI("SFRM_SOULABIL_TRANSFER")
    CloseUI("InvSoulWork")
    if Demo_SoulTransferOpenedBag then CloseUI("Inv") end
    Demo_SoulTransferOpenedBag = false
    ODS("[Demo] the soul transfer window closes\n", false, 0)
  else
    Demo_SoulTransferOpenedBag = not IsVisible("Inv")
    CallSoulTransferUI(false)
    ActivateUI("InvSoulWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the soul transfer window opens\n", false, 0)
  end
  return true
end

-- Mode: the open window turns to the other mode with its slots emptied.
function Demo_ToggleSoulTransferMode()
  local insert = not IsSoulInsertUI()
  CallSoulTransferUI(insert)
  ODS("[Demo] the soul transfer window turns to " .. (insert and "insert" or "extract") .. " mode\n", false, 0)
end

-- Start: the checks tell what is missing; passed, the 4 s bar starts.
function Demo_StartSoulTransfer()
  if CanStartSoulTransProgress() then
    StartSoulTransProgress(4.0)
    ODS("[Demo] the soul transfer starts\n", false, 0)
  end
end

local Demo_SoulSlotsShown = {}

-- Tells the log the start button's caption and when the resource or the
-- result slot's item shows or goes.
function Demo_SoulTransferTick(window)
  Demo_TellTexts(window, "soul transfer", {"BTN_PROCESS_START"})
  local frame = window:GetControl("FRM_MAIN_FRAME")
  for id, what in pairs({FRM_RESOURCE_ANI = "resource", FRM_RESULT_ANI = "result item"}) do
    local shown = frame:GetControl(id):IsVisible()
    if shown ~= (Demo_SoulSlotsShown[id] or false) then
      Demo_SoulSlotsShown[id] = shown
      ODS("[Demo] the soul transfer window " .. (shown and "shows" or "hides") .. " its " .. what .. "\n", false, 0)
    end
  end
end
