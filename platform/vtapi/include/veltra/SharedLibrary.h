#pragma once
// The host's shared-library loader: opens a library file by path and finds its symbols by name.
#include <dlfcn.h>

#include <string>
#include <utility>

namespace veltra {

class SharedLibrary {
 public:
  SharedLibrary() = default;
  explicit SharedLibrary(const std::string& path) { Open(path); }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  SharedLibrary(SharedLibrary&& other) noexcept
      : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}
  SharedLibrary& operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, nullptr);
      error_ = std::move(other.error_);
    }
    return *this;
  }
  ~SharedLibrary() { Close(); }

  // Opens the file (UTF-8 path); an open library is closed first. False when it cannot be opened.
  bool Open(const std::string& path) {
    Close();
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    error_ = handle_ ? std::string() : LastError();
    return handle_ != nullptr;
  }
  void Close() {
    if (handle_) dlclose(std::exchange(handle_, nullptr));
  }
  bool IsOpen() const { return handle_ != nullptr; }
  const std::string& Error() const { return error_; }

  // The address of a symbol, or null when the library is not open or lacks it.
  void* Symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
  template <class Fn>
  Fn* Resolve(const char* name) const {
    return reinterpret_cast<Fn*>(Symbol(name));
  }

 private:
  static std::string LastError() {
    const char* text = dlerror();
    return text ? text : "unknown error";
  }

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace veltra
