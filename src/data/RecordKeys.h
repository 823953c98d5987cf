#pragma once

#include "core/Universals.h"
#include "framework/NullableDate.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

// The ordered keyed collection of the per-client body records: entries in
// the order they were appended (positions count from 1), each under a key
// text, the Code form of its record's identifier; a key may stand twice.
// A record offers DateTaken(). Lookups scan in position order.
template <typename Ref>
using KeyedRecords = std::vector<std::pair<QString, Ref>>;

namespace RecordKeys {

// A key text read as a date: Nil for an identifier text (digits with an
// optional leading minus) and for text the date parser does not accept.
NullableDate KeyTextDate(const QString& key);

// The first entry under the key; none when no entry has it.
template <typename Ref>
Ref Find(const KeyedRecords<Ref>& entries, const QString& key) {
  for (const auto& [entryKey, record] : entries) {
    if (entryKey == key) return record;
  }
  return nullptr;
}

// Removes the first entry under the key; nothing when no entry has it.
template <typename Ref>
void Remove(KeyedRecords<Ref>& entries, const QString& key) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&key](const auto& entry) { return entry.first == key; });
  if (found != entries.end()) entries.erase(found);
}

// The entry at a position from 1; none outside.
template <typename Ref>
Ref At(const KeyedRecords<Ref>& entries, qint64 position) {
  if (position < 1 || position > qint64(entries.size())) return nullptr;
  return entries[size_t(position - 1)].second;
}

// By a date text, the first record dated at exactly that instant; by any
// other text, the first entry under that key.
template <typename Ref>
Ref ByKeyText(const KeyedRecords<Ref>& entries, const QString& key) {
  const NullableDate date = KeyTextDate(key);
  if (date.IsNil()) return Find(entries, key);
  for (const auto& entry : entries) {
    const Ref& record = entry.second;
    if (record && !record->DateTaken().IsNil() && record->DateTaken().TotalSeconds() == date.TotalSeconds()) {
      return record;
    }
  }
  return nullptr;
}

// The first record dated on the calendar day of the date.
template <typename Ref>
Ref OnDay(const KeyedRecords<Ref>& entries, const NullableDate& date) {
  const double day = Universals::TrimTime(date).TotalSeconds();
  for (const auto& entry : entries) {
    const Ref& record = entry.second;
    if (!record || record->DateTaken().IsNil()) continue;
    if (Universals::TrimTime(record->DateTaken()).TotalSeconds() == day) return record;
  }
  return nullptr;
}

}  // namespace RecordKeys
