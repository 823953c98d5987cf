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

  // A type the program opens but does not own: any creator ("????"), no
  // MIME type of its own.
  static FileType ImportedType(const QString& name, const QString& extensions, const QString& macType);
};
