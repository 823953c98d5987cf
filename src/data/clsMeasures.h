#pragma once

#include "core/KeyedCollection.h"
#include "data/mudtMeasure.h"
#include "framework/Database.h"

#include <QString>
#include <memory>

class clsDatabase;

// The household measures of one food, or the catalogue of generic measures,
// in load order and each under its MeasureID in the Code form ("36", "-4").
// The object is not bound to a food: operations that touch the database are
// given the food by their caller. Measures are shared: AppendMeasure keeps
// the record it is given and Item hands out the stored one.
class clsMeasures {
public:
  clsMeasures() = default;

  // Rebuilds the list from the database: the food's measures with their
  // weights, or for food 0 the catalogue (identifiers below 10000, weight 0).
  // The list is emptied first, so a failure leaves it empty or partly filled.
  void GetMeasureList(clsDatabase& database, qint32 foodID);
  // Replaces the list by one new measure.
  void SetMeasure(qint32 measureID, const QString& description, double gramWeight);
  // Rebuilds the list from the rows of the record set from its current row
  // on (MeasureID, Description, GramWeight), then closes it, also when a row
  // fails. No record set raises the nil-object error.
  void LoadMeasures(const RecordSetRef& records);
  // Deletes every stored measure row of the food (committed), then empties
  // the list whatever food it held. A failed delete leaves the list as it was.
  void Delete(clsDatabase& database, qint32 foodID);

  mudtMeasureRef Item(const QString& key) const { return mcolMeasures.Item(key); }
  mudtMeasureRef Item(qint64 position) const { return mcolMeasures.Item(position); }
  qint64 Count() const { return mcolMeasures.Count(); }
  // Adds the measure at the end unless it is none or its identifier is
  // already held (the held one stays as it is).
  void AppendMeasure(const mudtMeasureRef& measure);

  static QString KeyOf(qint64 measureID);

private:
  void Add(const mudtMeasureRef& measure);

  KeyedCollection<mudtMeasure> mcolMeasures;
};

using clsMeasuresRef = std::shared_ptr<clsMeasures>;
