#include "support/DatabasePages.h"

#include "support/TempDatabase.h"

#include <QFile>
#include <QRandomGenerator>

namespace DatabasePages {

namespace {

quint32 BigEndian(const QByteArray& bytes, qint64 at, int size) {
  quint32 value = 0;
  for (int i = 0; i < size; ++i) value = (value << 8) | quint8(bytes.at(at + i));
  return value;
}

QByteArray ReadPage(QFile& file, qint64 pageSize, qint64 page) {
  if (!file.seek((page - 1) * pageSize)) return {};
  return file.read(pageSize);
}

}  // namespace

qint64 PageSize(const QString& path) { return ValueInFile(path, QStringLiteral("pragma page_size")).toLongLong(); }

qint64 PageCount(const QString& path) { return ValueInFile(path, QStringLiteral("pragma page_count")).toLongLong(); }

qint64 RootOf(const QString& path, const QString& name) {
  return ValueInFile(path, QStringLiteral("select rootpage from sqlite_master where name = '%1'").arg(name))
      .toLongLong();
}

QList<qint64> TreePages(const QString& path, qint64 root) {
  const qint64 pageSize = PageSize(path);
  QFile file(path);
  if (root <= 0 || pageSize <= 0 || !file.open(QIODevice::ReadOnly)) return {};
  QList<qint64> pages{root};
  for (qsizetype next = 0; next < pages.size(); ++next) {
    const QByteArray page = ReadPage(file, pageSize, pages[next]);
    if (page.size() != pageSize) return {};
    const qint64 header = pages[next] == 1 ? 100 : 0;  // the file's header comes first on page 1
    const quint8 kind = quint8(page.at(header));
    if (kind != 0x02 && kind != 0x05) continue;  // a leaf: nothing below it
    // An interior page: each cell begins with the page of its child, and the
    // right-most child follows the cell count.
    const quint32 cells = BigEndian(page, header + 3, 2);
    for (quint32 cell = 0; cell < cells; ++cell) {
      const quint32 offset = BigEndian(page, header + 12 + 2 * cell, 2);
      pages.append(BigEndian(page, offset, 4));
    }
    pages.append(BigEndian(page, header + 8, 4));
  }
  return pages;
}

QList<qint64> RowPages(const QString& path, const QString& table) {
  const QList<qint64> pages = TreePages(path, RootOf(path, table));
  const qint64 pageSize = PageSize(path);
  QFile file(path);
  if (pages.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  QList<qint64> leaves;
  for (const qint64 page : pages) {
    const QByteArray bytes = ReadPage(file, pageSize, page);
    if (!bytes.isEmpty() && quint8(bytes.at(page == 1 ? 100 : 0)) == 0x0d) leaves.append(page);
  }
  return leaves;
}

bool Damage(const QString& path, const QList<qint64>& pages, qint64 offset) {
  const qint64 pageSize = PageSize(path);
  const qint64 count = PageCount(path);
  QFile file(path);
  if (pageSize <= 0 || offset < 0 || offset >= pageSize || pages.isEmpty() || !file.open(QIODevice::ReadWrite))
    return false;
  for (const qint64 page : pages) {
    if (page < 1 || page > count || !file.seek((page - 1) * pageSize + offset)) return false;
    QByteArray noise(int(pageSize - offset), 0);
    for (char& byte : noise) byte = char(QRandomGenerator::global()->generate());
    if (file.write(noise) != noise.size()) return false;
  }
  return true;
}

std::vector<Position> ProgramDatabasePositions() {
  // A page of the foods' rows, picked from their count.
  const auto foodRow = [](qsizetype (*pick)(qsizetype count)) {
    return [pick](const QString& path) -> QList<qint64> {
      const QList<qint64> rows = RowPages(path, QStringLiteral("Food"));
      if (rows.size() < 3) return {};
      return {rows[pick(rows.size())]};
    };
  };
  const auto rootOf = [](const char* name) {
    return [name](const QString& path) { return QList<qint64>{RootOf(path, QString::fromLatin1(name))}; };
  };
  constexpr qint64 kCells = 2048;  // the second half of a page of 4096 bytes: rows, not the header
  return {
      {QStringLiteral("the first page of DataInfo"), rootOf("DataInfo")},
      {QStringLiteral("the first page of Food"), rootOf("Food")},
      {QStringLiteral("the rows of Food's second page of rows"), foodRow([](qsizetype) -> qsizetype { return 1; }),
       kCells},
      {QStringLiteral("a page of Food's rows in the middle"), foodRow([](qsizetype count) { return count / 2; })},
      {QStringLiteral("the rows of Food's last page of rows"), foodRow([](qsizetype count) { return count - 1; }),
       kCells},
      {QStringLiteral("a page of an index"),
       [](const QString& path) -> QList<qint64> {
         const QList<qint64> pages = TreePages(path, RootOf(path, QStringLiteral("MealItem_Meal_Day_idx")));
         if (pages.size() < 2) return {};
         return {pages[pages.size() / 2]};
       },
       kCells},
      {QStringLiteral("the file's last page"), [](const QString& path) { return QList<qint64>{PageCount(path)}; }},
  };
}

bool DamagedTemplateCopy(const Position& position, const QString& target) {
  QFile::remove(target);
  if (!QFile::copy(qEnvironmentVariable("ALIMORA_LIBRARY_DIR") + QStringLiteral("/AL.rsd"), target)) return false;
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  const QList<qint64> pages = position.Pages(target);
  return !pages.isEmpty() && Damage(target, pages, position.Offset);
}

}  // namespace DatabasePages
