#pragma once

#include "framework/NullableDate.h"

#include <QList>
#include <QString>
#include <optional>

class clsMealItems;
class clsMeasures;

// What the food exchange dialogs work out without a screen: the rows of a
// food's measure popup with the caption they call for, the days a client's
// meal items fall on, and the check of a date range.
namespace ExchangeChoices {

// One row of a measure popup: its text, and the MeasureID as its tag.
struct MeasureRow {
  QString Text;
  qint64 MeasureID = 0;
};

struct MeasureRows {
  QList<MeasureRow> Rows;
  // Whether the popup's caption says the measures are U.S. only, as the last
  // measure decides: always for a supplied food; for a user food unless the
  // display is "U.S." or that measure is the gram measure. None for a food
  // without measures.
  std::optional<bool> UsOnly;
};

// The measure rows of a food, in the order of its measures: a supplied food
// (FoodID 1 and above) under the "Grams" display (foodDisplayType not 0)
// shows each gram weight in the user's number form and " gm", every other
// food and display the measure's description.
MeasureRows MeasureRowsFor(qint64 foodId, const clsMeasures& measures, qint64 foodDisplayType);

// The distinct days of the items, in the order the items first show them;
// items without a date are left out.
QList<NullableDate> DaysWithMeals(const clsMealItems& items);

// Whether a range runs backwards: its start day after its end day. Times of
// day play no part; a missing date never counts as reversed.
bool RangeReversed(const NullableDate& start, const NullableDate& end);

// The message that refuses a reversed range.
QString ReversedRangeMessage();

}  // namespace ExchangeChoices
