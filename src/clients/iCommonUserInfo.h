#pragma once

#include <QString>

// The view of a person through which a report reads name, age, gender and
// height, whether they come from a stored client or from unsaved entries.
class iCommonUserInfo {
public:
  virtual ~iCommonUserInfo() = default;
  virtual QString NameFirstLast() const = 0;
  virtual QString AgeString() const = 0;
  virtual QString GenderString() const = 0;
  virtual double HeightMeters() const = 0;
};
