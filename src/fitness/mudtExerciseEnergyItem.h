#pragma once

#include <QString>
#include <memory>

// One exercise of the energy catalogue, and whether and how often a client
// does it each week.
struct mudtExerciseEnergyItem {
  qint32 ExerciseID = 0;  // ExerciseEnergyNeeds.ExerciseEnergyID
  QString ExerciseName;
  double CaloriesPerHour = 0;  // kcal per hour and per pound of body weight
  bool Selected = false;       // one of the client's weekly exercises
  double Duration = 0;         // minutes each time
  double Frequency = 0;        // times per week

  std::shared_ptr<mudtExerciseEnergyItem> Clone() const { return std::make_shared<mudtExerciseEnergyItem>(*this); }
};
