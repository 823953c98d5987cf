#include "data/clsDatabase.h"

#include "core/Universals.h"
#include "core/VarTypes.h"
#include "core/Variant.h"
#include "practice/clsInvoiceReceipt.h"

// A client's payments (table Transactions), each with the parts of it
// allocated to invoice items (InvoiceReceipt). Allocations are only written
// with their receipt and deleted with it, and only as PracticeRules allows:
// to the client's own items, never more than the receipt nor more than an
// item has outstanding (or, for a refund, has been paid).

qint32 clsDatabase::TransactionAdd(qint32 userId, const NullableDate& receiptDate, basMain::ReceiptTypeEnum receiptType,
                                   const QString& description, const Currency& amount,
                                   const std::vector<std::shared_ptr<clsInvoiceReceipt>>& allocations) {
  // A refund is entered as a positive amount and stored as money paid out,
  // and so are its allocations: it lowers what the items count as paid.
  const qint64 sign = receiptType == basMain::ReceiptTypeEnum::Refund ? -1 : 1;
  const Currency stored{sign * amount.mTenThousandths};
  // Refused before anything is written, so a caller's open transaction stays as it was.
  PracticeRules::CheckReceipt(receiptType, amount, allocations, InvoiceItemBalances(userId));
  qint32 transactionId = 0;
  InTransaction([&] {
    Database& db = Db();
    // The memo is the user's text: bound, never part of the statement.
    ExecuteBound(QStringLiteral("INSERT INTO Transactions (UserID, TransactionDate, ReceiptType, Description, Amount) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {userId, Universals::TrimTime(receiptDate).SQLDateTime(), qint64(receiptType), description,
                  Variant::From(stored)});
    SqlErrorCheck(true);
    transactionId = InsertIdentityInt32(QStringLiteral("Transactions"));
    for (const std::shared_ptr<clsInvoiceReceipt>& allocation : allocations) {
      if (!allocation) continue;
      db.SQLExecute(Universals::JoinToString("INSERT INTO InvoiceReceipt (InvoiceItemID, TransactionID, Amount) ",
                                             "VALUES(", allocation->InvoiceItemID, ", ", transactionId, ", ",
                                             Currency{sign * allocation->Amount.mTenThousandths}, ")"));
      SqlErrorCheck(true);
    }
    CommitSqlExecute();
  });
  return transactionId;
}

void clsDatabase::TransactionDelete(qint32 transactionId) {
  const QString id = VarTypes::ToStringCode(transactionId);
  // Refused before anything is deleted when a refund rests on this payment.
  const RecordSetRef owner =
      SelectVerified(QStringLiteral("SELECT UserID FROM Transactions WHERE TransactionID = ") + id);
  if (owner && !owner->Eof()) {
    const qint32 userId = qint32(owner->IdxField(1).IntegerValue());
    owner->Close();
    std::map<qint32, Currency> allocated;
    const RecordSetRef rows =
        SelectVerified(QStringLiteral("SELECT InvoiceItemID, SUM(Amount) FROM InvoiceReceipt WHERE TransactionID = ") +
                       id + QStringLiteral(" GROUP BY InvoiceItemID"));
    for (; rows && !rows->Eof(); rows->MoveNext()) {
      allocated[qint32(rows->IdxField(1).IntegerValue())] = Currency::FromDouble(rows->IdxField(2).DoubleValue());
    }
    if (rows) rows->Close();
    PracticeRules::CheckReceiptDeletion(allocated, InvoiceItemBalances(userId));
  }
  InTransaction([&] {
    Database& db = Db();
    db.SQLExecute(QStringLiteral("DELETE FROM Transactions WHERE TransactionID = ") + id);
    SqlErrorCheck(true);
    db.SQLExecute(QStringLiteral("DELETE FROM InvoiceReceipt WHERE TransactionID = ") + id);
    SqlErrorCheck(true);
    CommitSqlExecute();
  });
}

RecordSetRef clsDatabase::TransactionGetList(qint32 userId) {
  return SelectVerified(QStringLiteral("SELECT * FROM Transactions WHERE UserID = ") + VarTypes::ToStringCode(userId));
}
