#pragma once

// Readable GoogleTest output for Qt values.
#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << "bytes " << bytes.toHex().toStdString(); }

inline void PrintTo(const QDateTime& value, std::ostream* os) {
  *os << (value.isValid() ? value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toStdString() : "(invalid)");
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[';
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (i > 0) *os << ", ";
    PrintTo(list[i], os);
  }
  *os << ']';
}

inline void PrintTo(const QVariant& value, std::ostream* os) {
  if (!value.isValid()) {
    *os << "Nil";
    return;
  }
  *os << value.typeName() << ' ';
  if (value.typeId() == QMetaType::QVariantList) {
    *os << '[';
    const QVariantList items = value.toList();
    for (qsizetype i = 0; i < items.size(); ++i) {
      if (i > 0) *os << ", ";
      PrintTo(items[i], os);
    }
    *os << ']';
  } else if (value.typeId() == QMetaType::QByteArray) {
    PrintTo(value.toByteArray(), os);
  } else {
    PrintTo(value.toString(), os);
  }
}
