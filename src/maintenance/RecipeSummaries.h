#pragma once

#include "framework/Database.h"

#include <QString>
#include <QStringList>

class clsDatabase;

// Re-totals the summary foods of user recipes from their ingredients, as the
// recipe window totals them (clsRecipeSummary).
namespace RecipeSummaries {

// Every recipe of RecipeFoods in turn. Answers one line per recipe that
// could not be totalled, naming it; the others are written (and written
// set) where their summary food does not hold the totals yet. Raises only
// when the recipes cannot be read.
QStringList VerifyRecipeFoodSummaries(clsDatabase& database, bool* written = nullptr);
// The recipe of the record set's current RecipeFoods row: empty when it was
// totalled or has nothing to total (no ingredient with a food: its summary
// food stays as it is), otherwise the line naming it. A recipe of 0
// servings is totalled as one serving. Raises nothing.
QString VerifyRecipeFoodSummary(clsDatabase& database, const RecordSet& recipe, bool* written = nullptr);

}  // namespace RecipeSummaries
