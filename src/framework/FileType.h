#pragma once

#include <QString>

// A kind of file that save and open dialogs offer.
struct FileType {
  QString Name;
  QString Extensions;  // ".text;.txt"
  QString MacType;
  QString MacCreator;
  QString MimeType;
  bool Imported = false;
  QString ConformsTo;
  QString UTI;

  // The dialog filter of the type: "text/plain (*.text *.txt)".
  QString ToString() const;
};
