#pragma once
// The kinds of item container: their inventory type, their slot counts and
// the operations a few of them change.
#include <cstdint>

#include "rules/items/QdBaseItemContainer.h"

// A kind whose usable slots are Slots, less the reduced and plus the extended
// count when Adjustable.
template <uint8_t Type, int Slots, int Limit, bool Adjustable>
class TItemContainer : public QdBaseItemContainer {
 public:
  using QdBaseItemContainer::QdBaseItemContainer;
  uint8_t InvType() const override { return Type; }
  int GetMaxIDX() const override {
    return Adjustable ? Slots - GetReducedCount() + GetExtendedCount() : Slots;
  }
  int GetLimitIDX() const override { return Limit; }
};

class QdEquipItemContainer : public TItemContainer<1, 36, 72, true> {
  using TItemContainer::TItemContainer;
};
class QdConsumeItemContainer : public TItemContainer<2, 36, 72, true> {
  using TItemContainer::TItemContainer;
};
class QdEtcItemContainer : public TItemContainer<3, 36, 72, true> {
  using TItemContainer::TItemContainer;
};
class QdCashItemContainer : public TItemContainer<4, 36, 72, true> {
  using TItemContainer::TItemContainer;
};
class QdSafeItemContainer : public TItemContainer<5, 36, 120, true> {
  using TItemContainer::TItemContainer;
};
class QdCashSafeItemContainer : public TItemContainer<6, 36, 72, false> {
  using TItemContainer::TItemContainer;
};
class QdHomeItemContainer : public TItemContainer<8, 108, 108, false> {
  using TItemContainer::TItemContainer;
};
class QdPetItemContainer : public TItemContainer<15, 18, 36, true> {
  using TItemContainer::TItemContainer;
};
class QdSafeAddItemContainer : public TItemContainer<25, 24, 0, true> {
  using TItemContainer::TItemContainer;
};

// The worn items: an item stands only at the slot of its equip position
// (equip position 10 also at slot 30).
class QdFitItemContainer : public TItemContainer<7, 32, 32, false> {
 public:
  using TItemContainer::TItemContainer;
  Kt::HRESULT CanModify(const QdItemWrapper& wrapper) const override;
};
class QdFitCashItemContainer : public QdFitItemContainer {
 public:
  using QdFitItemContainer::QdFitItemContainer;
  uint8_t InvType() const override { return 11; }
};

// Kinds that keep no items through the changing operations: they only
// describe the items that pass through them.
template <uint8_t Type, int Slots>
class TPassThroughItemContainer : public TItemContainer<Type, Slots, Slots, false> {
 public:
  using TItemContainer<Type, Slots, Slots, false>::TItemContainer;
  Kt::HRESULT WriteToPacket(Kt::Stream& stream) const override;
  Kt::HRESULT ReadFromPacket(Kt::Stream& stream) override;
  Kt::HRESULT SetItem(uint64_t cause, QdItemWrapper& wrapper, CONT_ITEM_CHANGE_EVENT& events,
                      CONT_LOG_CONT& logs) override;
  Kt::HRESULT InsertItem(uint64_t cause, QdItemWrapper& wrapper, bool, CONT_ITEM_CHANGE_EVENT& events,
                         CONT_LOG_CONT& logs) override {
    return SetItem(cause, wrapper, events, logs);
  }
  Kt::HRESULT CanModify(const QdItemWrapper&) const override { return 0; }
  Kt::HRESULT ModifyCount(uint64_t, const SItemCountModify&, CONT_ITEM_CHANGE_EVENT&, CONT_LOG_CONT&) override {
    return 0;
  }
  Kt::HRESULT ModifyCountByItemNo(uint64_t, int32_t, int32_t, CONT_ITEM_CHANGE_EVENT&, CONT_LOG_CONT&) override {
    return 0;
  }
  Kt::HRESULT PopItem(uint64_t, const SItemPos&, QdItemWrapper&, bool, CONT_ITEM_CHANGE_EVENT&,
                      CONT_LOG_CONT&) override {
    return 0;
  }
  Kt::HRESULT Clear() override { return 0; }
  // Both kinds answer with the user-market position.
  Kt::HRESULT FindEmptyPos(SItemPos& out) const override {
    out = SItemPos(10, 0);
    return 0;
  }
};

class QdPostItemContainer : public TPassThroughItemContainer<9, 100> {
  using TPassThroughItemContainer::TPassThroughItemContainer;
};
class QdUserMarketItemContainer : public TPassThroughItemContainer<10, 50> {
  using TPassThroughItemContainer::TPassThroughItemContainer;
};

// Rented safes: a safe with a rental expiry (seconds on the game clock's
// scale) written before its items.
class QdRentalSafeItemContainer : public QdSafeItemContainer {
 public:
  using QdSafeItemContainer::QdSafeItemContainer;
  Kt::HRESULT WriteToPacket(Kt::Stream& stream) const override;
  Kt::HRESULT ReadFromPacket(Kt::Stream& stream) override;
  void Swap(QdRentalSafeItemContainer& other);
  void SetRentalExpiry(int64_t expiry) { m_iRentalExpiry = expiry; }
  int64_t GetRentalExpiry() const { return m_iRentalExpiry; }
  // The expiry is not yet past on the game clock.
  bool IsRentalValid() const;

 private:
  int64_t m_iRentalExpiry = 0;
};

template <uint8_t Type>
class TRentalSafeItemContainer : public QdRentalSafeItemContainer {
 public:
  using QdRentalSafeItemContainer::QdRentalSafeItemContainer;
  uint8_t InvType() const override { return Type; }
};
class QdRentalSafeItemContainer_1 : public TRentalSafeItemContainer<12> {
  using TRentalSafeItemContainer::TRentalSafeItemContainer;
};
class QdRentalSafeItemContainer_2 : public TRentalSafeItemContainer<13> {
  using TRentalSafeItemContainer::TRentalSafeItemContainer;
};
class QdRentalSafeItemContainer_3 : public TRentalSafeItemContainer<14> {
  using TRentalSafeItemContainer::TRentalSafeItemContainer;
};

// Safes shared by the account: the account GUID owns the items.
class QdShareRentalSafeItemContainer : public QdRentalSafeItemContainer {
 public:
  using QdRentalSafeItemContainer::QdRentalSafeItemContainer;
  int GetMaxIDX() const override { return 12 + GetExtendedCount(); }
  int GetLimitIDX() const override { return 72; }
};

template <uint8_t Type>
class TShareRentalSafeItemContainer : public QdShareRentalSafeItemContainer {
 public:
  using QdShareRentalSafeItemContainer::QdShareRentalSafeItemContainer;
  uint8_t InvType() const override { return Type; }
};
class QdShareRentalSafeItemContainer_1 : public TShareRentalSafeItemContainer<16> {
  using TShareRentalSafeItemContainer::TShareRentalSafeItemContainer;
};
class QdShareRentalSafeItemContainer_2 : public TShareRentalSafeItemContainer<17> {
  using TShareRentalSafeItemContainer::TShareRentalSafeItemContainer;
};
class QdShareRentalSafeItemContainer_3 : public TShareRentalSafeItemContainer<18> {
  using TShareRentalSafeItemContainer::TShareRentalSafeItemContainer;
};
class QdShareRentalSafeItemContainer_4 : public TShareRentalSafeItemContainer<19> {
  using TShareRentalSafeItemContainer::TShareRentalSafeItemContainer;
};
