#include "practice/PracticeRules.h"

#include "core/StringExt.h"
#include "core/VarTypes.h"

#include <algorithm>

namespace PracticeRules {

void Refuse(const QString& message) { throw Refusal(message); }

namespace {

QString Money(qint64 cents) { return VarTypes::ToStringLocale_TwoPlaces(double(cents) / 100.0); }

QString Number(qint64 value) { return VarTypes::ToStringCode(value); }

}  // namespace

qint64 Cents(const Currency& amount) {
  const qint64 tenThousandths = amount.mTenThousandths;
  return tenThousandths >= 0 ? (tenThousandths + 50) / 100 : -((-tenThousandths + 50) / 100);
}

qint64 LineCents(const Currency& ratePerSession, qint64 numberOfSessions) {
  return Cents(Currency{numberOfSessions * ratePerSession.mTenThousandths});
}

bool HasSessions(qint32 numberOfSessions) { return numberOfSessions >= 1; }

bool HasRate(const Currency& ratePerSession) { return ratePerSession.mTenThousandths > 0; }

bool MayEditClientData(qint64 accessLevel) { return accessLevel <= kOrdinaryAccessLevel; }

void CheckInvoiceItems(const std::vector<std::shared_ptr<clsInvoiceItem>>& items) {
  qint64 line = 0;
  for (const std::shared_ptr<clsInvoiceItem>& item : items) {
    if (!item) continue;
    ++line;
    if (!HasSessions(item->NumberOfSessions))
      Refuse(StringExt::MergeData(QStringLiteral("Line ^0 of the invoice needs at least 1 session."), Number(line)));
    if (!HasRate(item->RatePerSession)) {
      Refuse(StringExt::MergeData(QStringLiteral("Line ^0 of the invoice needs a rate per session above 0."),
                                  Number(line)));
    }
  }
}

void CheckReceiptAmount(const Currency& amount) {
  if (Cents(amount) <= 0) Refuse(QStringLiteral("The amount of a receipt must be above 0.00."));
}

void CheckReceiptDeletion(const std::map<qint32, Currency>& allocated, const ItemBalances& clientItems) {
  for (const auto& [itemId, amount] : allocated) {
    const auto item = clientItems.find(itemId);
    if (item == clientItems.end()) continue;  // an item of a deleted invoice
    if (Cents(Currency{item->second.Received.mTenThousandths - amount.mTenThousandths}) >= 0) continue;
    Refuse(StringExt::MergeData(QStringLiteral("This payment cannot be deleted: a refund allocated to invoice ^0, ^1 "
                                               "rests on it. Delete the refund first."),
                                Number(item->second.InvoiceNumber), item->second.Service));
  }
}

void CheckReceipt(basMain::ReceiptTypeEnum receiptType, const Currency& amount,
                  const std::vector<std::shared_ptr<clsInvoiceReceipt>>& allocations, const ItemBalances& clientItems) {
  CheckReceiptAmount(amount);
  std::map<qint32, qint64> allocatedToItem;
  qint64 total = 0;
  for (const std::shared_ptr<clsInvoiceReceipt>& allocation : allocations) {
    if (!allocation) continue;
    if (allocation->Amount.mTenThousandths < 0)
      Refuse(QStringLiteral("An amount allocated to an invoice item cannot be negative."));
    if (!clientItems.contains(allocation->InvoiceItemID)) {
      Refuse(StringExt::MergeData(QStringLiteral("Invoice item ^0 is not an invoice item of this client."),
                                  Number(allocation->InvoiceItemID)));
    }
    allocatedToItem[allocation->InvoiceItemID] += allocation->Amount.mTenThousandths;
    total += allocation->Amount.mTenThousandths;
  }
  if (Cents(Currency{total}) > Cents(amount)) {
    Refuse(StringExt::MergeData(QStringLiteral("The allocations come to ^0, more than the receipt's ^1."),
                                Money(Cents(Currency{total})), Money(Cents(amount))));
  }
  const bool refund = receiptType == basMain::ReceiptTypeEnum::Refund;
  for (const auto& [itemId, allocated] : allocatedToItem) {
    const ItemBalance& item = clientItems.at(itemId);
    const qint64 room = Cents(refund ? item.Received : item.Outstanding());
    const qint64 wanted = Cents(Currency{allocated});
    if (room > 0 && wanted <= room) continue;
    if (refund) {
      Refuse(StringExt::MergeData(QStringLiteral("Invoice item ^0 has ^1 paid on it: a refund of ^2 cannot be "
                                                 "allocated to it."),
                                  Number(itemId), Money(std::max<qint64>(room, 0)), Money(wanted)));
    }
    Refuse(StringExt::MergeData(QStringLiteral("Invoice item ^0 has ^1 outstanding: ^2 cannot be allocated to it."),
                                Number(itemId), Money(std::max<qint64>(room, 0)), Money(wanted)));
  }
}

}  // namespace PracticeRules
