#include "practice/clsServices.h"

#include "app/basMain.h"
#include "core/RuntimeException.h"
#include "data/clsDatabase.h"

RecordSetRef clsServices::GetServiceList() { return NotNil(basMain::ALDB())->ServiceGet(0); }

RecordSetRef clsServices::GetService(qint32 serviceId) { return NotNil(basMain::ALDB())->ServiceGet(serviceId); }

qint32 clsServices::AddService(const QString& serviceCode, const QString& description, const Currency& rate,
                               bool classFlag, qint32 usersRequired, bool active) {
  return NotNil(basMain::ALDB())->ServiceAdd(serviceCode, description, rate, classFlag, usersRequired, active);
}

void clsServices::EditService(qint32 serviceId, const QString& serviceCode, const QString& description,
                              const Currency& rate, bool classFlag, qint32 usersRequired, bool active) {
  NotNil(basMain::ALDB())->ServiceEdit(serviceId, serviceCode, description, rate, classFlag, usersRequired, active);
}

QString clsServices::DeleteService(qint32 serviceId) { return NotNil(basMain::ALDB())->ServiceDelete(serviceId); }

bool clsServices::IsUniqueService(const QString& serviceCode, const QString& description, qint32 serviceId) {
  return NotNil(basMain::ALDB())->ServiceUnique(serviceCode, description, serviceId);
}
