/*
 * Maps paths to module factories and loads modules through a scheduled task. Loader::load cancels
 * a pending task and queues a new one, which builds the clip tree under a fresh owner id and
 * answers through the callbacks. Unloading releases that owner, then destroys the tree.
 */
#include "runtime/module_loader.h"

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

void ModuleRegistry::add(const std::string& path, Factory factory) { factories_[path] = std::move(factory); }
bool ModuleRegistry::has(const std::string& path) const { return factories_.count(path) != 0; }
const ModuleRegistry::Factory* ModuleRegistry::find(const std::string& path) const {
  auto it = factories_.find(path);
  return it == factories_.end() ? nullptr : &it->second;
}
void ModuleRegistry::failLoads(const std::string& path, bool fail) { failing_[path] = fail; }
bool ModuleRegistry::failing(const std::string& path) const {
  auto it = failing_.find(path);
  return it != failing_.end() && it->second;
}

Loader::~Loader() {
  // With the runtime gone there is no task to cancel or owner to release; the members are simply
  // dropped.
  if (Runtime::exists()) {
    close();
    unload();
  }
}

bool Loader::load(const std::string& path) {
  auto& rt = Runtime::current();
  close();
  errorCode = 0;
  errorMessage.clear();
  // An empty path is reported by the return value and error fields alone; onIOError is not called.
  if (path.empty()) {
    errorCode = 2035;
    errorMessage = "empty module path";
    return false;
  }
  // The answer comes on a later loop turn, as a device's loader would give it.
  pending_ = rt.scheduler().delay(0, [this, path] {
    // Cleared first, so loading() is false inside the callbacks and a load started from one keeps
    // its own task id.
    pending_ = 0;
    auto& rt = Runtime::current();
    const ModuleRegistry::Factory* factory = rt.modules().find(path);
    if (!factory || rt.modules().failing(path)) {
      if (onIOError) onIOError("cannot load " + path);
      return;
    }
    owner_ = rt.newOwner();
    ClipPtr root;
    {
      Runtime::OwnerScope as(owner_);
      root = (*factory)();
    }
    if (!root) {
      rt.releaseOwner(owner_);
      owner_ = kNoOwner;
      if (onIOError) onIOError("module " + path + " built nothing");
      return;
    }
    root->setOwner(owner_);
    // Set before onComplete, so the callback can already use content().
    content_ = root;
    if (onComplete) onComplete(root);
  }, kShellOwner);
  return true;
}

void Loader::close() {
  if (pending_ && Runtime::exists()) Runtime::current().scheduler().cancel(pending_);
  pending_ = 0;
}

void Loader::unload() {
  if (!content_) return;
  // Emptying content_ first makes a nested unload during the teardown return at once.
  ClipPtr root = std::move(content_);
  content_.reset();
  if (Runtime::exists() && owner_ != kNoOwner) Runtime::current().releaseOwner(owner_);
  root->removeAndDestroy();
  owner_ = kNoOwner;
}

}  // namespace rt
