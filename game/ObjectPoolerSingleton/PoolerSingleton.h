#pragma once
#include "Services/Singleton.h"

namespace ObjectPoolerSingleton {

// The pooler's own single-instance base. It finds its instance exactly as the services' base
// does, with the same messages, and keeps the instance of each pooler type apart from them.
template <class T>
class PoolerSingleton : public Services::Singleton<T> {};

}  // namespace ObjectPoolerSingleton
