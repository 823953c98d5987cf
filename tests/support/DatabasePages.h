#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <vector>

// The pages of a plain database file as the file itself lays them out, and
// noise written over them as a bad disk leaves it. Pages are numbered from 1,
// as the engine numbers them.
namespace DatabasePages {

qint64 PageSize(const QString& path);
qint64 PageCount(const QString& path);
// The first (root) page of the table or index of that name; 0 when there is none.
qint64 RootOf(const QString& path, const QString& name);
// The pages of the tree below a root page: the root first, then each level
// from left to right; for a table, the pages that hold its rows come last.
QList<qint64> TreePages(const QString& path, qint64 root);
// The pages of a table's tree that hold its rows (a table of one page: that page).
QList<qint64> RowPages(const QString& path, const QString& table);
// Writes random bytes over each page from its byte at offset to its end;
// false when a page lies outside the file. Behind an intact header (an
// offset of half a page) the page still looks sound to the engine until it
// reads the rows that lay there.
bool Damage(const QString& path, const QList<qint64>& pages, qint64 offset = 0);

// A place of a program database that a bad disk may hit: its name, the
// pages it covers in a given file and where on those pages the damage begins.
struct Position {
  QString Name;
  std::function<QList<qint64>(const QString& path)> Pages;
  qint64 Offset = 0;
  // The values of a row on each page changed rather than noise written:
  // the pages stay sound, only a table and its indexes disagree.
  bool Values = false;
};
// Changes every value of the first row on each page of a table's rows in
// place, its format kept (a number's last bit or sign, a text's first
// letter), as a bad disk that flips a few bits leaves it: the engine's quick
// check finds nothing, its full check the indexes that no longer match.
// False when a page holds no row that lies whole on it.
bool ChangeRowValues(const QString& path, const QList<qint64>& pages);
// The position's damage on the file: its noise or its changed values.
bool Apply(const Position& position, const QString& path);
// The places the tests damage: the first page of the table every start reads
// first (DataInfo) and of the food table, several pages that hold the foods'
// rows (the second and the last with their headers intact, one in the
// middle whole), a page of an index, the file's last page, pages of the
// meal items' rows (one whole, one with its header intact), the page of the
// clients' rows (the start window lists them), a page of each of two
// indexes, and several pages of three tables at once.
std::vector<Position> ProgramDatabasePositions();
// Rows whose values changed on sound pages: of Food (its second page of
// rows, one in the middle, its last) and of MealItem (its first and a
// middle one), which the start itself does not read.
std::vector<Position> RowValuePositions();
// A copy of the build's template database (the program database every
// installation starts from) at target, damaged at the position; false when
// it could not be made.
bool DamagedTemplateCopy(const Position& position, const QString& target);

}  // namespace DatabasePages
