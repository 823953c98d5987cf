#include "practice/clsServices.h"

#include "data/clsDatabase.h"

RecordSetRef clsServices::GetServiceList() { return mDb.ServiceGet(0); }

RecordSetRef clsServices::GetService(qint32 serviceId) { return mDb.ServiceGet(serviceId); }

qint32 clsServices::AddService(const QString& serviceCode, const QString& description, const Currency& rate,
                               bool classFlag, qint32 usersRequired, bool active) {
  return mDb.ServiceAdd(serviceCode, description, rate, classFlag, usersRequired, active);
}

void clsServices::EditService(qint32 serviceId, const QString& serviceCode, const QString& description,
                              const Currency& rate, bool classFlag, qint32 usersRequired, bool active) {
  mDb.ServiceEdit(serviceId, serviceCode, description, rate, classFlag, usersRequired, active);
}

bool clsServices::IsUniqueService(const QString& serviceCode, const QString& description, qint32 serviceId) {
  return mDb.ServiceUnique(serviceCode, description, serviceId);
}
