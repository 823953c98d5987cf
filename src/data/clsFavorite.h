#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

// One favourite food of a client: its portion and the meals it is kept for.
struct clsFavorite {
  qint32 UserID = 0;
  qint32 FoodID = 0;
  QString Name;  // the food's name as lists show it; Favorite has no such column
  double GramWeight = 0;
  QString Measure;
  bool Breakfast = false;
  bool AMSnack = false;
  bool Lunch = false;
  bool PMSnack = false;
  bool Dinner = false;
  bool EveSnack = false;
};

using clsFavoriteRef = std::shared_ptr<clsFavorite>;
