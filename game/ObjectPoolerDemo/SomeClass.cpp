/*
 * Registers the fields of the demonstration record, and of the component that holds a list of such
 * records, with the type builder.
 */
#include "ObjectPoolerDemo/SomeClass.h"

#include "engine/data/Registry.h"

namespace ObjectPoolerDemo {

void SomeData::Reflect(engine::data::TypeBuilder<SomeData>& b) {
  b.Field("value", &SomeData::value).Field("gameObject", &SomeData::gameObject).Field("type", &SomeData::type);
}

void SomeClass::Reflect(engine::data::TypeBuilder<SomeClass>& b) {
  b.Field("data", &SomeClass::data).Field("objects", &SomeClass::objects);
}

}  // namespace ObjectPoolerDemo
