#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class clsDatabase;

// The client export window's file names and its export to one file per
// client, apart from the window so they run without a screen.
namespace ClientExport {

// One row of the export window: the client's id and its list name
// ("Smith, John").
struct Row {
  qint32 UserID = 0;
  QString Name;
};

// "Alimora Profiles" in the brand's words: the name when none can be made.
QString DefaultFileName();
// The proposed name of the one-file export: the first name, a blank and the
// last name plus ".ade", cleaned and shortened to fit
// (FolderItemExt::ProposedFileName); the default name when nothing usable
// is left.
QString SingleFileName(const QString& firstName, const QString& lastName);

// Writes each row's client to "<list name>.ade" in the folder, in row order.
// A row that fails never stops the others and leaves no file of its own;
// its message is appended to errors: "Could not export user '<name>' due to
// an error: " and the reason. With overwrite false an existing file fails
// its row. Answers how many files were written.
qint64 ExportSeparateFiles(clsDatabase& db, const QString& folder, const QList<Row>& rows, bool overwrite,
                           QStringList& errors);

}  // namespace ClientExport
