#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "clients/mudtUser.h"
#include "framework/Database.h"

class clsDatabase;

// The light list of client summaries that client pickers show, loaded from
// [User] in name order and keyed by the client identifier in Code form.
class clsUserList {
public:
  explicit clsUserList(clsDatabase& db);

  // Reloads the list: clients only, or clients and templates (clients
  // first when clientsFirst). A failure keeps the entries read so far.
  void GetUserList(bool includeTemplates, bool clientsFirst);
  // None in every edition: the top edition's export list has no query.
  RecordSetRef GetClientExportUserList();
  // The entry stored under the key; none for a key no entry has.
  std::optional<mudtUser> Item(const QString& key) const;
  // The entry at a position from 1 to Count; others raise the
  // out-of-bounds error.
  mudtUser Item(qint64 position) const;
  qint64 Count() const { return qint64(mcolUserList.size()); }
  // Deletes the client with all its rows and drops its entry; the data
  // layer's answer, "OK".
  QString DeleteUser(qint32 userID);
  // Empties the list and answers the contest query's rows.
  RecordSetRef GetContestUsers();
  // Clients are kept as they are: archiving has nothing to do yet.
  void ArchiveUser(qint32 userID);

private:
  clsDatabase* mDb;

  void Clear();
  void Add(const mudtUser& user);

  std::vector<mudtUser> mcolUserList;
  QHash<QString, qsizetype> mKeys;  // key to position in mcolUserList
};
