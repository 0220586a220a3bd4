-- The demo's actions: each runs while its update answers true.

function Act_Idle_OnEnter(actor, action)
  return true
end

function Act_Idle_OnUpdate(actor, accumTime, frameTime, action)
  return true
end

function Act_Run_OnEnter(actor, action)
  return true
end

function Act_Run_OnUpdate(actor, accumTime, frameTime, action)
  return true
end
