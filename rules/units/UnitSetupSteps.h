#pragma once
// Steps of building a unit that several kinds share.
class CUnit;
struct SClassDefView;

// The attack entries: as many as ability 507 says (at least 1), with the
// skills of abilities 10002 to 10018 as entries 1 to 17. The entry used next
// is the kind's to set.
void FillAttackEntries(CUnit& unit);
// The class definition's abilities, then its maximum hit points when the
// unit has none, then full hit points when the unit has none.
void ApplyClassDefAbils(CUnit& unit, const SClassDefView& def);
