#pragma once
// The local player's unit, or null before there is one.
class CUnit;

CUnit* LocalPlayerUnit();
