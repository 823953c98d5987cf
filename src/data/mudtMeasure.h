#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

// One household measure of a food (or of the catalogue, GramWeight 0).
struct mudtMeasure {
  qint64 MeasureID = 0;
  QString Description;
  double GramWeight = 0;  // grams of the food in one such measure
};

using mudtMeasureRef = std::shared_ptr<mudtMeasure>;
