#pragma once
// Level modules are addressed by path ("swf/level" + number). The registry maps a path to the
// module's factory; a Loader builds a fresh instance per load (fresh state: nothing survives a
// reload) and reports completion or an IO error asynchronously, on a later loop turn, as a
// device's loader would. Unloading releases the module's owner id: its steps, sounds and
// listeners go, and its clips are destroyed.
#include <functional>
#include <map>
#include <string>

#include "runtime/clip.h"
#include "runtime/owner.h"
#include "runtime/scheduler.h"

namespace rt {

class ModuleRegistry {
 public:
  using Factory = std::function<ClipPtr()>;
  void add(const std::string& path, Factory factory);
  bool has(const std::string& path) const;
  const Factory* find(const std::string& path) const;
  // Test hook: a path whose loads fail with an IO error.
  void failLoads(const std::string& path, bool fail = true);
  bool failing(const std::string& path) const;

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, bool> failing_;
};

class Loader {
 public:
  Loader() = default;
  ~Loader();
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;

  std::function<void(ClipPtr root)> onComplete;
  std::function<void(const std::string& message)> onIOError;

  // Starts a load; returns false (with errorCode/errorMessage set) when it cannot even start.
  bool load(const std::string& path);
  bool loading() const { return pending_ != 0; }
  ClipPtr content() const { return content_; }
  OwnerId moduleOwner() const { return owner_; }
  // Abandons a pending load: its completion never arrives.
  void close();
  // Releases the loaded module: steps, sounds, listeners, clips.
  void unload();
  int errorCode = 0;
  std::string errorMessage;

 private:
  TaskId pending_ = 0;
  ClipPtr content_;
  OwnerId owner_ = kNoOwner;
};

}  // namespace rt
