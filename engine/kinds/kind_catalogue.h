#pragma once
// Registers the shared kinds by name in a kind registry. The kinds that need no parameters are
// registered under their kind names; a level registers its own instances (a class name and its
// parameters) with registerInstance.
#include <memory>
#include <string>

#include "runtime/kind_registry.h"

namespace engine {

void registerSharedKinds(rt::KindRegistry& registry = rt::KindRegistry::global());

// "Symbol24copy_85" -> a DialLock with these parameters, made afresh on every call.
template <class Kind, class Params>
void registerInstance(const std::string& name, Params params,
                      rt::KindRegistry& registry = rt::KindRegistry::global()) {
  registry.add(name, [params = std::move(params)] { return std::make_shared<Kind>(params); });
}

}  // namespace engine
