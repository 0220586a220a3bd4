-- The demo's pet window (the pet page of xml/UI/CharInfo.xml): the 5 key
-- shows it as the game's pet key does (CallPetUI: the character window
-- turns to the page, filled from the pet of the player's pet slot, Pip, not
-- summoned, so the page reads its item) and hides the page again. Grow asks
-- the server to change the pet (19101, the pet slot, change kind 1, no
-- change item); the server's item change of the pet slot changes the pet
-- item in place, which the page is refilled from until it shows the
-- change. The character window's tick tells the log what the page shows.

local Demo_PetChangeKind = 1
local Demo_PetShown = nil
local Demo_PetGrowing = false

function Demo01_Pet(world, pressed)
  if not pressed then return true end
  local window = GetUIWnd("CharInfo")
  if window:IsNil() then return true end
  local page = window:GetControl("FRM_PET_INFO")
  Demo_PetShown = nil
  Demo_PetGrowing = false
  if page:IsVisible() then
    -- Only the page hides: the demo keeps the character window open for C.
    page:Visible(false)
    ODS("[Demo] the pet window closes\n", false, 0)
  else
    CallPetUI()
    ODS("[Demo] the pet window opens\n", false, 0)
  end
  return true
end

function Demo_PetGrow()
  Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET(Demo_PetChangeKind, false)
  Demo_PetGrowing = true
  ODS("[Demo] the pet's grow is pressed\n", false, 0)
end

local function Demo_PetText(page, id)
  return page:GetControl(id):GetStaticText():GetStr()
end

function Demo_PetPageTick(window)
  local page = window:GetControl("FRM_PET_INFO")
  if page:IsNil() or not page:IsVisible() then return end
  if Demo_PetGrowing then SetPetInfoToUI(page, GUID("")) end
  local shown = Demo_PetText(page, "SFRM_NAME_SHADOW") .. ", " .. Demo_PetText(page, "FRM_LV_TEXT") .. ", " ..
                Demo_PetText(page, "SFRM_TYPE_SHADOW") .. ", " .. Demo_PetText(page, "SFRM_USE_SHADOW")
  if shown ~= Demo_PetShown then
    Demo_PetGrowing = false
    Demo_PetShown = shown
    ODS("[Demo] the pet window shows " .. shown .. "\n", false, 0)
  end
end
