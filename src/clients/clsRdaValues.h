#pragma once

#include <QString>

#include "app/basMain_Enums.h"

class clsUser;
class clsUserDietaryOverride;

// The reference daily values of one age group: eighteen from the group's
// RDAValues row, alcohol, caffeine and chromium from constants. For a client
// with custom targets in force thirteen of them take the client's own.
// Values are per day in the food database's units (IU, mg, mcg, g).
class clsRdaValues {
public:
  float VitaminA = 0;
  float VitaminD = 0;
  float VitaminE = 0;
  float VitaminC = 0;
  float Thiamin = 0;
  float Riboflavin = 0;
  float Niacin = 0;
  float VitaminB6 = 0;
  float Folate = 0;
  float VitaminB12 = 0;
  float Calcium = 0;
  float Phosphorus = 0;
  float Magnesium = 0;
  float Iron = 0;
  float Zinc = 0;
  float Iodine = 0;
  float Selenium = 0;
  float Potassium = 0;
  float Alcohol = 0;
  float Caffeine = 0;
  float Chromium = 0;

  static clsRdaValues NewByAgeGroup(basMain::AgeGroupEnum group);
  // The values of the client's group with the client's custom targets laid
  // over them when its UserOverride is set; no client means the current one.
  static clsRdaValues NewByUser(const clsUser* user = nullptr);
  // "Infant", "Child", "AdultMale", "AdultFemale", "Lactating"; empty for
  // any other value.
  static QString AgeGroupString(basMain::AgeGroupEnum group);
  // The food database's column of a value named as GetValueByName takes it
  // ("Calcium" or "Calc" gives "Calc"), and its unit ("IU", "mg", "mcg",
  // "g"); empty for other names.
  static QString FoodColumnOf(const QString& name);
  static QString UnitOf(const QString& name);

  // True when the client's custom targets were applied: the client has
  // UserOverride set and a row of custom values.
  bool LoadDietaryOverride(const clsUser* user);
  // Copies the thirteen custom nutrient targets, 0 included.
  void LoadDietaryOverride(const clsUserDietaryOverride& dietaryOverride);
  // The first form for the current client.
  bool LoadDietaryOverride();
  // The value by its own name or the food database's column name, letter
  // case ignored; raises -1 "Missing value: " and the name for other names.
  float GetValueByName(const QString& name) const;
  // Raises 0 "Record not found." when the database has no row for the group.
  void Load(basMain::AgeGroupEnum group);
  void LoadNonDatabaseValues(basMain::AgeGroupEnum group);
};
