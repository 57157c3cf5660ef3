#pragma once
// One function-local static instance of a class, created on first use and destroyed when the
// library leaves the process.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }

 protected:
  Singleton() = default;
};
