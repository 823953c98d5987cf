#include "reports/clsHandouts.h"

#include "data/clsDatabase.h"

void clsHandouts::GetHandoutList(clsDatabase& db) {
  Read(db.HandoutGetList(), [](const RecordSet& row, mudtHandout& handout) {
    handout.HandoutID = row.Field("ID").IntegerValue();
    handout.Name = row.Field("Name").StringValue();
    handout.Heading = row.Field("Heading").StringValue();
    handout.Handout = row.Field("Handout").StringValue();
    return handout.HandoutID;
  });
}
