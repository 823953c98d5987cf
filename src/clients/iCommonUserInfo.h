#pragma once

#include <QString>
#include <optional>

// The view of a person through which a report reads name, age, gender and
// height, whether they come from a stored client or from unsaved entries.
class iCommonUserInfo {
public:
  virtual ~iCommonUserInfo() = default;
  virtual QString NameFirstLast() const = 0;
  virtual QString AgeString() const = 0;
  virtual QString GenderString() const = 0;
  virtual double HeightMeters() const = 0;
  // The stored client this person is, or none for one not saved yet: a
  // report may add what is stored only for that client.
  virtual std::optional<qint64> StoredClientID() const = 0;
};
