#pragma once

#include "reports/LibraryDocumentList.h"

#include <QString>

class clsDatabase;

// One printed handout of the library: its title, headline and the file
// name of its document in the library's "Handouts" folder.
struct mudtHandout {
  qint64 HandoutID = 0;
  QString Name;
  QString Heading;
  QString Handout;
};

// The handouts of table Handout, by Name.
class clsHandouts : public LibraryDocumentList<mudtHandout> {
public:
  // Reads every row afresh; a database failure reaches the caller.
  void GetHandoutList(clsDatabase& db);
};
