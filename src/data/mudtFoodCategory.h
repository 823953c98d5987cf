#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

// One food category; lists show categories by CategoryOrder.
struct mudtFoodCategory {
  qint64 CategoryID = 0;
  qint64 CategoryOrder = 0;
  qint64 ExchangeGroup = 0;
  QString Name;
};

using mudtFoodCategoryRef = std::shared_ptr<mudtFoodCategory>;
