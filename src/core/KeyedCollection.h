#pragma once

#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

// An ordered collection of shared items, each stored under a text key: the
// in-memory lists of the data layer (foods, measures, categories, meal
// items) are held in it.
//
// Contract:
// - Items stay in the order in which they were added; positions run from 1
//   to Count().
// - Add appends and never checks the key: a second item under a key already
//   held is kept, and is reached by position only.
// - Item(key) gives the first item, from position 1 on, whose key equals the
//   text with letter case ignored; none when no item has that key.
// - Remove(key) removes that first item; it does nothing when no item has
//   the key.
// - Item(position) gives none outside 1 to Count().
// - Items are shared, not copied: Item hands out the stored object, so a
//   change made through it is seen by every holder.
// - Lookups by key walk the items (linear in Count()); nothing is cached.
// - Not thread-safe: one collection belongs to one thread at a time.
template <typename T>
class KeyedCollection {
public:
  using Ref = std::shared_ptr<T>;

  qint64 Count() const { return qint64(mEntries.size()); }

  void Add(const QString& key, Ref item) { mEntries.push_back({key, key.toCaseFolded(), std::move(item)}); }

  Ref Item(const QString& key) const {
    const auto found = Find(key);
    return found == mEntries.end() ? nullptr : found->mItem;
  }

  Ref Item(qint64 position) const {
    if (position < 1 || position > Count()) return nullptr;
    return mEntries[size_t(position - 1)].mItem;
  }

  // The key the item at a position was added under; empty outside 1 to Count().
  QString Key(qint64 position) const {
    if (position < 1 || position > Count()) return QString();
    return mEntries[size_t(position - 1)].mKey;
  }

  bool HasKey(const QString& key) const { return Find(key) != mEntries.end(); }

  void Remove(const QString& key) {
    const auto found = Find(key);
    if (found != mEntries.end()) mEntries.erase(found);
  }

  void Clear() { mEntries.clear(); }

private:
  struct Entry {
    QString mKey;
    QString mFolded;  // the key with letter case folded, compared by lookups
    Ref mItem;
  };

  typename std::vector<Entry>::const_iterator Find(const QString& key) const {
    const QString folded = key.toCaseFolded();
    return std::find_if(mEntries.begin(), mEntries.end(),
                        [&folded](const Entry& entry) { return entry.mFolded == folded; });
  }

  std::vector<Entry> mEntries;
};
