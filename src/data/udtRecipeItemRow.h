#pragma once

#include <QString>
#include <QtGlobal>

// One ingredient of a recipe as the recipe window hands it over for saving:
// the food, one unit of the chosen measure and how many units the whole
// recipe takes.
struct udtRecipeItemRow {
  qint64 FoodID = 0;
  double GramWeight = 0;  // grams in one unit of the measure
  QString Measure;
  double NumberOfServings = 0;  // units in the whole recipe
};
