// The checks of derived values: recipe summary foods and the clients'
// macronutrient ratios.
#include "maintenance/clsDatabaseCheck.h"

#include "clients/clsUser.h"
#include "core/Universals.h"
#include "data/BuiltInSchema.h"
#include "data/clsDatabase.h"
#include "maintenance/RecipeSummaries.h"

#include <thread>
#include <vector>

void clsDatabaseCheck::Check_VerifyRecipeSummaries() {
  // Each recipe is one statement of its own: one that cannot be totalled
  // is named and the others are still written.
  RunEntry(
      QStringLiteral("Verify Recipe Summaries"),
      [this] {
        // Nothing a total reads was written since every recipe was found as
        // it was: each would be found so again. A file without the whole
        // record totals them all.
        Database& data = *NotNil(Data().get());
        const bool recorded = BuiltInSchema::HasRecipeSummaryRecord(data);
        if (recorded && SqlGetCount(QStringLiteral("SELECT EXISTS (SELECT 1 FROM RecipeSummaryCheck)")) == 0) return;
        bool written = false;
        const QStringList failures = RecipeSummaries::VerifyRecipeFoodSummaries(Db(), &written);
        for (const QString& failure : failures) ErrorRecord(RuntimeException(-1, failure));
        // A recipe not totalled is named again at the next start, and one
        // written may change another that uses its summary food.
        if (recorded && failures.isEmpty() && !written) SqlExecute(QStringLiteral("DELETE FROM RecipeSummaryCheck;"));
      },
      EntryKind::OwnTransactions);
}

void clsDatabaseCheck::Check_RecalculateIncorrectMacronutrientRatios() {
  RunEntry(QStringLiteral("Recalculate Incorrect Macronutrient Ratios"), [this] {
    Database& data = *NotNil(Data().get());
    // Ratios a consultant set by a dietary override are theirs to keep.
    const RecordSetRef rows = data.SQLSelect(QStringLiteral(
        "select UserID from User where (User.CarbohydrateRatio + User.FatRatio + User.ProteinRatio) <> 100 and "
        "(UserOverride is null or UserOverride = 0 or UserOverride = 'false'); "));
    if (data.Error()) Universals::ThrowError(-1, QStringLiteral("Preflight failure."));
    if (!rows) return;
    // Every client is read before any is written.
    std::vector<std::shared_ptr<clsUser>> users;
    for (; !rows->Eof(); rows->MoveNext()) {
      auto user = std::make_shared<clsUser>();
      user->UserID = qint32(rows->IdxField(1).IntegerValue());
      user->Load(Db());
      users.push_back(std::move(user));
      std::this_thread::yield();
    }
    rows->Close();
    for (const std::shared_ptr<clsUser>& user : users) {
      if (user->ComputeMacroNutrientRatios(Db())) user->Store(Db());
      std::this_thread::yield();
    }
  });
}
