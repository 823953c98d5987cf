#pragma once

#include <QDateTime>

class clsDatabase;
class clsExerciseEnergyList;
class clsUser;

// Storing the diet wizard's client.
namespace DietWizardSave {

// Stores the client, its weekly exercises (the selected items of the list)
// and the day's body-composition entry in one nested transaction of db
// (the database the list was made with): all of it commits or none of it. A client never stored
// (UserID -1) is inserted and takes the identifier the insert gave.
//
// The day's entry is the client's entry dated on now's day, or a new one.
// An entry measured by skinfolds keeps its method, sites and body-fat
// percentage and takes the client's weight; any other becomes a percentage
// entry (method 4) when the client has a body-fat percentage, else a
// weight-only entry (method 5), with the client's weight and no sites.
//
// A failure rolls everything back, leaves the client's identifier as it
// was and is raised.
void StoreClient(clsDatabase& db, clsUser& client, clsExerciseEnergyList& exercises, const QDateTime& now);

}  // namespace DietWizardSave
