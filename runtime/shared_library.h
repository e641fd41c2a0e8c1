#pragma once
// A system library opened while the game runs (dlopen) rather than when the program starts, for
// what the first frame does not need: the window shows sooner, and a machine without the library
// still runs, without what it brings. A library once opened stays for the rest of the run (its
// threads and exit handlers may outlive any one user).
#include <initializer_list>
#include <string>

namespace rt {

class SharedLibrary {
 public:
  // The first of `names` that opens (each a file name the system's loader searches for).
  static SharedLibrary open(std::initializer_list<const char*> names);

  explicit operator bool() const { return handle_ != nullptr; }
  // Why it did not open: the loader's own words.
  const std::string& why() const { return why_; }
  // The address of an exported name, cast to its declared type; nullptr when it is missing.
  template <class Fn>
  Fn* symbol(const char* name) const {
    return reinterpret_cast<Fn*>(address(name));
  }
  // Sets `fn` to the exported `name`; a name that is missing is added to `missing` (", " apart),
  // so a table of functions says at once all that it lacks.
  template <class Fn>
  void bind(Fn*& fn, const char* name, std::string& missing) const {
    fn = symbol<Fn>(name);
    if (!fn) missing += (missing.empty() ? "" : ", ") + std::string(name);
  }

 private:
  void* address(const char* name) const;
  void* handle_ = nullptr;
  std::string why_;
};

}  // namespace rt
