#pragma once

#include <QLocale>
#include <QString>

// Sets the default locale for one test and restores the previous one after.
class LocaleScope {
public:
  explicit LocaleScope(const QString& name) : mPrevious(QLocale()) { QLocale::setDefault(QLocale(name)); }
  ~LocaleScope() { QLocale::setDefault(mPrevious); }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

private:
  QLocale mPrevious;
};
