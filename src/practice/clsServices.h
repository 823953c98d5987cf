#pragma once

#include "core/Variant.h"
#include "framework/Database.h"

#include <QString>

// The practice's catalogue of services, read and written through the
// program's data-access object; every failure is the database's, unchanged.
class clsServices {
public:
  // Every service, active or not, by code.
  RecordSetRef GetServiceList();
  // The service's row; every service for an id of 0 or less.
  RecordSetRef GetService(qint32 serviceId);
  qint32 AddService(const QString& serviceCode, const QString& description, const Currency& rate, bool classFlag,
                    qint32 usersRequired, bool active);
  void EditService(qint32 serviceId, const QString& serviceCode, const QString& description, const Currency& rate,
                   bool classFlag, qint32 usersRequired, bool active);
  // "OK", or why the service cannot be deleted.
  QString DeleteService(qint32 serviceId);
  // True when no service but the one being edited (0 for a new one) has the code or the description.
  bool IsUniqueService(const QString& serviceCode, const QString& description, qint32 serviceId);
};
