#include "wizard/DietWizardSave.h"

#include "clients/clsUser.h"
#include "data/clsBodyCompositions.h"
#include "data/clsDatabase.h"
#include "fitness/clsExerciseEnergyList.h"

namespace DietWizardSave {

namespace {

using basMain::SiteMethodEnum;

bool MeasuredBySkinfolds(SiteMethodEnum method) {
  return method != SiteMethodEnum::PercentEntered && method != SiteMethodEnum::WeightOnly;
}

void RecordDay(clsDatabase& db, const clsUser& client, const QDateTime& now) {
  clsBodyCompositions entries(db);
  entries.GetBodyCompositions(client.UserID, false);
  const NullableDate day(now);
  const clsBodyCompositionRef today = entries.Item(day);
  const double weight = client.Weight();
  if (today && MeasuredBySkinfolds(today->SiteMethod)) {
    // A measurement taken today stays what it is; only the weight is the
    // one just typed.
    const clsBodyComposition& e = *today;
    entries.Edit(day, e.SiteMethod, e.Abdomen, e.Bicep, e.BodyFatPct, e.Chest, e.IliacCrest, e.Kidney, e.MedialCalf,
                 e.Subscapula, e.Supraillium, e.Thigh, e.Tricep, weight, e.BodyCompositionID);
    return;
  }
  const double fat = client.BodyFatPct;
  const SiteMethodEnum method = fat != 0 ? SiteMethodEnum::PercentEntered : SiteMethodEnum::WeightOnly;
  if (today) {
    entries.Edit(day, method, 0, 0, fat, 0, 0, 0, 0, 0, 0, 0, 0, weight, today->BodyCompositionID);
  } else {
    entries.Add(client.UserID, day, method, 0, 0, fat, 0, 0, 0, 0, 0, 0, 0, 0, weight);
  }
}

}  // namespace

void StoreClient(clsDatabase& db, clsUser& client, clsExerciseEnergyList& exercises, const QDateTime& now) {
  const qint32 storedAs = client.UserID;
  try {
    db.InTransaction([&] {
      client.Store(db);
      // A new client's exercises can be stored once the insert has given
      // the client its identifier.
      exercises.UpdateDB(client.UserID);
      RecordDay(db, client, now);
    });
  } catch (...) {
    client.UserID = storedAs;
    throw;
  }
}

}  // namespace DietWizardSave
