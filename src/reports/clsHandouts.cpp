#include "reports/clsHandouts.h"

#include "app/basMain.h"
#include "data/clsDatabase.h"

void clsHandouts::GetHandoutList() {
  Read(basMain::ALDB()->HandoutGetList(), [](const RecordSet& row, mudtHandout& handout) {
    handout.HandoutID = row.Field("ID").IntegerValue();
    handout.Name = row.Field("Name").StringValue();
    handout.Heading = row.Field("Heading").StringValue();
    handout.Handout = row.Field("Handout").StringValue();
    return handout.HandoutID;
  });
}
