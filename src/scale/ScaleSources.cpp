#include "scale/ScaleSources.h"

#include <algorithm>
#include <vector>

namespace {

template <typename T>
std::vector<const T*>& Listed() {
  static std::vector<const T*> listed;
  return listed;
}

template <typename T>
void Add(const T* item) {
  auto& listed = Listed<T>();
  if (item && std::find(listed.begin(), listed.end(), item) == listed.end()) listed.push_back(item);
}

template <typename T>
void Remove(const T* item) {
  auto& listed = Listed<T>();
  listed.erase(std::remove(listed.begin(), listed.end(), item), listed.end());
}

template <typename T>
const T* Last() {
  const auto& listed = Listed<T>();
  return listed.empty() ? nullptr : listed.back();
}

}  // namespace

namespace ScaleSources {

void AddPerson(const iCommonUserInfo* person) { Add(person); }
void RemovePerson(const iCommonUserInfo* person) { Remove(person); }
const iCommonUserInfo* OpenPerson() { return Last<iCommonUserInfo>(); }

void AddCapture(const iScaleReadingSource* capture) { Add(capture); }
void RemoveCapture(const iScaleReadingSource* capture) { Remove(capture); }
const iScaleReadingSource* OpenCapture() { return Last<iScaleReadingSource>(); }

}  // namespace ScaleSources
